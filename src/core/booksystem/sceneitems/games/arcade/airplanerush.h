// The underwater runner: two buttons steer a turtle up and down, to collect coins and dodge the litter that
// drifts by ever faster. Its card comes at level 2. The origin of all its places is the middle of the canvas.
#pragma once

#include "core/booksystem/sceneitems/games/common/cardgame.h"
#include "engine/particles/emitter.h"

namespace frostfin::arcade {

class airplanerush : public cardgame {
public:
    static constexpr int pTotalLives = 15;

    /// A gentle rise and fall.
    struct Wave {
        double pAngle = 0, pAmplitude = 7, pWaveSpeed = 7;
        /// The offset one frame on.
        double next() { return polar(pAmplitude, pAngle = std::fmod(pAngle + pWaveSpeed, 360)).y; }
    };
    /// A coin or an obstacle.
    struct Drifter {
        Ref<Image> image;
        double pOriginalY = 0;
        Wave wave;
        double pSpeed = 1;  // its share of the scroll speed
        double pRotationSpeed = 0;
        std::string pType;
    };
    struct Turtle {
        Ref<Skeleton> skeleton;
        int pDirection = 0;  // -1 is up
        double pRealY = 0, pOriginalY = 0;
        Wave wave;
        Ref<Emitter> propulsion, movement;
    };

    airplanerush() : cardgame("arcade.airplanerush", "tortuga") {}
    Ref<Group> build(const ItemSource& source) override;

    Turtle pPlane;
    Ref<Image> pUpButton, pDownButton;
    std::vector<Drifter> pGems, pObjects;
    double pSpeed = 0, pDesiredSpeed = 0;  // units a frame
    int pLives = pTotalLives;
    int pScore = 0;

private:
    /// A copy of a seabed layer, or a fish: it passes, and comes round again.
    struct Backdrop {
        Ref<DisplayObject> object;
        double pDepth = 1;  // its share of the scroll speed
        double pWidth = 0;
    };

    void buildSeabed();
    Ref<Group> newLayerCopy(const XmlNode& layer, int copy);
    void buildFishes();
    void buildTurtle();
    Ref<Image> newSteeringButton(const std::string& tag, int direction);

    void customStartGame() override;
    void nextIteration() override;
    void nextLevel();
    void createGems();
    void createObject();
    void createCard();

    void onTouchButton(const Touch& touch, int direction);
    void steer(int direction);

    void onEnterFrame();
    void moveBackdrop();
    void moveTurtle();
    /// Returns whether it is still in sight.
    bool drift(Drifter& drifter) const;
    void moveGems();
    void moveObjects();
    void moveCard();
    void collision(const Drifter& obstacle);
    void endRun();

    std::vector<Backdrop> pScenario, pFishes;
    std::vector<XmlNode> pObjectKinds;
    Sound pHitSound;
    int pMaxObjectCreationTime = 0;
    bool pIsOver = false;  // unlike closed input, this also stops the sea
};

}  // namespace frostfin::arcade
