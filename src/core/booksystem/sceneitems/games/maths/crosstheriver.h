// Cross the river: three lanes of leaves drift across a river, and a frog hops from lane to lane at a tap. It must land
// on a leaf that shows the result of the sum. A crossing scores and pays, and the first one ever gives the card; the
// clock ends the game.
#pragma once

#include "core/booksystem/sceneitems/games/common/cardgame.h"
#include "core/booksystem/sceneitems/games/common/countdownclock.h"
#include "core/booksystem/sceneitems/games/maths/operations.h"
#include "core/booksystem/sceneitems/games/maths/river.h"
#include "core/booksystem/sceneitems/simpletext.h"

namespace frostfin::maths {

class crosstheriver : public cardgame {
public:
    static constexpr int kPointsPerCrossing = 20, kCoinsPerCrossing = 75;

    struct Lane {
        double y;          // of the leaves' middle
        double leafScale;  // and the frog's, as it comes nearer
        int pDirection;    // +1 to the right
    };
    struct Leaf {
        Ref<Group> group;
        Ref<simpletext> pText;
        int pLane;  // from 1
        int pNumber = 0;
    };

    crosstheriver() : cardgame("maths.crosstheriver", "rana") {}
    Ref<Group> build(const ItemSource& source) override;

    /// Where the frog stands on the leaves of a lane, or on a bank.
    double frogY(int position) const;
    const Lane& lane(int number) const { return pLanes.at(number - 1); }
    const Ref<Skeleton>& frog() const { return pCharacter; }
    int laneCount() const { return static_cast<int>(pLanes.size()); }

    std::vector<Leaf> pLeaves;
    /// The lane that the frog jumps onto next: 1 while it is on the near bank, one more than the lanes on the last
    /// one, and one more again once it has crossed.
    int pCurrentLane = 1;
    std::optional<std::size_t> pRiding;  // the leaf that carries the frog
    bool pJumping = true;                // a jump, or what follows it, is under way
    int pScore = 0;
    Ref<simpletext> pStatement;
    std::unique_ptr<CountdownClock> pClock;
    double pSpeed = 6;  // units a frame
    double pReach = 130;

private:
    void readRiver();
    void customStartGame() override;
    void nextIteration() override;
    void openCrossing();
    void dealLeaves();
    void showNumbersOf(int lane);
    int numberFor(int lane);
    void changeOperation();
    void resetFrog();
    void setFrogScale(int position);

    void driftLeaves();
    void frogJump();
    void land();
    void arrive();
    void wrongJump(std::optional<std::size_t> leaf);
    void timeOut();

    std::vector<Lane> pLanes;
    double pHomeX = 0, pHomeY = 0, pFarBankY = 0, pFeet = 0, pFrogScale = 1;
    double pWrapLeft = -70, pWrapRight = 1443;
    Ref<Group> pLeavesGroup;
    Ref<Skeleton> pChest;
    Ref<Group> pStatementBoard;
    OperationGenerator pGenerator;
    SolutionRamp pRamp;
    int pSolution = 0;
    Handle pJump;  // the next step of the jump under way
};

}  // namespace frostfin::maths
