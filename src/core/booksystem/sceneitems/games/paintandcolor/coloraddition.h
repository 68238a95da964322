// Colour addition: rows of colour sums, each a given ball, an empty hole and the ball that the two colours make
// together. The child drags the loose ball that makes the mix into each hole, and the check button judges the rows.
#pragma once

#include "core/booksystem/sceneitems/games/common/droptargets.h"
#include "core/booksystem/sceneitems/games/gameabstract.h"

namespace frostfin::paintandcolor {

class coloraddition : public gameabstract {
public:
    static constexpr double kReach = 200;  // from a dropped ball to a hole, strictly nearer
    static constexpr Millis kSnapTime = 100ms, kHomeTime = 400ms, kRetryPause = 100ms;

    /// A colour's mix with another: the mean of each of red, green and blue.
    static Color fadeColors(Color a, Color b);

    struct Sum {
        Ref<Group> given, mixed;
        DropTargets::Target* hole = nullptr;
    };

    coloraddition();
    Ref<Group> build(const ItemSource& source) override;

    std::vector<Point> pInitialPositions;
    std::vector<Sum> pSums;                 // in the order of the operations; a ball answers the sum of its own number
    std::vector<Ref<Group>> pTrashObjects;  // every ball of the round
    DropTargets pBoard;

private:
    void nextIteration() override;
    void checkResult() override;

    Ref<Group> createBall(Color colour, Point place);
    void clearBoard();
};

}  // namespace frostfin::paintandcolor
