// The panda's bath: the child drags four tools onto it, one stage after the other. A shower wets it, a sponge
// scrubs off the mud and raises foam (and soap bubbles), a second shower rinses the foam away, and a hair dryer,
// held by the panda until the fur is dry, finishes the bath. Each stage pays coins and bursts stars at its tool.
#pragma once

#include <memory>

#include "core/booksystem/scenelayer.h"
#include "core/libs/instructions/drag.h"
#include "engine/particles/emitter.h"
#include "engine/skeleton/skeleton.h"
#include "specialgames/bathtime/bubblegenerator.h"
#include "specialgames/specialgame.h"

namespace frostfin {

class bathtime : public SpecialGame {
public:
    enum class Stage { START, SHOWER1, TOSPONGE, SPONGE, TOSHOWER2, SHOWER2, TOTOWEL, TOTOWEL2, TOWEL, FINISH };
    enum class Kind { shower, sponge, dryer };

    struct Tool {
        Kind kind = Kind::shower;
        Ref<Group> group;
        Ref<Group> face;           // what is seen of it: the head of a shower
        Ref<Group> pEmitterGroup;  // the spray or the air, which moves with the tool
        Ref<Emitter> pEmitter;
        Ref<Drag> drag;
        bool isActive = false;           // the per-frame step works on it; from its first grab on
        bool pHoseOn = false;            // a shower's hose is attached
        bool pMustFinish = false;        // the panda is clean, or dry, and the stage ends at the next frame
        std::optional<Point> pOriginal;  // its place and scale at home, once it has pulsed
        double pOriginalScale = 1;
        Point pLast;  // where it was before the latest move
    };

    /// What the earlier bath, which leads to the dress-up, does otherwise.
    struct Variant {
        bool paysCoins = true;
        bool playsMusic = true;
        Point hintTarget{600, 500};
        bool dryerRubs = false;  // dried by rubbing over the panda rather than held in a zone
    };

    // The numbers of the layout, in the canvas's units.
    static constexpr double kShowerMostX = 423;                               // the shower goes no further right
    static constexpr double kWetLeft = 200, kWetTop = 400, kWetBottom = 719;  // where the spray reaches the panda
    static constexpr double kDryLeft = 420, kDryRight = 780, kDryTop = 245, kDryBottom = 560;
    static constexpr double kWetting = 0.01, kScrubbing = 0.005, kDrying = 0.003, kRubbing = 0.05;
    static constexpr double kLongestIdleMove = 15;  // a scrub must be longer than this
    static constexpr int kCoinsPerStage = 20;

    bathtime();
    void create() override;

    Stage pStage = Stage::START;
    scenelayer pLayer{this};
    Tool pShower, pShower2, pSponge, pDryer;
    Ref<Group> pShowerMenu, pShowerMenu2;
    Ref<Group> pFirstPandaItem, pSecondPandaItem;
    Ref<Skeleton> pFirstPanda, pSecondPanda;
    Ref<Image> pHose;  // the one attached last
    std::unique_ptr<bubblegenerator> pBubbles;
    Ref<instructions::drag> pHint;
    Handle pEndTimer;
    int pCoinsPaid = 0;

    /// A slot's present alpha, as the game set it.
    static double alphaOf(const Ref<Skeleton>& panda, const std::string& slot);

protected:
    explicit bathtime(Variant variant);

    /// The earlier bath goes on to the dress-up here.
    virtual void finish();

private:
    void begin() override;
    void leave() override;

    void buildTool(Tool& tool, Kind kind, const std::string& id, const std::string& face, const std::string& emitter);
    Point placeOf(const Tool& tool) const;
    void nextState();
    void setStage(Stage stage);
    void offer(Tool& tool);
    void dragMeAnimation(Tool& tool);
    void showHint(const Tool& tool);

    void onGrab(Tool& tool);
    void onMove(Tool& tool);
    void onRelease(Tool& tool);
    void attachHose(Tool& shower);
    void scrub(double moved);
    void rub(double moved);

    void onEnterFrame();
    void rinse(Tool& shower, bool isFirst);
    void dry();
    void finishStage(Tool& tool, Stage next);
    void sendHome(Tool& tool);

    void swapPandas();
    void payStage();
    void playOnFirstPanda(const std::string& animation);
    static void setAlpha(const Ref<Skeleton>& panda, const std::string& slot, double alpha);

    Variant pVariant;
    Sound pChime;
};

}  // namespace frostfin
