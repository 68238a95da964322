// The colour coordinates board: every row and every column has a coloured cap, and each object shows two colour
// dots. The child drags each object into a cell whose row and column carry its two colours, in either order, and
// presses the check button. Every round deals a new board and new objects.
#pragma once

#include "core/booksystem/sceneitems/games/common/droptargets.h"
#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "core/booksystem/sceneitems/games/perception/coordinateboard.h"

namespace frostfin::perception {

class placeincoordinatesbycoloraddition : public gameabstract {
public:
    static constexpr double kReach = 150;  // from an object's picture to a cell's centre, strictly nearer
    static constexpr double kDotRadius = 18, kDotSpacing = 20;
    static constexpr Millis kRetryPause = 200ms;

    struct Cell {
        Ref<DisplayObject> object;
        int row = 0, column = 0;  // from 0
        DropTargets::Target* target = nullptr;
    };
    struct Object {
        Ref<Group> group;  // its position is its picture's centre
        Ref<Group> dots;
        ColourPair colours;
        DropTargets::Piece* piece = nullptr;
    };

    placeincoordinatesbycoloraddition();
    Ref<Group> build(const ItemSource& source) override;

    Ref<Group> pBoard;
    Headers pHeaders;
    std::vector<Cell> pBoxes;  // row by row
    std::vector<Point> pOriginalPositions;
    std::vector<XmlNode> pXMLObjects;
    std::vector<Object> pObjects;  // in the order of their homes
    double pBoardScale = 1;
    DropTargets pTargets;

private:
    void nextIteration() override;
    void checkResult() override;
    void createBoard(const XmlNode& board, const XmlNode& puzzle);
    void createObjects(const XmlNode& puzzle);
    std::vector<ColourPair> objectColours(int count) const;
    int objectCount(const XmlNode& puzzle) const;
    Object* objectOf(const DropTargets::Piece& piece);
};

}  // namespace frostfin::perception
