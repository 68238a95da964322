// The slingshot: the child shoots a snowball at a construction of blocks until all its treasure chests are knocked out.
// There is no way to lose. Levels are picked in an overlay, and one of them hides the reward card among its targets.
#pragma once

#include "core/booksystem/sceneitems/games/arcade/slingshotscenery.h"
#include "core/booksystem/sceneitems/games/common/cardgame.h"
#include "engine/physics/physics.h"

namespace frostfin::arcade {

class slingshot : public cardgame {
public:
    static constexpr int kLevels = 15, kCardLevel = 3;
    static constexpr char kCard[] = "koala";

    enum class State { init, shooting, shoot, crashing, restarting, mustPause, paused, gameFinished };

    slingshot() : cardgame("arcade.angrybirds", kCard) {}
    Ref<Group> build(const ItemSource& source) override;

    /// Sets a level up. Only the chooser starts one, so the base's nextIteration() does nothing.
    void startLevel(int level);
    static bool holdsCard(int level);
    /// The best level won, from the progress store: 0 to kLevels, whatever a damaged save holds.
    static int savedLevel();

    State pState = State::init;
    int pScore = 0;
    double pTargetPosition = 0;
    Ref<SlingshotScenery> pScenery;
    Ref<Image> pBullet, pRestartButton;
    Ref<Group> pConstruction;               // the level's blocks and targets
    std::vector<Ref<Group>> pEnemiesItems;  // the targets still standing

private:
    struct ItemSound {
        Ref<DisplayObject> item;
        std::string id;
        int channel = 0;  // on which it played last
    };

    void buildSlingshot(const XmlNode& bullet, const XmlNode& rubbers);
    Ref<DisplayObject> newRubber(const XmlNode& rubbers, const std::string& side);
    void buildRestartButton(const XmlNode& element);

    void customStartGame() override;
    void nextIteration() override {}
    void restartLevel();
    void chooseLevel();
    void clearLevel();
    void addItem(const XmlNode& element);
    Ref<Group> newChest();
    Ref<Group> newCard();

    void resetBullet();
    bool onTouchBullet(const Touch& touch);
    void updateBullet(Point pull);
    void launch(Point pull);
    void updateRubbers();
    void step();
    void restartIn(Millis time);

    void onBulletCollision(const Impact& impact);
    void onGlobalCollision(const Impact& impact);
    void playItemSound(const Ref<DisplayObject>& item);
    void checkEnemyOutOfBounds();
    void knockOut(Ref<Group> enemy);
    void destroyEnemy(const Ref<Group>& enemy);
    void openChest(const Ref<Group>& chest);
    void takeCard();
    void checkGameEnd();

    int pMaxLevel = 0;  // the best level won
    Ref<Body> pBulletBody;
    Point pRest;
    Ref<DisplayObject> pBackRubber, pFrontRubber;
    std::vector<ItemSound> pItemSounds;
};

}  // namespace frostfin::arcade
