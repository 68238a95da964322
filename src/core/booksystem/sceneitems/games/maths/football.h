// Football: a sum stands over a row of goals, each with a number. The child drags or flicks the ball, which glides
// without friction and bounces off the edges of the screen, and the first goal that it enters is the answer.
#pragma once

#include "core/booksystem/sceneitems/games/common/physicskit.h"
#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "core/booksystem/sceneitems/games/maths/operations.h"
#include "core/booksystem/sceneitems/simpletext.h"

namespace frostfin::maths {

class football : public gameabstract {
public:
    struct Goal {
        Ref<Group> group;
        Ref<simpletext> number;
        int pId = 0;  // 1 for the goal that shows the result
    };

    football() : gameabstract("maths.football") {}
    Ref<Group> build(const ItemSource& source) override;

    Ref<Image> pBall;
    Ref<simpletext> pOperation;
    std::vector<Goal> pSolutions;
    std::array<Ref<Body>, 4> pWalls;

private:
    void customStartGame() override;
    void nextIteration() override;
    void clearGoals();
    void addGoal(const XmlNode& element, const std::string& number, int id);
    void returnHome();

    void scoreGoal(const Goal& goal);
    void afterWrongGoal();

    OperationGenerator pGenerator;
    Ref<Body> pBallBody;
    std::optional<HeldBody> pHold;
    Point pHome;
};

}  // namespace frostfin::maths
