/*
 * Runs a game in which a row of pictures repeats a pattern and the child fills in the rest, cell
 * by cell. nextIteration builds cells, sources and the start of the row, and makes the remaining
 * cells targets. pNext holds the cell to fill: the judge compares a copy's kind with pSolution at
 * that index, and onDrop moves it on until the row is full. Target ids are cell indexes, piece ids
 * are indexes into pItems.
 */
#include "core/booksystem/sceneitems/games/maths/series.h"

#include "core/booksystem/sceneitems/games/common/copysource.h"
#include "core/booksystem/sceneitems/games/common/effects.h"
#include "core/booksystem/sceneitems/games/common/layout.h"
#include "core/booksystem/sceneitems/games/maths/weighing.h"

namespace frostfin::maths {
namespace {

const ItemRegistration<series> registration("maths.series");

constexpr double kReach = 75, kHeldAlpha = 0.7;
constexpr Millis kWrongPause = 100ms, kFadeTime = 100ms;

}  // namespace

// Only the next cell judges a picture; let go by any other, it goes home unjudged.
DropTargets::Rules series::boardRules() {
    return {
        .reach = kReach,
        .judge =
            [this](const DropTargets::Piece& piece, const DropTargets::Target& target) {
                const bool isNext = target.pId == std::to_string(pNext);
                // Targets exist for unfilled cells of the row alone, so a match with pNext also
                // proves that it is a valid index of pSolution.
                return isNext && piece.pId == std::to_string(pSolution[pNext]) ? Verdict::right : Verdict::wrong;
            },
        .onLift = [this](DropTargets::Piece& piece) { tween(piece.object, {.alpha = kHeldAlpha, .time = kFadeTime}); },
        .onDrop = [this](DropTargets::Piece& piece, DropTargets::Target& target,
                         Verdict verdict) { onDrop(piece, target, verdict); },
        .onMiss = [this](DropTargets::Piece& piece) { tween(piece.object, {.alpha = 1, .time = kFadeTime}); }};
}

Ref<Group> series::build(const ItemSource& source) {
    beforeBuild(source);
    pSeriesPositions = positionsOf(pItemXML.required("seriespositions"));
    // One cell has to show a picture and one has to be left to fill; the clamps in nextIteration
    // rely on this too.
    if (pSeriesPositions.size() < 2) throw XmlError("<seriespositions> needs two cells at least");
    // The XML lists the cells from last to first; from here on index 0 is the start of the row.
    std::ranges::reverse(pSeriesPositions);
    return pDisplayGroup;
}

void series::nextIteration() {
    beforeNextIteration();
    pBoard.clear();
    for (const Ref<Image>& cell : std::exchange(pCells, {})) cell->removeSelf();
    for (const Source& source : std::exchange(pSourceItems, {})) source.group->removeSelf();
    for (const Ref<Image>& item : std::exchange(pSolutionItems, {})) item->removeSelf();

    const XmlNode& puzzle = currentPuzzle();
    const int cells = static_cast<int>(pSeriesPositions.size());
    // With six cells, a length of 1 becomes 2, 9 becomes 6, and a missing one means all six.
    const int length = std::clamp(puzzle.integer("serielength").value_or(cells), 2, cells);
    pItems = puzzle.children("item");
    if (pItems.size() < 2) throw XmlError("the puzzle needs two <item> at least");
    for (int c = 0; c < length; ++c)
        if (const auto cell = puzzle.child("endsquare")) {
            pCells.push_back(newPicture(*cell));
            pCells.back()->setPosition(pSeriesPositions[c]);
        }
    // The index passed as `kind` becomes the id of the copies, the same number that the pattern
    // uses.
    for (std::size_t kind = 0; kind < pItems.size(); ++kind) addSource(pItems[kind], puzzle.child("square"), kind);

    // A pattern longer than the row could never be seen whole.
    const auto bounded = [&](const char* attribute) {
        return std::clamp(puzzle.requiredInteger(attribute), 1, length);
    };
    const std::vector<int> pattern = seriesPattern({bounded("min"), bounded("max")}, static_cast<int>(pItems.size()));
    pSolution.clear();
    // The pattern repeats and may break off at the end: 0, 1, 1 over seven cells gives 0, 1, 1, 0,
    // 1, 1, 0.
    for (int c = 0; c < length; ++c) pSolution.push_back(pattern[c % pattern.size()]);

    // Some of the row is left to fill, and some of the pattern is shown.
    const int shown =
        std::clamp(puzzle.integer("numpiecesatstart").value_or(static_cast<int>(pattern.size())), 1, length - 1);
    // By default the pattern is shown once in full. When it is as long as the row, the clamp holds
    // back the last picture, so there is still a cell to fill.
    for (int c = 0; c < shown; ++c)
        pSolutionItems.push_back(newStandingPicture(pItems[pSolution[c]], pSeriesPositions[c]));
    pNext = shown;
    for (int c = shown; c < length; ++c) {
        const Ref<Group> spot = newGroup(pGameGroup);
        spot->setPosition(pSeriesPositions[c]);
        pBoard.addTarget(spot, std::to_string(c));
    }
}

void series::addSource(const XmlNode& item, const std::optional<XmlNode>& square, std::size_t kind) {
    Source source{newGroup(pGameGroup)};
    source.group->setPosition(item.position());
    // Added before the picture, so that the square lies beneath it.
    if (square) newPicture(*square, source.group)->setPosition({});
    source.image = newPicture(item, source.group);
    source.image->setPosition({});
    // `item` is captured by value, as copies are made whenever the child drags, well after this
    // call has returned.
    giveCopies(*this, pBoard, source.group, std::to_string(kind),
               [this, item] { return newStandingPicture(item, {}); });
    pSourceItems.push_back(source);
}

// Every picture of the row stands on its foot, the middle of its lower edge.
Ref<Image> series::newStandingPicture(const XmlNode& item, Point foot) {
    const Ref<Image> picture = newPicture(item);
    // With the anchor on the lower edge, pictures of different heights line up along their base.
    picture->setAnchor(0.5, 1);
    picture->setPosition(foot);
    return picture;
}

void series::onDrop(DropTargets::Piece& piece, DropTargets::Target& target, Verdict verdict) {
    // Undoes the fade from onLift whatever the verdict, so it stands before the early returns.
    tween(piece.object, {.alpha = 1, .time = kFadeTime});
    if (target.pId != std::to_string(pNext)) return;
    if (verdict == Verdict::wrong) return badAnswer(reopenInput(), kWrongPause);

    playSound("gameok");
    starBurst(pGameGroup, target.object->position());
    // From now on the copy is part of the row, and nextIteration removes it along with the
    // pictures shown at the start.
    pSolutionItems.push_back(piece.object.as<Image>());
    // While cells remain, the round goes on with pNext one further; goodAnswer is called for the
    // last cell alone.
    if (++pNext < pSolution.size())
        dispatch(Event("gameOK"));
    else
        goodAnswer();
}

}  // namespace frostfin::maths
