// What the physics games share on the engine's one world: a body that a finger holds by a joint and flings, a
// pull-back throw with its aiming dots, walls that meet round a rectangle, gravity that follows the device's tilt,
// and a menu that gives out new blocks under the finger.
//
// The world has 30 units to the metre; gravity is in m/s² and velocities in units a second, as the games' numbers
// are. Everything is bound through the game, so it answers only while input is open and ends with the play; a finger
// that holds something is always let go, whatever happens meanwhile, so nothing is left pinned.
#pragma once

#include <array>

#include "engine/physics/physics.h"

namespace frostfin {

class gameabstract;

struct HoldRules {
    bool lockRotation = false;
    bool carried = false;  // the finger sets the body's place at every move, across whatever lies between

    double spinDamping = 1;  // a held body's spin is divided by this at every move
    std::function<void()> onLift, onLetGo;
};

/// A body that the child drags by a touch joint and lets go with the speed it has.
class HeldBody {
public:
    HeldBody(gameabstract& game, Ref<DisplayObject> object, Ref<Body> body, HoldRules rules = {});
    HeldBody(const HeldBody&) = delete;

    /// Takes a finger that came down on something else, such as the menu that made this body.
    void grab(const Touch& touch);
    /// Drops the joint and the finger, as at a goal; nothing more follows.
    void letGo();
    bool isHeld() const { return pFinger.has_value(); }
    const Ref<DisplayObject>& object() const { return pObject; }
    const Ref<Body>& body() const { return pBody; }

private:
    void follow(const Touch& touch);

    Ref<DisplayObject> pObject;
    Ref<Body> pBody;
    HoldRules pRules;
    Ref<TouchJoint> pJoint;
    std::optional<int> pFinger;
    Point pGrabOffset;
};

/// The child pulls away from where the thing should fly and lets go. The pull is the finger's way from where it came
/// down; a throw needs no moving at all (a pull of zero).
class PullThrow {
public:
    struct Rules {
        std::function<bool()> canThrow;      // besides the input gate; absent is always
        std::function<void(Point)> onAim;    // the pull so far, at every move
        std::function<void(Point)> onThrow;  // the whole pull, at the release
    };

    PullThrow(gameabstract& game, Ref<DisplayObject> ball, Rules rules);
    PullThrow(const PullThrow&) = delete;

private:
    Rules pRules;
};

/// Where the aiming dots of a pull stand: away from the pull, the first `first` from the ball and then one every
/// `pitch` for as far as the pull is long.
std::vector<Point> aimDots(Point ball, Point pull, double first, double pitch);

/// The basket games throw alike: under the same gravity, a pull sends the ball back the other way with a spin, the
/// hint drags the same way from the ball, and the aiming dots shade from the first colour to the last.
struct BasketThrow {
    static constexpr Point gravity{0, 35};
    static constexpr Point hintPull{-150, 120};
    static constexpr double speedPerPull = 6, spin = 3000;
    static constexpr double firstDot = 85, dotPitch = 35, tintPerDot = 0.2;

    /// Wakes the ball's body and sends it flying against the pull.
    static void launch(const Ref<Body>& body, Point pull);
    /// Where each aiming dot of the pull stands, and its colour.
    static std::vector<std::pair<Point, Color>> dots(Point ball, Point pull, Color first, Color last);
};

/// Four unseen fixed walls of the given thickness just outside the rectangle, meeting at its corners, so nothing
/// inside leaves it. In the parent's coordinates; `visibleArea` gives the part of the screen that the child sees.
std::array<Ref<Body>, 4> newWallsAround(const Ref<Group>& parent, const Rect& inside, double thickness = 40);
Rect visibleArea(const Ref<Group>& parent);

/// Sets the world's gravity from each tilt of the device, as the ball of a tilt maze rolls: "down" is wherever the
/// device leans. Shakes move nothing.
void followTilt(gameabstract& game, double gravity = 9.8);

/// A picture that gives out a new block under the finger that touches it, held at once by that finger.
struct BlockSource {
    Ref<DisplayObject> picture;
    /// Makes the block, with its body, in the world's group, centred on the point.
    std::function<std::pair<Ref<DisplayObject>, Ref<Body>>(Point)> make;
};
/// The blocks made so far; each is dragged with a HeldBody of the given rules.
class BlockMenu {
public:
    BlockMenu(gameabstract& game, Ref<Group> world, std::vector<BlockSource> sources, HoldRules rules = {},
              std::function<void(HeldBody&)> onMade = {});
    BlockMenu(const BlockMenu&) = delete;

    const std::vector<std::unique_ptr<HeldBody>>& blocks() const { return pBlocks; }
    /// Removes every block, as a new round does.
    void clear();

private:
    void make(const BlockSource& source, const Touch& touch);

    gameabstract& pGame;
    Ref<Group> pWorld;
    std::vector<BlockSource> pSources;
    HoldRules pRules;
    std::function<void(HeldBody&)> pOnMade;
    std::vector<std::unique_ptr<HeldBody>> pBlocks;
};

}  // namespace frostfin
