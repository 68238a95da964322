#include "core/booksystem/sceneitems/games/paintandcolor/mandalas.h"

#include "core/booksystem/libs/globalfunctions.h"
#include "core/libs/tablehelper.h"

namespace frostfin::paintandcolor {
namespace {

const ItemRegistration<mandalas> registration("paintandcolor.mandalas");

}  // namespace

Ref<Group> mandalas::build(const ItemSource& source) {
    beforeBuild(source);
    pPaper = newPicture(pItemXML.required("paper"));
    const XmlNode mandala = pItemXML.required("mandala");
    buildSections(mandala);
    pPlaceHolder = newPicture(mandala);
    pMenu = std::make_unique<ToolsMenu>(
        *this, pItemXML.required("menu"), [this](const ToolsMenu::Option& option) { selectOption(option); },
        [this] { reset(); });
    pPlaceHolder->toFront();
    pMenu->pDisplayGroup->toFront();
    if (!pReward) pReward = std::make_unique<TimedReward>(*this, kRewardDelay, kProgressName);
    return pDisplayGroup;
}

// Every sector shares one mask and one paper; they differ only by their turn, so a point of one shows in all.
void mandalas::buildSections(const XmlNode& mandala) {
    const Point centre = mandala.position();
    const Size size{mandala.requiredNumber("width"), mandala.requiredNumber("height")};
    pSectorSize = size;
    const std::string maskFile = pResourcePath + mandala.requiredAttribute("mask");
    const std::optional<Mask> mask = loadMask(maskFile, pBasePath);
    if (!mask) throw XmlError(fmt::format("{} needs the mask {}", pGameModule, maskFile));
    for (int id = 1; id <= kSections; ++id) {
        Section section{.group = newGroup(pGameGroup), .pId = id};
        section.group->setPosition(centre);
        section.group->rotation = (id - 1) * kSectionDegrees;
        section.group->mask = mask;
        // The paper picture beneath shows the colour: the sector's own paper only takes the touches.
        section.paper = newHitArea(section.group, Rect::around({}, size));
        onTouch(section.paper, [this, id](const Touch& touch) { return onPaint(touch, id); });
        pSections.push_back(section);
    }
}

void mandalas::nextIteration() {
    beforeNextIteration();
}

Point mandalas::convertCoordinates(Point point, const Section& section) const {
    return section.group->contentToLocal(point);
}

// A sector takes no focus, so a finger that slides on reaches each sector under it in turn.
bool mandalas::onPaint(const Touch& touch, int section) {
    if (touch.began()) {
        pLastPoint = touch.position;
        pStrokeStart = touch.start;
        endLines();
        pLastSection = section;
        return true;
    }
    if (!touch.moved()) return true;  // a lifted finger draws nothing, and its last point stays
    // A finger that came down outside the mandala starts its stroke where it enters, not at the last stroke's end.
    if (pStrokeStart != touch.start) {
        pStrokeStart = touch.start;
        pLastPoint = touch.position;
        endLines();
        pLastSection = section;
        return true;
    }
    if (section != pLastSection) {
        pLastSection = section;
        endLines();
    }
    if (!pLastPoint) pLastPoint = touch.position;
    if (touch.position != *pLastPoint) {
        drawLine(*pLastPoint, touch.position, section);
        pLastPoint = touch.position;
    }
    return true;
}

void mandalas::drawLine(Point from, Point to, int touched) {
    const Section& source = pSections.at(touched - 1);
    const Point a = convertCoordinates(from, source), b = convertCoordinates(to, source);
    for (Section& section : pSections) {
        if (section.pLine) {
            section.pLine->append(b);
            continue;
        }
        section.pLine = newLine(section.group, a, b);
        section.pLine->stroke = hex2rgb(pSelectedColor);
        section.pLine->strokeWidth = pBrushSize;
        pLines.push_back(section.pLine);
    }
    if (++pLiveSegments >= kMostLiveSegments) flatten();
}

// Every sector holds the same lines at the same local coordinates, so one capture of the first, without its paper,
// serves them all. The stroke under way goes on in new lines from its last point.
void mandalas::flatten() {
    // The touched sector's own coordinates hold every point, so the lines lie within its wedge, or nearly.
    std::optional<Rect> drawn = pInkArea;
    for (const Ref<Line>& line : pLines) {
        const auto bounds = line->localBounds();
        if (line->parent() != pSections.front().group || !bounds) continue;
        const Rect placed{bounds->left + line->x, bounds->top + line->y, bounds->right + line->x,
                          bounds->bottom + line->y};
        drawn = drawn ? drawn->united(placed) : placed;
    }
    if (!drawn) return;
    const Rect area = drawn->intersected(Rect::around({}, pSectorSize));
    const Ref<Image> captured = captureObject(pSections.front().group, area);
    for (Section& section : pSections) {
        discard(section.ink);
        section.ink = make<Image>(section.group, captured->texture(), area.size());
        section.ink->setPosition(area.centre());
        section.ink->toBack();
        section.paper->toBack();
    }
    captured->removeSelf();
    pInkArea = area;
    resetDisplayObjectsTable(pLines);
    endLines();
    pLiveSegments = 0;
}

void mandalas::endLines() {
    for (Section& section : pSections) section.pLine = {};
}

void mandalas::selectOption(const ToolsMenu::Option& option) {
    if (option.pAffects == "paper") {
        const Color paper = hex2rgb(option.pValue);
        pPaper->tint = paper;
        for (Section& section : pSections) section.paper->fill = paper;
        // White paper would hide white line art, so the outline turns black on it.
        pPlaceHolder->tint = option.pValue.find("ffffff") != std::string::npos ? kBlack : kWhite;
    } else if (option.pAffects == "pencilsize") {
        if (const double size = std::strtod(option.pValue.c_str(), nullptr); size > 0) pBrushSize = size;
    } else if (option.pAffects == "color") {
        pSelectedColor = option.pValue;
    }
}

void mandalas::reset() {
    resetDisplayObjectsTable(pLines);
    for (Section& section : pSections) discard(section.ink);
    pInkArea.reset();
    pLiveSegments = 0;
    endLines();
}

void mandalas::destroy() {
    pReward.reset();
    if (pMenu) pMenu->cancelOpenings();
    afterDestroy();
}

}  // namespace frostfin::paintandcolor
