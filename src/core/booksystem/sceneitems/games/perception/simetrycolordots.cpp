#include "core/booksystem/sceneitems/games/perception/simetrycolordots.h"

#include "core/booksystem/sceneitems/games/common/copysource.h"
#include "core/booksystem/sceneitems/games/common/effects.h"
#include "core/libs/tablehelper.h"

namespace frostfin::perception {
namespace {

const ItemRegistration<simetrycolordots> registration("perception.simetrycolordots");

constexpr double kHiddenScale = 0.0001;
constexpr Millis kPopDelay = 1ms, kPopTime = 500ms, kShrinkTime = 200ms;

}  // namespace

// A copy lies on a white dot until the check; the nearest white dot decides, and a taken one sends the copy back to
// the palette, where it vanishes.
simetrycolordots::simetrycolordots()
    : gameabstract("perception.simetrycolordots"),
      pBoard(*this, {.reach = kReach,
                     .takenTargetsCount = true,
                     .judge = [](const auto&, const auto&) { return Verdict::seated; },
                     .onDrop = [this](auto&, auto&, Verdict) { playSound("snap"); },
                     .snapTime = 100ms,
                     .copyHomeTime = 200ms}) {}

Ref<Group> simetrycolordots::build(const ItemSource& source) {
    beforeBuild(source);
    const XmlNode dots = pItemXML.required("dots");
    for (const char* attribute :
         {"offsetx", "offsety", "leftgroupx", "leftgroupy", "rightgroupx", "rightgroupy", "maxwidth", "maxheight"})
        dots.requiredNumber(attribute);
    if (requiredList("dots", "dot").size() < 2) throw XmlError("<dots> needs two kinds of dot or more");
    pItemXML.required("whitedot");
    requiredList("puzzles", "puzzle");
    return pDisplayGroup;
}

void simetrycolordots::nextIteration() {
    beforeNextIteration();
    pBoard.clear();
    for (const PaletteDot& dot : std::exchange(pMenu, {})) dot.picture->removeSelf();
    for (const Ref<Group>& grid : {pLeftGroup, pRightGroup})
        if (grid) grid->removeSelf();
    pDots.clear();
    pWhiteDots.clear();
    const XmlNode dots = pItemXML.required("dots");
    pLeftGroup = newGrid({dots.requiredNumber("leftgroupx"), dots.requiredNumber("leftgroupy")});
    pRightGroup = newGrid({dots.requiredNumber("rightgroupx"), dots.requiredNumber("rightgroupy")});
    createPuzzle(currentPuzzle());
}

// A grid is a plain group round an inner one that holds the dots, moved so that the grid's place is their middle.
Ref<Group> simetrycolordots::newGrid(Point centre) {
    const Ref<Group> grid = newGroup(pGameGroup);
    newGroup(grid);
    grid->setPosition(centre);
    return grid;
}

void simetrycolordots::createPuzzle(const XmlNode& puzzle) {
    const XmlNode dots = pItemXML.required("dots");
    const std::vector<XmlNode> kinds = requiredList("dots", "dot");
    const int rows = puzzle.requiredInteger("rows"), columns = puzzle.requiredInteger("columns");
    const double ox = dots.requiredNumber("offsetx"), oy = dots.requiredNumber("offsety");
    const Ref<Group> model = pLeftGroup->children().front().as<Group>();
    const Ref<Group> answer = pRightGroup->children().front().as<Group>();

    // The answer grid's columns run the other way, so that its first from the right mirrors the model's first.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const int kind = rng().between(1, getLength(kinds));
            const Ref<Image> dot = newPicture(kinds[kind - 1], model);
            dot->setPosition({c * ox, r * oy});
            pDots.push_back(dot);
            const Ref<Image> white = newPicture(pItemXML.required("whitedot"), answer);
            white->setPosition({-c * ox, r * oy});
            white->alpha = kWhiteDotAlpha;
            pWhiteDots.push_back({.picture = white, .pSolution = kind});
        }
    for (const Ref<Group>& content : {model, answer})
        content->setPosition(-content->localBounds().value_or(Rect{}).centre());

    // The model must fit its box; a grid that fits already keeps its size.
    const Rect bounds = model->localBounds().value_or(Rect{});
    const double maxWidth = dots.requiredNumber("maxwidth"), maxHeight = dots.requiredNumber("maxheight");
    const double fit = bounds.width() / bounds.height() > maxWidth / maxHeight ? maxWidth / bounds.width()
                                                                               : maxHeight / bounds.height();
    pScale = fit < 1 ? fit : 1;
    pLeftGroup->setScale(pScale);
    pRightGroup->setScale(pScale);

    for (WhiteDot& white : pWhiteDots) white.target = &pBoard.addTarget(white.picture, std::to_string(white.pSolution));
    for (int i = 0; i < getLength(kinds); ++i) {
        const XmlNode& kind = kinds[i];
        const Ref<Image> picture = newPicture(kind);
        picture->setScale(pScale);
        pMenu.push_back({.picture = picture, .pId = i + 1});
        giveCopies(*this, pBoard, picture, std::to_string(i + 1), [this, kind] {
            const Ref<Image> copy = newPicture(kind);
            copy->setScale(pScale);
            return copy;
        });
    }
    for (const Ref<Image>& dot : pDots) {
        dot->setScale(kHiddenScale);
        tween(dot, {.scale = 1, .time = kPopTime, .delay = kPopDelay, .easing = easing::outElastic});
    }
}

// An empty white dot fails, and a copy of another kind fails and flies back to the palette; the right ones stay.
void simetrycolordots::checkResult() {
    bool isRight = true;
    for (const WhiteDot& white : pWhiteDots) {
        if (white.target->held.empty()) {
            isRight = false;
            continue;
        }
        DropTargets::Piece& copy = *white.target->held.front();
        if (copy.pId == white.target->pId) continue;
        isRight = false;
        pBoard.sendHome(copy);
    }
    if (!isRight) return badAnswer(reopenInput(), kRetryPause);
    goodAnswer();
    for (std::size_t k = 0; k < pWhiteDots.size(); ++k) {
        const Ref<Image>& white = pWhiteDots[k].picture;
        starBurst(pGameGroup, pGameGroup->contentToLocal(white->parent()->localToContent(white->position())));
        tween(pDots[k], {.scale = kHiddenScale, .time = kShrinkTime});
    }
}

}  // namespace frostfin::perception
