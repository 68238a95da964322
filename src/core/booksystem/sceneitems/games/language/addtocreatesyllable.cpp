/*
 * Deals rounds in which one piece from each of two groups has to land on its own group's place.
 * build() reads the letters and positions once and checks them, so that a round can index them
 * freely. nextIteration() empties both boards, draws the letters through dealSyllable() and lays
 * each group out through deal(). The front of each letter list is the right one, and only the
 * shuffled positions hide it. The two boards know nothing of each other until the drop callback,
 * which ends the round once both hold a placed piece.
 */
#include "core/booksystem/sceneitems/games/language/addtocreatesyllable.h"

#include "core/booksystem/sceneitems/games/common/effects.h"
#include "core/booksystem/sceneitems/games/common/label.h"
#include "core/booksystem/sceneitems/games/common/layout.h"
#include "core/booksystem/sceneitems/games/language/words.h"
#include "core/libs/magicmoveobject.h"

namespace frostfin::language {
namespace {

const ItemRegistration<addtocreatesyllable> registration("language.addtocreatesyllable");

constexpr int kSwapBelow = 50;  // of 1 to 100: 49 chances in 100
constexpr std::array<const char*, 2> kStyles{"operatora", "operatorb"};

// Leaves a piece that is not a MagicMoveObject as it is. A lift moves the anchor to the grabbed
// point, and a drop or a miss puts it back at the centre with an offset of zero.
void pivotAbout(const Ref<DisplayObject>& piece, Point fromCentre) {
    if (const auto tilting = piece.as<MagicMoveObject>()) tilting->changeAnchorPoint(fromCentre);
}

// Each letter once, shuffled, as many as there are places.
std::vector<std::string> offered(const std::vector<std::string>& letters, std::size_t places, Random& random) {
    std::vector<std::string> distinct;
    for (const std::string& letter : letters)
        if (!letter.empty() && !hasItem(distinct, letter)) distinct.push_back(letter);
    distinct = unsortTable(distinct, random);
    // The smaller of the two sizes is taken because a plain resize could also grow the list: the
    // letters a, b, a with three places leave two distinct ones, and resizing to three would add
    // an empty letter.
    distinct.resize(std::min(distinct.size(), places));
    return distinct;
}

}  // namespace

SyllableDeal dealSyllable(const std::vector<std::string>& groupA, const std::vector<std::string>& groupB,
                          std::size_t places, Random& random) {
    const bool swapped = random.between(1, 100) < kSwapBelow;
    // A swap exchanges the letters only; each board keeps its own positions and style. The
    // initialisers run in their written order, so the first group draws from `random` before the
    // second, and the same generator state gives the same deal.
    SyllableDeal deal{.first = offered(swapped ? groupB : groupA, places, random),
                      .second = offered(swapped ? groupA : groupB, places, random),
                      .swapped = swapped};
    // Both lists are read with front() afterwards, so a group of nothing but empty letters, or a
    // count of zero places, has to stop here.
    if (deal.first.empty() || deal.second.empty()) throw XmlError("each group needs a letter");
    return deal;
}

addtocreatesyllable::addtocreatesyllable() : gameabstract("language.addtocreatesyllable") {
    for (auto& board : pBoards) board = std::make_unique<DropTargets>(*this, rules());
}

// A piece is judged only on its own group's place, by its letter, so that two equal pieces are both right.
DropTargets::Rules addtocreatesyllable::rules() {
    return {.reach = kReach,
            .onLift = [](DropTargets::Piece& piece) { pivotAbout(piece.object, piece.drag->grabOffset()); },
            .onDrop =
                [this](DropTargets::Piece& piece, DropTargets::Target& target, Verdict verdict) {
                    // The anchor goes back before the verdict is looked at, since the wrong branch
                    // returns early.
                    pivotAbout(piece.object, {});
                    if (verdict == Verdict::wrong) return badAnswer(reopenInput(), kWrongPause);
                    starBurst(pGameGroup, target.object->position());
                    playSound("gameok");
                    // One placed piece a board is enough, as deal() gives each board a single
                    // target. The piece that was just dropped must already count as placed here,
                    // or the last drop would not end the round.
                    const bool done = std::ranges::all_of(pBoards, [](const auto& board) {
                        return std::ranges::any_of(board->pieces(), &DropTargets::Piece::isPlaced);
                    });
                    if (done) goodAnswer();
                },
            .onMiss = [](DropTargets::Piece& piece) { pivotAbout(piece.object, {}); },
            .homeTime = kHome};
}

Ref<Group> addtocreatesyllable::build(const ItemSource& source) {
    beforeBuild(source);
    const auto groups = requiredList("groups", "group");
    if (groups.size() < 2) throw XmlError("the syllable needs two groups of letters");
    pGroupA = lettersOf(groups[0]);
    pGroupB = lettersOf(groups[1]);
    pPositionsA = positionsOf(pItemXML.required("operatorapositions"));
    pPositionsB = positionsOf(pItemXML.required("operatorbpositions"));
    // The second group may have more positions than the first but not fewer, because the size of
    // the first caps the letters of both. With 3 and 4 positions each group deals at most 3
    // letters, and one position of the second stays empty.
    if (pPositionsA.size() < 2 || pPositionsB.size() < pPositionsA.size())
        throw XmlError("the letters need two places or more in each group");
    for (const char* needed : {"operatora", "operatorb", "result"}) pItemXML.required(needed);
    return pDisplayGroup;
}

void addtocreatesyllable::nextIteration() {
    beforeNextIteration();
    for (auto& board : pBoards) board->clear();
    // Only the places, blanks and result text hang in this group. The pieces are children of
    // pGameGroup, so discarding it does not reach them.
    discard(pRoundGroup);
    pRoundGroup = newGroup(pGameGroup);
    const SyllableDeal letters = dealSyllable(pGroupA, pGroupB, pPositionsA.size());
    // Needed even though the letters are shuffled already: deal() puts letter i on position i, so
    // without this the right piece would lie on the same position every round.
    pPositionsA = unsortTable(pPositionsA);
    pPositionsB = unsortTable(pPositionsB);
    deal(0, letters.first, pPositionsA);
    deal(1, letters.second, pPositionsB);
    pResult = letters.first.front() + letters.second.front();
    const XmlNode result = pItemXML.required("result");
    pResultText = newLabel(pRoundGroup, result, pResult, result.position());
}

// The place, shown by the item's `blankspace` if it has one, and the letters' pieces on the item's `buttonsbg`
// pictures, `buttonsbga` and `buttonsbgb` standing in for it in either group.
void addtocreatesyllable::deal(int letter, const std::vector<std::string>& letters, const std::vector<Point>& homes) {
    DropTargets& board = *pBoards[letter];
    const XmlNode style = pItemXML.required(kStyles[letter]);
    if (const auto blank = pItemXML.child("blankspace")) newPicture(*blank, pRoundGroup)->setPosition(style.position());
    const Ref<Group> place = newGroup(pRoundGroup);
    place->setPosition(style.position());
    board.addTarget(place, letters.front());
    const std::string group = letter == 0 ? "buttonsbga" : "buttonsbgb";
    const auto background = pItemXML.child(group) ? pItemXML.child(group) : pItemXML.child("buttonsbg");
    // Stays within `homes`, since build() and dealSyllable() keep the letters no more numerous
    // than the positions of either group.
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const Ref<Group> tile = newGroup(pGameGroup);
        tile->anchorChildren = true;
        if (background) newPicture(*background, tile);
        newLabel(tile, style, letters[i]);
        const auto piece = newMagicMoveObject(pGameGroup, tile);
        piece->setPosition(homes[i]);
        board.addPiece(piece, letters[i]);
    }
}

}  // namespace frostfin::language
