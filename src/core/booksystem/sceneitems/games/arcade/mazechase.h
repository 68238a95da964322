// The maze chase: the child steers a jaguar through the forest with a joystick, to reach the young palms before
// the excavators do. Levels follow each other until the fourth catch; the card lies among the trees.
#pragma once

#include "core/booksystem/sceneitems/games/arcade/mazechaseenemy.h"
#include "core/booksystem/sceneitems/games/common/cardgame.h"
#include "core/booksystem/sceneitems/games/common/scoreboard.h"

namespace frostfin::arcade {

class mazechase : public cardgame {
public:
    enum class Mover { player, excavator };
    /// A tree, or the card.
    struct Target {
        int pId;
        chase::Cell pPosition;
        Ref<DisplayObject> object;
    };
    struct Player {
        Ref<Image> image;
        chase::Cell pPosition;
        Point pDirection;  // the joystick's push
        chase::Way pLastIntention = chase::Way::stopped;
        bool pActive = false, pInmortal = false;
    };

    mazechase() : cardgame("arcade.pacman", "jaguar") {}
    Ref<Group> build(const ItemSource& source) override;
    void pause() override;

    // For the excavators.
    Ref<Image> newPiece(const Ref<Group>& parent, const std::string& file, Size size, Point place = {}) const;
    /// Null once it has left the board.
    const Target* getTreeById(int id) const;
    chase::Cell getPlayerPosition() const { return pPlayer.pPosition; }
    void checkTreeCollision(chase::Cell cell, Mover mover);

    /// As the page's scene writes it, the same rows from which its background is drawn.
    chase::Board pBoard;
    Ref<Group> pBoardRepresentation, pControls;
    Player pPlayer;
    std::vector<Target> pTrees;
    std::vector<Ref<chase::enemy>> pEnemies;
    Counter pSavedTrees, pNotSavedTrees;
    int pLivesLeft = 0;

private:
    void buildBoard();
    void buildScore();
    void buildLives();
    void buildControls();

    void customStartGame() override;
    void nextIteration() override;
    void nextLevel();
    void nextLevel2();
    void plantTrees();
    void resetPlayer();
    void restartLevel();
    void endGame();
    void killEnemies();
    void showBanner(const std::string& text, double fontSize, Callback then);
    void blink(const Ref<DisplayObject>& object, Callback then);

    void touchControls(const Touch& touch);
    void pressControls(const Touch& touch);
    void moveControls(Point finger);
    void releaseControls();

    void update();
    void step(chase::Way way);
    void catchTree(const Target& target, Mover mover);
    void takeCard();
    void playerCollision();

    struct Finger {
        int id;
        chase::Gesture gesture;
    };
    std::optional<Finger> pFinger;
    Ref<Image> pJoystick;
    std::vector<Ref<Image>> pLivesRepresentation;
    Ref<Group> pBanner;
    bool pPlayerMoving = false;
    int pSteps = 0;
};

}  // namespace frostfin::arcade
