/*
 * Deals one drawing a round, turns its shapes into tappable areas and compares the colour number
 * chosen for each with the number expected. Expected numbers come from the drawing's own data or,
 * when a series length is given, from a random series repeated over the areas. colourOf reads
 * these numbers as places in the palette, from 1, so the palette must stand before a round is
 * dealt. pAreas joins the stages: buildAreas fills it, a tap writes to one entry by index, and
 * checkResult reads it and clears the wrong entries.
 */
#include "core/booksystem/sceneitems/games/paintandcolor/colourasreference.h"

#include "core/booksystem/libs/globalfunctions.h"
#include "core/libs/tablehelper.h"

namespace frostfin::paintandcolor {
namespace {

const ItemRegistration<colourasreference> registration("paintandcolor.colourasreference");

const vectorimporter::Options kDrawingOptions{.bezierSubdivisions = 5, .strokeWidthScalar = 2, .autoCenter = true};

}  // namespace

Ref<Group> colourasreference::build(const ItemSource& source) {
    beforeBuild(source);
    const XmlNode drawings = pItemXML.required("drawings");
    // The rounds read these attributes later; asking for them here brings a lack to light while
    // the game is built.
    for (const char* needed : {"path", "left", "top", "width", "height"}) drawings.requiredAttribute(needed);
    pDrawings = requiredList("drawings", "drawing");

    const XmlNode menu = pItemXML.required("menu");
    std::vector<std::pair<Color, Point>> colours;
    // The loop would pass over an empty menu without a word, so at least one button is demanded
    // first.
    menu.required("buttons").required("button");
    for (const XmlNode& button : menu.children("buttons", "button"))
        colours.emplace_back(hex2rgb(button.requiredAttribute("color")),
                             Point{button.requiredNumber("x"), button.requiredNumber("y")});
    pPalette = std::make_unique<Palette>(
        *this, pGameGroup, colours, Palette::Rings{menu.required("basebutton"), menu.required("basebuttonselected")});
    return pDisplayGroup;
}

void colourasreference::nextIteration() {
    beforeNextIteration();
    // Cleared before the search: if no drawing can be shown, the round stays empty, and
    // checkResult counts an empty pAreas as a wrong answer.
    clearDrawing();
    const auto next = nextDrawing();
    if (!next) return;
    const auto& [element, drawing] = *next;

    if (!element.attribute("serielength")) {
        if (const auto reference = pItemXML.child("reference"))
            buildReference(*reference, drawing);
        else  // the child would have nothing to copy from
            reportFault(Fault::Kind::badContent,
                        fmt::format("{} shows {} without a reference", pGameModule, element.requiredAttribute("id")));
    }

    const XmlNode drawings = pItemXML.required("drawings");
    const Point middle = drawings.position();
    // The offsets move only the shapes. The line art stays at the plain middle, so they can bring
    // the two into register.
    const Point centre = middle + Point{element.number("xoffset").value_or(0), element.number("yoffset").value_or(0)};
    const vectorimporter::Shown shown = showDrawing(pGameGroup, drawing, element, centre);
    pVectorBg = shown.group;
    pVectorBgRef = newPicture(drawings.requiredAttribute("path") + element.requiredAttribute("id") + ".png",
                              {drawings.requiredNumber("width"), drawings.requiredNumber("height")});
    pVectorBgRef->setPosition(middle);
    buildAreas(element, shown);
}

// A drawing that cannot be read is reported and passed over, so that no round is dealt without areas.
std::optional<std::pair<XmlNode, vectorimporter::Drawing>> colourasreference::nextDrawing() {
    const std::string folder = pResourcePath + pItemXML.required("drawings").requiredAttribute("path");
    for (std::size_t tries = 0; tries < pDrawings.size(); ++tries) {
        // Steps on and wraps: of three drawings, 0 leads to 1, 2 to 3, and 3 % 3 + 1 back to 1.
        // The index is left on the drawing that was found, which buildReference relies on.
        pDrawingIndex = pDrawingIndex % getLength(pDrawings) + 1;
        const XmlNode& element = pDrawings[pDrawingIndex - 1];
        const std::string file = folder + element.requiredAttribute("id") + ".json";
        auto drawing = vectorimporter::loadShapes(file, kDrawingOptions);
        // A file that loads but holds no shapes counts as a failure too, since it would leave
        // nothing to paint.
        if (drawing && !drawing->shapes.empty()) return std::pair{element, std::move(*drawing)};
        reportFault(Fault::Kind::corruptFile, fmt::format("{} cannot show the drawing {}", pGameModule, file));
    }
    reportFault(Fault::Kind::badContent, pGameModule + " has no drawing that it can show");
    return {};
}

void colourasreference::clearDrawing() {
    // The areas go together with their shapes: each tap handler holds an index into pAreas, and a
    // shape left on the screen would paint an area of the next drawing.
    pAreas.clear();
    discard(pVectorBg);
    discard(pVectorBgRef);
    discard(pReference);
    discard(pReferenceBoard);
}

vectorimporter::Shown colourasreference::showDrawing(const Ref<Group>& parent, const vectorimporter::Drawing& drawing,
                                                     const XmlNode& element, Point centre) {
    return vectorimporter::show(parent, drawing, kDrawingOptions,
                                {.position = centre, .scale = element.number("scalefactor").value_or(1)});
}

// The same drawing, coloured as it should be, with its own line art, scaled about its top-left corner.
void colourasreference::buildReference(const XmlNode& element, const vectorimporter::Drawing& drawing) {
    const XmlNode drawings = pItemXML.required("drawings");
    const XmlNode& current = pDrawings[pDrawingIndex - 1];
    const Size size{drawings.requiredNumber("width"), drawings.requiredNumber("height")};
    if (const auto board = element.child("board")) pReferenceBoard = newPicture(*board);
    pReference = newGroup(pGameGroup);
    pReference->setPosition({element.requiredNumber("x"), element.requiredNumber("y")});
    pReference->setScale(element.requiredNumber("scalefactor"));

    // Inside the reference group the picture's top-left corner is the origin, so a drawing of 400
    // by 300 has its middle at (200, 150). Only the group is scaled, which keeps shapes, offsets
    // and line art in proportion.
    const Point middle{size.width / 2, size.height / 2};
    const Point offset{current.number("xoffset").value_or(0), current.number("yoffset").value_or(0)};
    for (const auto& [data, object] : showDrawing(pReference, drawing, current, middle + offset).pieces) {
        object->alpha = 1;
        // Lines, and shapes whose data names no colour, keep the look they were shown with.
        if (const auto shape = object.as<Shape>(); shape && data.colorId()) shape->fill = colourOf(*data.colorId());
    }
    const Ref<Image> lineArt =
        newPicture(drawings.requiredAttribute("path") + current.requiredAttribute("id") + ".png", size, pReference);
    lineArt->setPosition(middle);
}

void colourasreference::buildAreas(const XmlNode& element, const vectorimporter::Shown& shown) {
    // Without a series length, or with one below 1, the series stays empty and each area keeps the
    // number from its data.
    const int length = static_cast<int>(element.number("serielength").value_or(0));
    const std::vector<int> series = length > 0 ? drawSeries(length) : std::vector<int>{};
    for (const auto& [data, object] : shown.pieces) {
        const auto shape = object.as<Shape>();
        if (!shape) continue;  // a line has nothing to fill
        shape->alpha = 1;
        shape->isHitTestable = true;
        Area area{.shape = shape, .pSolutionColorId = data.colorId()};
        if (!series.empty()) {
            // Lines were skipped above, so the place counts fillable shapes only. With a length of
            // 3 and the series 2, 5, 1, areas 0 to 2 come painted and locked, area 3 expects 2,
            // area 4 expects 5 and area 6 expects 2 again.
            const int place = static_cast<int>(pAreas.size());
            const int id = series[place % length];
            if (place < length) {
                area.pLocked = true;
                shape->fill = colourOf(id);
            } else {
                area.pSolutionColorId = id;
            }
        }
        // The index is taken before the push, so it is this area's own place. A reference would
        // not do, as the vector may move its entries when it grows. Locked areas get no handler
        // and cannot be repainted.
        if (!area.pLocked)
            onTap(shape, [this, index = pAreas.size()] { paintVectorialBackgroundArea(index); }, {.whileClosed = true});
        pAreas.push_back(area);
    }
}

// The painted areas that open the pattern are one turn of it, each a colour of the palette drawn afresh, repeats too.
std::vector<int> colourasreference::drawSeries(int length) const {
    // An empty palette still gives a valid range to draw from; colourOf then answers white for the
    // number 1.
    const int colours = getLength(pPalette->buttons());
    std::vector<int> series;
    for (int i = 0; i < length; ++i) series.push_back(rng().between(1, std::max(colours, 1)));
    return series;
}

void colourasreference::paintVectorialBackgroundArea(std::size_t index) {
    Area& area = pAreas.at(index);
    const Palette::Button& selected = pPalette->selected();
    area.shape->fill = selected.color;
    area.shape->alpha = 1;
    // The number is what checkResult compares; it never looks at the fill.
    area.pCurrentColorId = selected.pId;
    playSound("brush");
}

void colourasreference::checkResult() {
    bool isRight = !pAreas.empty();
    for (Area& area : pAreas) {
        // Two empty optionals are equal, so an area without a solution passes while untouched and
        // fails once painted. The loop runs on past the first mistake, so every wrong area is
        // wiped in one go and the right ones keep their paint.
        if (area.pLocked || area.pCurrentColorId == area.pSolutionColorId) continue;
        isRight = false;
        area.shape->fill = kWhite;
        area.pCurrentColorId.reset();
    }
    if (isRight)
        goodAnswer();
    else
        badAnswer(reopenInput(), kRetryPause);
}

Color colourasreference::colourOf(int colorId) const {
    const auto& buttons = pPalette->buttons();
    // Numbers outside 1 to the count of buttons give white, so a drawing may name a colour that
    // the palette lacks without reading past the list.
    if (colorId < 1 || colorId > getLength(buttons)) return kWhite;
    return buttons[colorId - 1].color;
}

}  // namespace frostfin::paintandcolor
