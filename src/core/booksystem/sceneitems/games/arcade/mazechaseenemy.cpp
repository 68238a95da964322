/*
 * Drives one excavator as a chain of single-cell moves, each arrival choosing the next way, with
 * every timer and tween held by pDriving so that stopping or removing it breaks the chain.
 */
#include "core/booksystem/sceneitems/games/arcade/mazechaseenemy.h"

#include "core/booksystem/sceneitems/games/arcade/mazechase.h"

namespace frostfin::arcade::chase {

// Going up or down keeps the side that the figure faced last.
void face(DisplayObject& figure, Way way) {
    if (way == Way::left || way == Way::right) figure.xScale = way == Way::left ? 1 : -1;
}

enemy::enemy(mazechase& game, const Berth& home, Kind kind, Millis timePerCell)
    : pPosition(home.start),
      pGame(game),
      pType(kind),
      pSpeed(timePerCell),
      pExitHomeRoute(home.exitRoute.begin(), home.exitRoute.end()) {}

void enemy::init() {
    constexpr Size kBody{48, 42};
    pGame.newPiece(self<Group>(), "excavator.png", kBody)->setScale(kFigureScale);
    pinnedBounds = Rect::around({}, kBody);
    setPosition(pGame.pBoard.place(pPosition));
    onRemove([this] { pDriving.endLifetime(); });
}

void enemy::activate(Millis delay) {
    stop();
    pDriving.after(delay, [this] { nextStep(); });
}

void enemy::nextStep() {
    pDirection = whereToGo();
    pPosition = pPosition.towards(pDirection);
    face(*this, pDirection);
    const auto arrive = [this] {
        pGame.checkTreeCollision(pPosition, mazechase::Mover::excavator);
        // The tree check may have started the next level and removed this excavator, which must
        // not drive on then.
        if (!isRemoved()) nextStep();  // the level ends with its last tree
    };
    const Point place = pGame.pBoard.place(pPosition);
    pDriving.tween(self(), {.x = place.x, .y = place.y, .time = pSpeed, .onComplete = arrive});
}

Way enemy::whereToGo() {
    // The way out leads through cells that count as walls, so allowedWays() is asked only after
    // the route is used up.
    if (pExitHomeRoute.empty())
        return chooseWay(pPosition, allowedWays(pGame.pBoard, pPosition, pDirection), goal(), rng());
    const Way way = pExitHomeRoute.front();
    pExitHomeRoute.pop_front();
    return way;
}

std::optional<Cell> enemy::goal() {
    if (pType == Kind::killer) return pGame.getPlayerPosition();
    if (pType == Kind::random || pGame.pTrees.empty()) return {};
    // A hunter keeps its tree until that is gone, then picks another, so the lookup below finds
    // one.
    if (!pTarget || !pGame.getTreeById(*pTarget)) pTarget = rng().pick(pGame.pTrees).pId;
    return pGame.getTreeById(*pTarget)->pPosition;
}

}  // namespace frostfin::arcade::chase
