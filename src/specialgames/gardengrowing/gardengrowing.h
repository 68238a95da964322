// The pig's garden: the child digs five holes, sows them, waters the seedlings and throws the vegetables
// into a wheelbarrow. Each job is a state, and between two jobs the pig cheers.
#pragma once

#include <array>

#include "core/booksystem/sceneitems/games/common/drag.h"
#include "core/libs/instructions/drag.h"
#include "core/libs/spineobject.h"
#include "engine/particles/emitter.h"
#include "specialgames/specialgame.h"

namespace frostfin {

class gardengrowing : public SpecialGame {
public:
    enum class State { INIT, SHOVING, TOSEEDS, SEEDS, TOWATER, WATER, TOPICKUP, PICKUP };

    struct Plant {
        Ref<Image> image;
        bool pAllGrownUp = false, pPlaced = false;
        Handle pull;  // its touch, while it waits to be pulled out
    };

    struct Hole {
        Ref<Image> image;  // stands on the middle of its lower edge
        Ref<Image> dot;    // marks the place until the shovel comes
        Ref<Image> mound;  // covers the seeds until the vegetable is pulled out
        double depth = 0;  // the scale that the image has or is growing to
        bool pFinished = false, pSeedsBuried = false;
        std::optional<std::string> pSeedsType;
        Ref<Skeleton> pArrow;
        Plant pPlant;
    };

    struct Shovel {
        Ref<Skeleton> figure;
        Ref<Drag> drag;
        Hole* pHole = nullptr;
    };

    struct WateringCan {
        Ref<Group> group;
        Ref<Drag> drag;
        Ref<Emitter> pEmitter;
        Ref<DisplayObject> pOverlapArea;  // where the water comes down
    };

    gardengrowing();
    void create() override;

    State pState = State::INIT;
    std::array<Hole, 5> holes;  // left to right
    Shovel pShovel;
    std::vector<Ref<Image>> pEnvelopes;
    WateringCan pCan;
    Ref<instructions::drag> pHint;

private:
    void introduce() override;
    void begin() override { nextState(); }
    void leave() override;

    void enter(State state);
    void nextState();
    void pauseBefore(State next);

    void buildHoles();
    void offerShovel();
    void onShoverDrop();
    void onShoverWork(const SpineEvent& event);
    void completeHole();

    void offerSeeds();
    void onCreateEnvelope(const std::string& vegetable, Point home, const Touch& touch);
    void onEnvelopeDrop(const Ref<Image>& copy, const std::string& vegetable, Point home);
    void sow(Hole& hole, const Ref<Image>& copy);
    void burySeeds(Hole& hole);

    void plantSeedling(Hole& hole);
    void offerCan();
    void tiltCan();
    void putCanBack(Callback then = {});
    void onEnterFrame();
    bool isWatered(const Plant& plant) const;
    void grow(Hole& hole);

    void offerHarvest();
    void onTouchPlant(Hole& hole);
    void leavePit(Hole& hole);
    void throwIntoBarrow(const Ref<Image>& vegetable, bool isCarrot);
    void raiseStandingPlants();
    void checkEndGame();

    void buildPig();
    void keepPigInSight();
    void trotPigTo(Point place);
    void cheer(const std::string& animation);
    void showHint(Point from, Point to);
    Ref<Image> newPicture(const std::string& name, Size size, Point position);
    Ref<Skeleton> newIdleFigure(const std::string& file, Point position);

    Ref<Group> pPlayGroup;
    Ref<Skeleton> pPig;
    Handle pPigTrot;
    std::vector<Ref<DisplayObject>> destroyable;  // the tools of the job in hand
    Ref<Image> carretillafront;
    int pLanded = 0;  // vegetables in the barrow
    struct {
        Sound gameok, dig, seed, boing;
    } pSounds;
};

}  // namespace frostfin
