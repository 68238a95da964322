// Symmetry dots: a grid of coloured dots is drawn at random on one side, and beside it stands a grid of faint white
// dots. The child builds the model's mirror image with copies dragged from a palette of every kind of dot, and
// presses the check button. Every round draws a new model.
#pragma once

#include "core/booksystem/sceneitems/games/common/droptargets.h"
#include "core/booksystem/sceneitems/games/gameabstract.h"

namespace frostfin::perception {

class simetrycolordots : public gameabstract {
public:
    static constexpr double kReach = 150;  // from a copy to a white dot, strictly nearer
    static constexpr double kWhiteDotAlpha = 0.5;
    static constexpr Millis kRetryPause = 200ms;

    struct WhiteDot {
        Ref<Image> picture;
        int pSolution = 0;  // the kind of the model's dot that it mirrors, from 1
        DropTargets::Target* target = nullptr;
    };
    struct PaletteDot {
        Ref<Image> picture;
        int pId = 0;  // its kind, from 1, in the order of the dot elements
    };

    simetrycolordots();
    Ref<Group> build(const ItemSource& source) override;

    Ref<Group> pLeftGroup, pRightGroup;
    std::vector<Ref<Image>> pDots;     // the model's, row by row
    std::vector<WhiteDot> pWhiteDots;  // white dot k answers model dot k
    std::vector<PaletteDot> pMenu;
    double pScale = 1;  // of the grids and the palette, when the model had to shrink to fit
    DropTargets pBoard;

private:
    void nextIteration() override;
    void checkResult() override;
    void createPuzzle(const XmlNode& puzzle);
    Ref<Group> newGrid(Point centre);
};

}  // namespace frostfin::perception
