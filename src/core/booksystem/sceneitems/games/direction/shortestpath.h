// The race: coloured paths lead from the left edge to the right, a racer at the start of each, and exactly one path is
// shorter than the others by two cells or more. The child taps the racer that will arrive first, and then they all
// run at one speed; the first to arrive decides.
#pragma once

#include "core/booksystem/sceneitems/games/common/draws.h"
#include "core/booksystem/sceneitems/games/direction/mazepicture.h"
#include "core/booksystem/sceneitems/games/gameabstract.h"

namespace frostfin::direction {

class shortestpath : public gameabstract {
public:
    struct Path {
        Maze maze;
        Ref<Image> pObject;                   // its racer
        std::vector<Point> pPathCoordinates;  // from the start dot to the end dot
        Color color;
    };
    static constexpr double kOffsetUnit = 40, kLineWidth = 14, kEdgeWidth = 5, kEndDot = 24, kJointDot = 7;
    static constexpr Millis kStepTime = 300ms;  // for each cell of the way

    shortestpath() : gameabstract("shortestpath") {}
    Ref<Group> build(const ItemSource& source) override;
    void nextIteration() override;

    std::vector<Path> pMazes;
    std::vector<std::string> pPathColors;
    Cycle<XmlNode> pXMLObjects;
    Ref<MazePicture> pMazeRepresentation;
    bool pAnimating = false;
    std::size_t pPick = 0;  // the path of the racer that the child tapped
    double pCellSize = 100;

private:
    void paintPath(std::size_t index);
    void onTapObject(std::size_t path);
    void moveToNextCell(std::size_t path, std::size_t waypoint);
    void arrive(std::size_t path);
    void cancelTransitions();
    void afterBadAnswer();
};

}  // namespace frostfin::direction
