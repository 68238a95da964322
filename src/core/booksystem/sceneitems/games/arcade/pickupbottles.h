// Pick up bottles: three spiders cross the screen on their threads, and a tap sends one diving for the bottle below.
// It ends when three bottles burn at once or no spider is left. From level 2 on the card drops among the bottles.
#pragma once

#include <array>

#include "core/booksystem/sceneitems/games/arcade/bottle.h"
#include "core/booksystem/sceneitems/games/common/cardgame.h"

namespace frostfin::arcade {

class pickupbottles : public cardgame {
public:
    struct Spot {
        Point place;
        Ref<Group> pBottle;        // a bottle, or the card
        bool justEmptied = false;  // it sits out one drop

        bool isBurning() const;
    };
    struct Spider {
        Ref<Skeleton> figure;
        Ref<DisplayObject> pNet;  // its thread, whose vertical scale is its length
        Ref<bottle> pBottle;
        double pOriginalY = 0;
        bool pActive = false, pDeath = false;
        std::array<Handle, 2> climb;  // of the figure and the thread

        void stopClimbing();
    };

    pickupbottles() : cardgame("arcade.simplecatchfallingobjects", "arana") {}
    Ref<Group> build(const ItemSource& source) override;

    std::vector<Spot> pPositions;
    std::array<Spider, 3> pSpiders;
    int pScore = 0;

private:
    std::string folder() const { return pResourcePath + "pickupbottles/"; }
    void nextIteration() override;

    void createSpiders();
    void createSpider(Spider& spider);
    void activeSpider(Spider& spider, Millis delay);
    void onTouchSpider(Spider& spider);
    void climbTo(Spider& spider, double y, Easing curve, Callback then);
    void checkSpiderTry(Spider& spider);
    void comeBack(Spider& spider, Easing curve);
    void carryOff(Spider& spider, Spot& spot);
    void grabBottle(Spider& spider, const Ref<bottle>& prize);
    void takeCard();
    void scorch(Spider& spider);

    void createBottle();
    void dropOn(Spot& spot);
    void checkEndGameByFire();
    void endGame(Millis delay = 1000ms);
    void destroyBottles();

    Ref<Image> pFrontLayer;
    Ref<Group> pEndEmitters;
};

}  // namespace frostfin::arcade
