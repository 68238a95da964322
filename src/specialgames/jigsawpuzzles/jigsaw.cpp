#include "specialgames/jigsawpuzzles/jigsaw.h"

#include "core/libs/scenechange.h"
#include "engine/display/shapes.h"

namespace frostfin::jigsaw {
namespace {

constexpr Color kPaper{0.87, 0.8, 0.67};

Point centreOf(const XmlNode& element) {
    return {element.requiredNumber("left"), element.requiredNumber("top")};
}

Rect rectangleOf(const XmlNode& element) {
    return Rect::around(centreOf(element), {element.requiredNumber("width"), element.requiredNumber("height")});
}

}  // namespace

int levelOf(const std::string& layoutFile) {
    for (int level = 1; level <= kLevelCount; ++level)
        if (kLevels[level - 1].layoutFile() == layoutFile) return level;
    return 0;
}

Layout::Layout(const XmlNode& element) {
    if (element.children("puzzle").size() != 1) throw XmlError("a layout holds exactly one puzzle");
    const XmlNode puzzle = element.required("puzzle"), box = element.required("piecesbox");
    grid = {puzzle.requiredInteger("columns"), puzzle.requiredInteger("rows")};
    area = rectangleOf(puzzle);
    outlines = puzzle.required("outlines");
    trayLeft = box.requiredNumber("left");
    trayWidth = box.requiredNumber("width") - 1;
    slotSize = puzzle.requiredNumber("piecewidth");
    trayScale = puzzle.requiredNumber("initscale");

    for (const XmlNode& item : puzzle.children("pieces", "item")) pieces.push_back(rectangleOf(item));
    std::ranges::reverse(pieces);  // the masks are numbered from the last item
    if (pieces.empty() || std::ssize(pieces) != grid.count()) throw XmlError("the items do not match the grid");
}

std::optional<Layout> loadLayout(const std::string& file) {
    try {
        if (const auto root = xmlparser::loadRoot(kLayouts + file, "layout")) return Layout(*root);
        reportFault(Fault::Kind::missingFile, fmt::format("[JIGSAW] - {}{}: there is no layout", kLayouts, file));
    } catch (const XmlError& error) {
        reportFault(Fault::Kind::corruptFile, fmt::format("[JIGSAW] - {}{}: {}", kLayouts, file, error.what()));
    }
    return {};
}

Ref<Image> newPicture(const Ref<Group>& parent, const PuzzleId& id, Size size) {
    if (id != kCustom) return newImage(parent, kPictures + "scene" + id + ".jpg", size);
    const Ref<Image> photo = newImage(parent, kCustomPhoto, {}, Directory::temporary);
    if (photo) photo->size = {size.width, photo->height() * size.width / photo->width()};
    return photo;
}

// The picture is captured by itself, since on screen a side bar or a button could lie over it. The pieces show parts
// of that one capture, so the picture is drawn into it once, when the first of them shows, and not once a piece.
std::vector<Ref<Image>> cutPicture(const PuzzleId& id, const std::vector<Rect>& parts) {
    const Ref<Group> sheet = newGroup();
    // Pieces below the end of a low photo must still be seen.
    if (id == kCustom) newRect(sheet, Rect::at({}, kPictureSize), kPaper);

    std::vector<Ref<Image>> pieces;
    if (const Ref<Image> picture = newPicture(sheet, id, kPictureSize)) {
        picture->setAnchor(0, 0);
        const Ref<Image> whole = captureObject(sheet, Rect::at({}, kPictureSize));
        for (const Rect& part : parts) {
            const Ref<Image> piece = make<Image>({}, whole->texture(), part.size());
            piece->uv = {part.left / kPictureSize.width, part.top / kPictureSize.height,
                         part.right / kPictureSize.width, part.bottom / kPictureSize.height};
            piece->isVisible = false;
            pieces.push_back(piece);
        }
        whole->removeSelf();
    }
    sheet->removeSelf();
    return pieces;
}

void showLevelPopup(const PuzzleId& id) {
    LevelPopupParams params;
    params.puzzleId = id;
    scenes().showOverlay(kLevelPopup, {.params = sceneParams(params)});
}

void returnToChooser() {
    gotoSceneWithHistory(kChooser, withFade());
}

}  // namespace frostfin::jigsaw
