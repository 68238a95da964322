// Save the sloth: it crawls along a branch while chainsaws fly up to cut it, and the child taps them away.
// Crossings follow each other until the third fall. The card hangs near the end of the branch.
#pragma once

#include <array>

#include "core/booksystem/sceneitems/games/common/cardgame.h"

namespace frostfin {
class Emitter;
class simpletext;
}  // namespace frostfin

namespace frostfin::arcade {

class savethesloth : public cardgame {
public:
    struct Sloth {
        Ref<Skeleton> pBack, pFront;  // behind the branch and before it

        std::array<Ref<Skeleton>, 2> parts() const { return {pBack, pFront}; }
    };
    struct CuttingPoint {
        Point place;
        std::size_t piece;  // the one to its right
    };
    struct ChainSaw {
        Ref<Skeleton> figure;
        CuttingPoint cuttingPoint;  // held until the saw is knocked down
        Ref<Emitter> pEmitter;
        Handle pTimer, pListener;
        int pAudioChannel = 0;
        bool pKnockedDown = false;

        void halt();
    };

    savethesloth() : cardgame("arcade.savethesloth", "perezoso") {}
    Ref<Group> build(const ItemSource& source) override;
    void pause() override;
    /// A touch listener for laying out the path by hand: the object touched follows the finger up and down.
    static bool onMovePathPoint(const Touch& touch);

    Sloth pSloth;
    std::vector<Ref<ChainSaw>> pChainSaws;
    int pIndex = 1;              // of the path's point that the sloth is heading for, from 1
    bool pHasClimbedIn = false;  // the last step was part of the brisk climb in from beyond the edge
    int pLives = 0, pScore = 0;

private:
    struct Branch {
        Ref<Group> piece;
        double pOriginalY;
    };

    Ref<Skeleton> newFigure(const std::string& name, double scale);
    void buildBranches();
    void buildLives();

    void nextIteration() override;
    void nextLevel();
    void restartLevel();
    void setOff(Point from);
    void startLevel();
    void showText(const std::string& text);

    void moveSloth();
    bool isClimbingIn() const;
    bool hasCrossed() const;
    void takeCardIfReached();

    void scheduleBatch(Millis delay);
    void createChainSaw();
    std::optional<CuttingPoint> findFreePosition() const;
    void launch(const CuttingPoint& point, Millis climb);
    void startCutting(ChainSaw& saw);
    void onTouchChainSaw(const Ref<ChainSaw>& saw);
    void destroyChainSaw(Ref<ChainSaw> saw);
    void destroyAllChainSaws();
    void freeHintOf(const ChainSaw& saw);

    void cut(const ChainSaw& saw);
    void fall(const Ref<DisplayObject>& object);
    void loseLife();

    std::vector<Branch> pBranches;
    std::vector<CuttingPoint> pCuttingPoints;
    std::vector<Ref<Image>> pLivesRepresentation;
    Ref<simpletext> pText;
    Ref<Skeleton> pHintCarrier;  // empty while the hint is free
    Handle pChainSawsTimer;
};

}  // namespace frostfin::arcade
