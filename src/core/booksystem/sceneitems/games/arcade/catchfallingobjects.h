// Fruit falls through a grid of pegs, and the child catches it in a basket before the clock runs out.
// Each level's goal of points adds a minute, more pegs and more gravity. The card falls from level 2 on.
#pragma once

#include "core/booksystem/sceneitems/games/arcade/catchgame.h"
#include "core/booksystem/sceneitems/progressbar.h"
#include "core/booksystem/scenelayer.h"

namespace frostfin::arcade {

class catchfallingobjects : public catchgame {
public:
    struct Score {
        scenelayer layer;
        int pTotalScore = 0;
        int pCurrentScore = 0, pGoalScore = 1;  // of this level
        Ref<simpletext> pTotalScoreLabel, pCurrentScoreLabel;
        Ref<progressbar> pProgressBar;
    };

    catchfallingobjects() : catchgame("arcade.catchfallingobjects", "alce") {}
    Ref<Group> build(const ItemSource& source) override;

    Score pScore;
    bool pAnimating = true;  // between two levels: the basket, the points and the clock are frozen

private:
    struct Grid {
        int rows, columns;
        int left, top, cellwidth, cellheight;
    };

    void readGrid(const XmlNode& obstacles);
    void buildScore();

    void customStartGame() override;
    void nextIteration() override {}
    void clearLevel();
    void showTimeBonus();
    void nextIteration_good();
    void buildPegs();
    void buildPeg(int row, int column);

    void createBall();
    void onBallInBucket(const Ref<DisplayObject>& object) override;
    double tiltGain() const override { return pAnimating ? 0 : kTiltGain; }
    bool followsFinger() const override { return !pAnimating; }
    void moveCard();
    void takeCard();

    void resetScore();
    void addPoints(int points);
    void updateScoreDisplay();
    void colorClock();
    void updateTime();

    Grid pGrid{};
    std::vector<XmlNode> pPegKinds, pBallKinds;
    Ref<Group> pConstructionItems;
    Ref<simpletext> pLevelText, pTimeBonusText;
    Handle pBallCreatorTimer;
};

}  // namespace frostfin::arcade
