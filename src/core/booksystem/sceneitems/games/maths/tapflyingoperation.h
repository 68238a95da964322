// Tap the flying operation: numbered objects are tossed up from below the screen,
// and the child catches one that shows the result, which is also spoken.
#pragma once

#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "core/booksystem/sceneitems/games/maths/operations.h"
#include "core/booksystem/sceneitems/simpletext.h"

namespace frostfin::maths {

class tapflyingoperation : public gameabstract {
public:
    struct FlyingObject : Group {
        Ref<simpletext> number;  // may show an expression
        int pValue = 0;
    };

    tapflyingoperation() : gameabstract("maths.tapflyingoperation") {}
    Ref<Group> build(const ItemSource& source) override;

    Ref<simpletext> pOperation;
    std::vector<Ref<FlyingObject>> pFlyingObjects;  // those still to be caught
    std::vector<Ref<FlyingObject>> pCaught;         // those that pop on their way out

private:
    void customStartGame() override;
    void nextIteration() override;

    struct Lane {
        double x;
        Ref<FlyingObject> object;  // the one in the air there
    };

    void layLanes();
    void scheduleLaunch(Millis delay);
    void createFlyingObject();
    bool isSolutionDue();
    Ref<FlyingObject> newFlyingObject(int value, const std::string& text);
    void toss(const Ref<FlyingObject>& object, double x);
    void destroyFlyingObject(const Ref<FlyingObject>& object);
    void onTouchObject(const Ref<FlyingObject>& object);
    Millis drawTime(const std::string& least, const std::string& most) const;

    Ref<Group> pStatement;  // pOperation on its picture, which no flying object may cover
    OperationGenerator pGenerator;
    DrawnOperation pSolution;
    int pProb = 0;  // grows with every launch until one carries the solution
    Handle pCreationTimer;
    std::vector<Lane> pLanes;
};

}  // namespace frostfin::maths
