// The arrow maze: the child steers a walker between walls to its goal. Walking into a wall is a wrong answer.
// Each round brings the next pair of walker and goal.
#pragma once

#include "core/booksystem/sceneitems/games/common/draws.h"
#include "core/booksystem/sceneitems/games/direction/arrowmaze.h"

namespace frostfin::direction {

class mazewitharrows : public arrowmaze {
public:
    mazewitharrows() : arrowmaze("mazewitharrows") {}
    Ref<Group> build(const ItemSource& source) override;

protected:
    virtual void readBoard();
    /// Shows the next pair, the goal behind the walker.
    void dealPair(Spot start, Spot goalShownAt);

private:
    struct Pair {
        XmlNode character, object;
    };
    /// What lies between two cells.
    struct Border {
        XmlNode wall, gap;
    };

    Maze createMaze(GridSize size) const override;
    void paintMaze() override;
    void paintBorder(const Border& border, Spot spot, Side side);
    void createCharacters() override;
    bool canStep(Side side) const override;
    void refuse(Side side) override;
    void celebrate() override;

    Cycle<Pair> pXMLObjCharacterPairs;
    XmlNode pFloor;
    Border pVertical, pHorizontal;
};

}  // namespace frostfin::direction
