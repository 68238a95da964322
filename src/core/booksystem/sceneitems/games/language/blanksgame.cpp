/*
 * Runs the round of a word game on one board of blanks and pieces: nextIteration() clears the
 * board and calls the game's dealRound(), which fills it through newTile(), addPiece() and
 * addBlank(). checkResult() then has the board judge the whole arrangement.
 */
#include "core/booksystem/sceneitems/games/language/blanksgame.h"

#include "core/libs/magicmoveobject.h"

namespace frostfin::language {
namespace {

constexpr Millis kWrongPause = 300ms;

// The pieces are dealt in play, so they end with it.
DragToBlank::Rules gatedBy(DragToBlank::Rules rules, std::function<bool()> isOpen, Owner& play) {
    // Replaces whatever gate and owner the game passed in.
    rules.isOpen = std::move(isOpen);
    rules.owner = &play;
    return rules;
}

}  // namespace

blanksgame::blanksgame(std::string gameModule, DragToBlank::Rules rules)
    : gameabstract(std::move(gameModule)), pBoard(gatedBy(std::move(rules), whileInputOpen(), *this)) {}

void blanksgame::nextIteration() {
    beforeNextIteration();
    // Comes before the discard because the board's blanks are pictures inside pRoundGroup.
    pBoard.clear();
    discard(pRoundGroup);
    pRoundGroup = newGroup(pGameGroup);
    dealRound();
}

void blanksgame::checkResult() {
    // A wrong arrangement is not dealt anew: the same round goes on, and the solution is shown
    // only after a right one.
    if (!pBoard.judge()) return badAnswer(reopenInput(), kWrongPause);
    showSolution();
    goodAnswer();
}

Ref<Group> blanksgame::newTile(const XmlNode& style, const std::string& text, std::optional<Color> color) {
    const Ref<Group> tile = newGroup(pGameGroup);
    tile->anchorChildren = true;
    if (const auto background = pItemXML.child("buttonsbg")) newPicture(*background, tile);
    newLabel(tile, style, text, {}, color);
    return tile;
}

Ref<DisplayObject> blanksgame::newPiece(const Ref<Group>& tile) {
    return newMagicMoveObject(pGameGroup, tile);
}

DragToBlank::Piece blanksgame::addPiece(const Ref<Group>& tile, const std::string& id, Point home) {
    const auto piece = newPiece(tile);
    piece->setPosition(home);
    return pBoard.addPiece(piece, id);
}

void blanksgame::addBlank(const std::string& id, Point centre, Callback onSnap) {
    const Ref<Image> image = newPicture(pItemXML.required("blankspace"), pRoundGroup);
    image->setPosition(centre);
    // The default sound is chosen when the blank is made, so an empty callback never reaches the
    // board.
    pBoard.addBlank({image, id, onSnap ? onSnap : [this] { playSound("snap"); }});
}

}  // namespace frostfin::language
