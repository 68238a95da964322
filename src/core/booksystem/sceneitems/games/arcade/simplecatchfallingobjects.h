// A cat on a skateboard eats the fish that fall for ninety seconds, and dodges the junk among them.
// Its card falls with them, again and again until it is caught.
#pragma once

#include "core/booksystem/sceneitems/games/arcade/catchgame.h"

namespace frostfin::arcade {

class simplecatchfallingobjects : public catchgame {
public:
    simplecatchfallingobjects() : catchgame("arcade.simplecatchfallingobjects", "gato") {}
    Ref<Group> build(const ItemSource& source) override;

    int pScore = 0;
    bool pSuffering = false;  // junk has just hit the cat

private:
    void buildClock(const XmlNode& element);

    void customStartGame() override;
    void nextIteration() override;
    void updateTime();

    void createBall();
    void createCard();
    Ref<Body> dressFish(const Ref<Ball>& ball, double density);

    void onBallInBucket(const Ref<DisplayObject>& object) override;
    void eat(const Ref<Ball>& fish);
    void suffer();
    void takeCard();
    void animateCard();
    double tiltGain() const override { return pSuffering ? kTiltGain / 5 : kTiltGain; }
    bool followsFinger() const override { return !pSuffering; }

    Ref<Skeleton> pCat;
    std::vector<XmlNode> pJunkKinds;
    int pProbFish = 20;  // of 100; it grows with every piece of junk
    Handle pWatchTimer, pBallCreatorTimer;
};

}  // namespace frostfin::arcade
