// Moles come up out of their holes for the eggs, and a tap on the nose sends them back down.
// The levels get faster until the last egg is gone; whoever passed the first has then completed the game.
#pragma once

#include <deque>

#include "core/booksystem/sceneitems/animation.h"
#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "core/booksystem/sceneitems/simpletext.h"
#include "core/booksystem/scenelayer.h"
#include "core/libs/tablehelper.h"

namespace frostfin::arcade {

class moles : public gameabstract {
public:
    struct Hole {
        Point place;  // of the mole that uses it
        bool pFree = true;
    };
    struct Mole {
        Ref<animation> item;
        Hole* pPosition = nullptr;
        bool pExposed = false;  // a tap counts
        Handle pTimer;
    };

    moles() : gameabstract("arcade.moles") {}
    Ref<Group> build(const ItemSource& source) override;

    std::deque<Mole> pMoles;  // callbacks refer to them, so adding one must move none
    std::vector<Ref<Image>> pLives;
    int pNumber = 0;  // the score
    Ref<simpletext> pMessage;

private:
    struct Level {
        int pMinExposedTime, pMaxExposedTime, pMinAttackTime, pMaxAttackTime;
        int pMaxMoles, molesToComplete;
    };

    void readLevels();
    const Level& level() const { return pLevels[std::min(*pLevel, getLength(pLevels)) - 1]; }

    void customStartGame() override;
    void nextIteration() override { nextLevel(); }
    void resetLives();
    void nextLevel();

    void addMole();
    void moveToFreeHole(Mole& mole);
    Hole& giveFreePosition();
    void activateMole(Mole& mole);
    void spriteEvent(Mole& mole);
    void takeEgg(Mole& mole);
    bool onMoleTouch(Mole& mole, const Touch& touch);

    void addScore();
    void removeLive();
    void endGame();
    void showMessage(const std::string& text, Millis duration = 2000ms, Millis delay = 0ms);

    std::vector<Hole> pPositions;
    std::vector<Level> pLevels;
    scenelayer pScoreLayer;
    Ref<simpletext> pScore;
    int pMolesToComplete = 0;  // the score that passes this level
};

}  // namespace frostfin::arcade
