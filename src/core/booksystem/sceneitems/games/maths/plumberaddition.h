// The plumber: three numbered taps on a set of pipes. The child opens the one that shows the sum's result;
// the pipes rattle, and the right tap gives the character a shower and the child some coins.
#pragma once

#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "core/booksystem/sceneitems/games/maths/operations.h"
#include "core/libs/advancedtext.h"
#include "engine/particles/emitter.h"

namespace frostfin::maths {

class plumberaddition : public gameabstract {
public:
    plumberaddition() : gameabstract("maths.plumberaddition") {}
    Ref<Group> build(const ItemSource& source) override;

    using gameabstract::pInstructions;
    Ref<AdvancedTextObject> pStatement;
    Ref<Group> pPlumbing;
    std::vector<Ref<AdvancedTextObject>> pButtons;  // the options' numbers
    std::vector<Ref<Image>> pTaps;

private:
    Ref<Image> newPart(const Ref<Group>& parent, const std::string& name, Size size, Point position = {});
    void buildStatement();
    void buildPlumbing();
    void addOption(Point position);

    void customStartGame() override { pGenerator.clear(); }
    void nextIteration() override;

    void onTapButton(int option);
    void tapAnimation(int option);
    void shakePlumbing(Callback then);
    void tapAnimation2(int option);
    void turnTap(int option, double rotation, Callback then = {});
    void pourWater();
    void fadePuddle(double alpha);

    OperationGenerator pGenerator{RepeatRule::sameResultOfAnAddition};
    int pSolutionId = 0;  // an index of pTaps
    Point pRest;          // of pPlumbing
    Ref<Emitter> pWaterEmitter;
    Ref<Image> pPuddle;
};

}  // namespace frostfin::maths
