// Air hockey: the child drags the right pusher and plays the puck against the computer's on the left.
// The game runs by points, not by rounds. A lost match starts again; a won one completes the game.
#pragma once

#include <deque>

#include "core/booksystem/sceneitems/games/common/drag.h"
#include "core/booksystem/sceneitems/games/common/scoreboard.h"
#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "engine/physics/physics.h"

namespace frostfin::arcade {

class airhockey : public gameabstract {
public:
    struct Disc {
        Ref<Image> image;
        Ref<Body> body;
        Point home;
        bool pPaused = false;  // a pusher that has just hit the puck
    };

    /// The rink, in the game's coordinates, as the page gives it.
    struct Table {
        Rect leftGoal, rightGoal, topWall, bottomWall;
        double childsHalf = 0;  // the child's pusher stays right of this

        /// The centre line, halfway between the goals.
        double middle() const { return (leftGoal.right + rightGoal.left) / 2; }
        /// Halfway between the side walls.
        double across() const { return (topWall.bottom + bottomWall.top) / 2; }
    };

    airhockey() : gameabstract("arcade.airhockey") {}
    Ref<Group> build(const ItemSource& source) override;

    Table pTable;
    Disc pComputerPusher, pUserPusher, pPuck;
    Counter pComputerScore, pUserScore;
    bool pActive = false;  // a point is in play
    Ref<Group> pDefeatScreen;

private:
    enum class Side { child, computer };
    struct Brain {
        enum class Status { idle, mustReact, reacting, firstResponse, shoot, shooting, goBack, goingBack };
        Status status = Status::idle;
        int minReactionTime = 0, maxReactionTime = 0;
        int minforce = 0, maxforce = 0;
        double serveforce = 0, speed = 0;
        Handle pTimer;
    };
    struct Sample {
        Millis time;
        Point position;
    };

    void buildTable();
    void buildPushers();
    void buildRival();
    Disc newDisc(const std::string& tag, BodyOptions body, std::optional<double> radius = {});
    Counter newScore(const XmlNode& element);
    void buildDefeatScreen();

    void customStartGame() override;
    void placeOnScreen();
    void nextIteration() override {}
    void resetScore();
    void nextPoint(std::optional<Side> scorer);
    void resetGame(std::optional<Side> scorer);
    void scoreGoal(Side scorer);
    void endMatch(Side winner);
    void cheer(Side scorer);

    void step();
    void think();
    void resetComputerTimer() { pBrain.pTimer.cancel(); }
    void trackPuck();
    void lunge();
    void moveComputer(TweenTo move, Brain::Status during, Brain::Status afterwards);

    void addVelocityPoint();
    double getVelocity() const;
    void onPuckCollision();
    void onComputerCollision();
    void strike(Disc& pusher, double force);

    Ref<Skeleton> pRival;  // the computer's animal; pCharacter is the child's
    Ref<sceneitemabstract> pRivalItem;
    Brain pBrain;
    int pScoreToWin = 5;
    Ref<Drag> pDrag;
    std::deque<Sample> pSamples;
};

}  // namespace frostfin::arcade
