// An excavator of the maze chase. It leaves the depot by a fixed route and then drives from cell to cell:
// after the player, after a tree, or just about.
#pragma once

#include "core/booksystem/sceneitems/games/arcade/mazechaserules.h"
#include "engine/display/displayobject.h"

namespace frostfin::arcade {

class mazechase;

namespace chase {

/// The figures are drawn larger than the room that they take up, so that a small child can make them out.
inline constexpr double kFigureScale = 1.25;

/// Turns a figure that is drawn facing left to the side that it goes to.
void face(DisplayObject& figure, Way way);

class enemy : public Group {
public:
    enemy(mazechase& game, const Berth& home, Kind kind, Millis timePerCell);
    void init();

    /// Replaces an activation that is still pending.
    void activate(Millis delay = 100ms);
    /// Stands still where it is, also between two cells.
    void stop() { pDriving.cancelOwned(); }

    Cell pPosition;  // the cell that it is driving to

private:
    void nextStep();
    Way whereToGo();
    std::optional<Cell> goal();

    mazechase& pGame;
    Kind pType;
    Millis pSpeed;
    std::deque<Way> pExitHomeRoute;  // what is left of it
    Way pDirection = Way::stopped;
    std::optional<int> pTarget;  // a hunter's tree
    Owner pDriving;
};

}  // namespace chase
}  // namespace frostfin::arcade
