// The series: a row of cells begins with a pattern of pictures. The child drags the picture that comes next, from
// the sources below, into the next cell, until the row is full.
#pragma once

#include "core/booksystem/sceneitems/games/common/droptargets.h"

namespace frostfin::maths {

class series : public gameabstract {
public:
    struct Source {
        Ref<Group> group;
        Ref<Image> image;
    };

    series() : gameabstract("maths.series") {}
    Ref<Group> build(const ItemSource& source) override;

    std::vector<Ref<Image>> pCells;          // the cells' pictures, in filling order
    std::vector<Source> pSourceItems;        // by kind
    std::vector<Ref<Image>> pSolutionItems;  // the pictures that stand on cells, in filling order

private:
    void nextIteration() override;
    void addSource(const XmlNode& item, const std::optional<XmlNode>& square, std::size_t kind);
    Ref<Image> newStandingPicture(const XmlNode& item, Point foot);
    void onDrop(DropTargets::Piece& piece, DropTargets::Target& target, Verdict verdict);

    std::vector<Point> pSeriesPositions;  // in filling order
    std::vector<std::size_t> pSolution;   // the kind of every cell
    std::size_t pNext = 0;                // the cell to fill
    std::vector<XmlNode> pItems;
    DropTargets pBoard{*this, boardRules()};

    DropTargets::Rules boardRules();
};

}  // namespace frostfin::maths
