// What the two catching games share: a catcher that slides along the bottom by tilt or drag, things that fall
// towards it, and a clock that runs down. They work in canvas coordinates, so their item sits at (0, 0).
#pragma once

#include "core/booksystem/sceneitems/games/common/cardgame.h"
#include "core/booksystem/sceneitems/games/common/drag.h"
#include "core/booksystem/sceneitems/games/common/scoreboard.h"
#include "engine/physics/physics.h"

namespace frostfin::arcade {

class catchgame : public cardgame {
public:
    struct Ball : Group {
        int pPoints = 0;        // 0 for junk
        bool pHasHurt = false;  // junk hurts the catcher at its first meeting only
    };

    using cardgame::cardgame;

    Ref<DisplayObject> pBucket;
    Ref<Group> pFalling;  // whatever in it reaches the floor is removed
    Ref<simpletext> pTimeText;
    int pTime = 0;  // seconds left

protected:
    static constexpr double kTiltGain = 10;  // units a reading, at 1 g
    static constexpr double kDropHeight = -100;
    static double dropHeight();
    static constexpr int kLastSeconds = 10;

    virtual void onBallInBucket(const Ref<DisplayObject>& object) = 0;
    virtual double tiltGain() const = 0;
    /// Whether a finger that holds the catcher can move it now.
    virtual bool followsFinger() const = 0;

    /// Builds the floor, and the boxes of pBucket, which starts in the middle of the field.
    void buildField(double width, const std::optional<XmlNode>& bucketFront = {});
    /// Starts what runs through a whole play: the tilt and the clearing of the floor.
    void startField();

    /// Above the screen, at a random x, and still without a body.
    Ref<Ball> newBall(int fromX, int toX);
    /// Gives the ball the picture of a `ball` element, and a body to match.
    Ref<Body> dressBall(const Ref<Ball>& ball, const XmlNode& element, double density);
    /// Face down above the screen, at this x.
    void dropCard(const Ref<Group>& parent, double x);

    /// Takes a second off the clock. Returns whether that was its last.
    bool countDown();
    /// Closes input; the caller opens the popup.
    void stopPlay();

private:
    /// Keeps its place relative to the catcher.
    struct Follower {
        Ref<DisplayObject> object;
        Point offset;
    };

    void buildBox(const XmlNode& element);
    void makeBucketDraggable();
    void moveBucket(double x);
    void steerTo(double x);
    void clearFloor();

    std::vector<Follower> pBucketPhysics;
    Ref<Drag> pDrag;
    double pMinX = 0, pMaxX = 0, pOriginalX = 0;
};

}  // namespace frostfin::arcade
