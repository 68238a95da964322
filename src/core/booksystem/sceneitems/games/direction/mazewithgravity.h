// The tilt maze: the child tilts the device to roll a ball through a walled maze to its goal, which waits in a nook
// beyond the exit. The walls, the nook's too, are fixed bodies of the physics world, so the ball stays inside them.
#pragma once

#include "core/booksystem/sceneitems/games/common/draws.h"
#include "core/booksystem/sceneitems/games/direction/mazepicture.h"
#include "core/booksystem/sceneitems/games/gameabstract.h"

namespace frostfin::direction {

class mazewithgravity : public gameabstract {
public:
    struct Wall {
        Ref<Image> picture;
        Spot spot;
        Side side;
    };

    mazewithgravity() : gameabstract("mazewithgravity") {}
    Ref<Group> build(const ItemSource& source) override;

    Ref<MazePicture> pMazeRepresentation;
    std::vector<Wall> pWalls;  // of this round's maze, the nook round the goal included
    double pPitch = 120;       // from one cell's centre to the next

private:
    struct Pair {
        XmlNode character, object;
    };

    void customStartGame() override;
    void nextIteration() override;
    void createCharacters();
    void paintMaze();
    void addWall(Spot spot, Side side);
    void onAccelerometer(const platform::TiltEvent& tilt);
    void onEndGame();

    std::optional<Maze> pMaze;
    Cycle<Pair> pXMLObjCharacterPairs;
    XmlNode pWall, pCell;
    Rect pBox;
    std::optional<platform::TiltEvent> pLastTilt;
    Handle pKnocked;    // a bump was just heard
    double pDelta = 0;  // how far the device has been tilted, in g, until the hint goes
};

}  // namespace frostfin::direction
