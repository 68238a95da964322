// What the mazes with four arrow buttons share: each round is a new maze, and each press moves the walker one cell
// or bumps it. The games differ in how they show the way, and so in which steps they allow.
#pragma once

#include "core/booksystem/sceneitems/games/direction/mazepicture.h"
#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "core/booksystem/scenelayer.h"

namespace frostfin::direction {

class arrowmaze : public gameabstract {
public:
    using gameabstract::gameabstract;

    Ref<Group> button(Side side) const;

    Ref<MazePicture> pMazeRepresentation;
    bool pAnimating = false;  // a step or a bump is being shown

protected:
    /// Where a walker waits that has yet to enter the maze.
    static constexpr Spot kDoorstep{1, 0};

    /// Follows beforeBuild().
    void buildControls();
    MazePicture::Figure& walker() const { return pMazeRepresentation->pCharacter; }
    MazePicture::Figure& goal() const { return pMazeRepresentation->pObject; }
    Ref<Image> paint(const XmlNode& element, Spot spot);
    /// Moves the walker so much of the way to its neighbour, and back.
    void bump(Side side, double share);

    virtual Maze createMaze(GridSize size) const = 0;
    virtual void paintMaze() = 0;
    virtual void createCharacters() = 0;
    virtual void tryToMoveCharacter(const Touch& touch, Side side);
    virtual bool canStep(Side side) const = 0;
    virtual void step(Side side);
    virtual void refuse(Side side) = 0;
    virtual void celebrate() = 0;

    Size pPitch;
    std::optional<Maze> pMaze;

private:
    void nextIteration() override;
    void checkResult() override;
    void moveWalker(Point to, TweenTo how);

    scenelayer pButtons;
    Rect pBox;
};

}  // namespace frostfin::direction
