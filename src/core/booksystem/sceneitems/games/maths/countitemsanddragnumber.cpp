/*
 * Builds a board of rows and a set of loose numbers each round, and ties them together by key: a
 * row's spot and its number are both given the row's index as text in pBoard. Drops are not judged
 * as they happen; checkResult() has pBoard send the wrong numbers home and wins only if that call
 * returns true. Kinds of things, homes and colors are read once in build(), while rows and numbers
 * are remade each round.
 */
#include "core/booksystem/sceneitems/games/maths/countitemsanddragnumber.h"

#include "core/booksystem/sceneitems/games/common/effects.h"
#include "core/booksystem/sceneitems/games/common/label.h"
#include "core/booksystem/sceneitems/games/common/layout.h"
#include "core/booksystem/sceneitems/games/maths/counting.h"
#include "core/libs/tablehelper.h"

namespace frostfin::maths {
namespace {

const ItemRegistration<countitemsanddragnumber> registration("maths.countitemsanddragnumber");

constexpr double kReach = 100, kHeldScale = 1.2, kObjectsGap = 20, kRowsGap = 5;
constexpr Millis kWrongPause = 500ms, kCheerEach = 150ms;

}  // namespace

// A number dropped near a spot sits there until the check; one dropped nearest a taken spot goes home.
DropTargets::Rules countitemsanddragnumber::boardRules() {
    // Called from pBoard's initialiser during construction, so it captures `this` but reads no
    // member. The judge seats whatever lands, right or wrong, which leaves the answer to
    // checkResult().
    return {.reach = kReach,
            .takenTargetsCount = true,
            .judge = [](const DropTargets::Piece&, const DropTargets::Target&) { return Verdict::seated; },
            .onDrop = [this](DropTargets::Piece&, DropTargets::Target&, Verdict) { playSound("snap"); },
            .heldScale = kHeldScale};
}

Ref<Group> countitemsanddragnumber::build(const ItemSource& source) {
    beforeBuild(source);
    pObjects = unsortTable(requiredList("objects", "item"));
    // Looked up only so that a missing element shows at build time rather than in the first round.
    pItemXML.required("resultbg");
    const XmlNode style = pItemXML.required("textstyle");
    pColors = colorsOf(style);
    if (pColors.empty()) throw XmlError("<textstyle> needs colors");
    for (const XmlNode& home : requiredList("initialpositions", "pos")) pHomes.push_back(pointOf(home));
    return pDisplayGroup;
}

void countitemsanddragnumber::nextIteration() {
    beforeNextIteration();
    // The board lets go of its targets and pieces before the block that holds the spots is
    // discarded.
    pBoard.clear();
    pRows.clear();
    pNumbers.clear();
    discard(pBlock);

    const XmlNode& puzzle = currentPuzzle();
    const std::size_t rows = puzzle.integer("numcolumns").value_or(3);
    const RowsDeal deal = dealRows(rows, puzzle.requiredInteger("max"));
    // deal.homes holds indices from 0 to rows - 1, so each must exist in pHomes; spare homes
    // beyond that stay unused.
    if (pHomes.size() < rows) throw XmlError(fmt::format("{} rows need as many <pos> in <initialpositions>", rows));

    const XmlNode background = pItemXML.required("resultbg");
    pBlock = newGroup(pGameGroup);
    pBlock->setPosition(background.position());
    for (std::size_t r = 0; r < rows; ++r) addRow(r, deal.counts[r]);
    // Numbers are made after all the rows, so that they lie over the board when dragged across it.
    for (std::size_t r = 0; r < rows; ++r) addNumber(r, deal.counts[r], pHomes[deal.homes[r]]);
}

void countitemsanddragnumber::addRow(std::size_t index, int count) {
    const XmlNode background = pItemXML.required("resultbg");
    Row row{newGroup(pBlock)};
    const Ref<Image> back = newPicture(background, row.group);
    back->setPosition({});
    row.group->setPosition({0, (back->height() + kRowsGap) * static_cast<double>(index)});

    // The cursor carries on from round to round, so a kind returns only after all the others: with
    // four kinds and three rows, the rounds take 0 1 2, then 3 0 1.
    const XmlNode& kind = pObjects[pObjectsCursor];
    pObjectsCursor = (pObjectsCursor + 1) % pObjects.size();
    const Ref<Group> objects = newGroup(row.group);
    double width = 0, height = 0;
    for (int k = 0; k < count; ++k) {
        const Ref<Image> object = newPicture(kind, objects);
        width = object->width(), height = object->height();
        row.objects.push_back(object);
    }
    // In one line, k * (width + gap) from the first, about the group's middle.
    const double lineWidth = count * width + (count - 1) * kObjectsGap;
    // Three things 40 wide make a line of 160, with their middles at -60, 0 and 60.
    for (int k = 0; k < count; ++k)
        row.objects[k]->setPosition({k * (width + kObjectsGap) - (lineWidth - width) / 2, 0});
    const double areaWidth = background.number("objectsareax").value_or(100),
                 areaHeight = background.number("objectsareay").value_or(500);
    // Fits the line to the area's height first, then to its width if the line is the wider in
    // proportion. A line of 160 by 40 in an area of 300 by 80 would double by height, but 4
    // exceeds 3.75, so the scale is 300 / 160 = 1.875.
    double scale = height > 0 ? areaHeight / height : 1;
    if (height > 0 && lineWidth / height > areaWidth / areaHeight) scale = areaWidth / lineWidth;
    objects->setScale(scale);
    // The group's origin is the line's middle, so half the scaled width is added to put its left
    // end at the offset from the background's left edge, whatever the count.
    objects->setPosition({-back->width() / 2 + lineWidth * scale / 2 + background.requiredNumber("objectsoffsetx"),
                          background.requiredNumber("objectsoffsety")});

    const Point spot = pointOf(background, "solutionoffset");
    // Without a picture an empty group stands in, since pBoard needs an object to aim at either
    // way.
    if (const auto picture = pItemXML.child("solutionspot"))
        row.spot = newPicture(*picture, row.group);
    else
        row.spot = newGroup(row.group);
    row.spot->setPosition(spot);
    pBoard.addTarget(row.spot, std::to_string(index));
    pRows.push_back(row);
}

void countitemsanddragnumber::addNumber(std::size_t row, int count, Point home) {
    Numeral numeral{newGroup(pGameGroup)};
    numeral.face->setPosition(home);
    if (const auto face = pItemXML.child("numberbg")) newPicture(*face, numeral.face)->setPosition({});
    // build() refuses an empty color list, which keeps this range valid.
    numeral.pText = newLabel(numeral.face, pItemXML.required("textstyle"), std::to_string(count), {},
                             pColors[rng().between(0, static_cast<int>(pColors.size()) - 1)]);
    pBoard.addPiece(numeral.face, std::to_string(row));
    pNumbers.push_back(numeral);
}

// Numbers on their own rows stay through a wrong check; the others go home.
void countitemsanddragnumber::checkResult() {
    if (!pBoard.sendWrongHome()) return badAnswer(reopenInput(), kWrongPause);
    goodAnswer();
    endIterationAnimation();
}

// Numbers cheer one after another, the third 300 ms after the first. Each callback holds its own
// reference to the face, so it does not depend on pNumbers staying unchanged, and brings the face
// forward only when its turn comes.
void countitemsanddragnumber::endIterationAnimation() {
    for (std::size_t i = 0; i < pNumbers.size(); ++i) {
        const Ref<Group> face = pNumbers[i].face;
        after(kCheerEach * static_cast<int>(i), [this, face] {
            face->toFront();
            popIn(*this, face, 0.6, 1000ms);
            starBurst(pGameGroup, face->position());
        });
    }
}

}  // namespace frostfin::maths
