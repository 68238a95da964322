/*
 * Runs a match as a chain of points in a physics world without gravity. resetGame() sends the puck
 * to its serve spot and only then sets pActive; a contact with a goal leads to scoreGoal(), which
 * clears it and goes on to nextPoint() after a pause, or to endMatch(). While pActive is set,
 * step() runs the computer's player, a state machine in think(), and the child may drag the other
 * pusher. Both pushers hit the puck through strike(), with a force taken from the finger's recent
 * speed or from the puzzle's numbers.
 */
#include "core/booksystem/sceneitems/games/arcade/airhockey.h"

#include "core/booksystem/itembuilder.h"
#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/sceneitems/games/common/bodies.h"
#include "core/booksystem/sceneitems/games/common/draws.h"
#include "core/booksystem/sceneitems/games/common/effects.h"
#include "core/booksystem/soundmanager.h"
#include "core/libs/canvas.h"
#include "core/libs/instructions/drag.h"
#include "engine/display/shapes.h"

namespace frostfin::arcade {
namespace {

const ItemRegistration<airhockey> registration("arcade.airhockey");

// A puck outside this while a point is played counts as lost, and step() starts a new point.
constexpr Rect kPuckLimits{-200, -100, 1500, 1060};
constexpr double kPusherRadius = 70;

constexpr double kThreatSpeed = -200;  // the computer covers a puck that comes faster than this
constexpr double kTrackingLimit = 350, kLungeRange = 500;
constexpr double kLungeSpeed = 1.5;  // units a millisecond
constexpr double kStillSpeed = 10;

constexpr std::size_t kSamples = 10;
constexpr Millis kSampleAge = 200ms;
constexpr double kForcePerFingerSpeed = 10;

constexpr Millis kHitPause = 100ms, kGoalPause = 2000ms, kDefeatPause = 3000ms;

double approach(double from, double to, double step) {
    // Does not overshoot: from 100 with a step of 8, a target of 130 gives 108 and one of 103
    // gives 103. The step must not be negative, as clamp needs ordered bounds.
    return from + std::clamp(to - from, -step, step);
}

Rect rectOf(const XmlNode& element) {
    return Rect::at({element.requiredNumber("left"), element.requiredNumber("top")},
                    {element.requiredNumber("width"), element.requiredNumber("height")});
}

// The skeleton plays it once, and idles again.
void playOnce(const Ref<Skeleton>& animal, const std::string& animation) {
    if (!animal) return;
    animal->setAnimation(0, animation, false);
    animal->addAnimation(0, "idle", true);
}

}  // namespace

Ref<Group> airhockey::build(const ItemSource& source) {
    beforeBuild(source);
    physics().start();
    physics().setGravity({0, 0});
    buildTable();
    buildPushers();
    buildRival();
    // A bullet body is checked along its whole path, so a fast puck does not slip through a wall
    // between two steps. It may not sleep, or it could miss a pusher that is moved against it.
    pPuck = newDisc("puck", {.friction = 0, .bounce = 0.5, .isBullet = true, .isSleepingAllowed = false});
    pComputerScore = newScore(pItemXML.required("computerscore"));
    pUserScore = newScore(pItemXML.required("userscore"));

    const Point home = pUserPusher.home;
    pInstructions = make<instructions::drag>(pGameGroup, instructions::DragPath{home, home - Point{200, 0}});
    pInstructions->startAnimation();
    buildDefeatScreen();
    return pDisplayGroup;
}

void airhockey::buildTable() {
    const XmlNode table = pItemXML.required("table");
    pTable = {.leftGoal = rectOf(table.required("leftgoal")),
              .rightGoal = rectOf(table.required("rightgoal")),
              .topWall = rectOf(table.required("topwall")),
              .bottomWall = rectOf(table.required("bottomwall")),
              .childsHalf = table.requiredNumber("childshalf")};
    newWall(pGameGroup, pTable.topWall);
    newWall(pGameGroup, pTable.bottomWall);
    // A goal scores for the side opposite its own: the left one is the computer's, so a puck there
    // is the child's point.
    newWall(pGameGroup, pTable.leftGoal)->onContact([this] { scoreGoal(Side::child); });
    newWall(pGameGroup, pTable.rightGoal)->onContact([this] { scoreGoal(Side::computer); });
}

void airhockey::buildPushers() {
    pComputerPusher = newDisc("computerpusher", {.type = BodyType::fixed}, kPusherRadius);
    pComputerPusher.body->onContact([this] { onComputerCollision(); });
    pUserPusher = newDisc("userpusher", {.type = BodyType::fixed}, kPusherRadius);
    pUserPusher.body->onContact([this] { onPuckCollision(); });

    pDrag = makeDraggable(pUserPusher.image, {.isOpen = [this] { return pActive; },
                                              .comesToFront = false,
                                              .constrain =
                                                  [this](Point place) {
                                                      // Only x is limited: with childsHalf at 700, a drag
                                                      // to 650, 300 ends at 700, 300.
                                                      return Point{std::max(place.x, pTable.childsHalf), place.y};
                                                  },
                                              .onLift = [this] { pSamples.clear(), addVelocityPoint(); },
                                              .onMove = [this] { addVelocityPoint(); },
                                              .onDrop = [this] { pSamples.clear(); }});
}

// The base builds the child's animal from "character"; the computer's stands by the other goal.
void airhockey::buildRival() {
    const auto element = pItemXML.child("computercharacter");
    if (!element) return;
    const BuiltItem built = newObjectFromXML(*element, pResourcePath, pGameGroup);
    pRivalItem = built.item;
    if (built) pRival = built.object.as<Skeleton>();
}

airhockey::Disc airhockey::newDisc(const std::string& tag, BodyOptions body, std::optional<double> radius) {
    const Ref<Image> image = newPicture(pItemXML.required(tag));
    body.shape = CircleShape{radius.value_or(image->width() / 2)};
    return {image, physics().addBody(image, body), image->position()};
}

Counter airhockey::newScore(const XmlNode& element) {
    const Ref<Text> text = newText(pGameGroup, {.text = "0",
                                                .x = element.requiredNumber("left"),
                                                .font = element.requiredAttribute("font"),
                                                .fontSize = element.requiredNumber("fontsize"),
                                                .color = hex2rgb(element.requiredAttribute("color"))});
    text->anchorY = 0;
    return {text};
}

void airhockey::buildDefeatScreen() {
    pDefeatScreen = newGroup(pDisplayGroup);
    newRect(pDefeatScreen, Rect::around({}, {1532, 960}), kBlack.withAlpha(0.8));
    const Ref<Group> text = newPlacedItem<simpletext>(pDefeatScreen, pItemXML.required("defeattext"))->pDisplayGroup;
    newPicture(pItemXML.required("computerpusher"), pDefeatScreen)
        ->setPosition(text->position() - Point{text->width() / 2 + 100, 0});
    pDefeatScreen->isVisible = false;
}

void airhockey::customStartGame() {
    if (pXMLPuzzles.empty()) throw XmlError("air hockey needs a puzzle");
    const XmlNode& puzzle = pXMLPuzzles.front();
    pBrain = {.minReactionTime = puzzle.requiredInteger("minReactionTime"),
              .maxReactionTime = puzzle.requiredInteger("maxReactionTime"),
              .minforce = puzzle.requiredInteger("minforce"),
              .maxforce = puzzle.requiredInteger("maxforce"),
              .serveforce = puzzle.requiredNumber("serveforce"),
              .speed = puzzle.requiredNumber("speed")};
    pScoreToWin = puzzle.requiredInteger("scoretowin");
    pDefeatScreen->isVisible = false;
    placeOnScreen();
    pComputerPusher.pPaused = pUserPusher.pPaused = false;
    resetScore();
    nextPoint({});
    everyFrame([this] { step(); });
}

// The page may set the game down at a scale of its own, and is placed only after the build. What keeps to the
// screen's edge, or covers it, is placed now.
void airhockey::placeOnScreen() {
    // Leads from the game's coordinates to the page's; its inverse brings the screen's edge back
    // into the game. At half scale with no offset, a canvas top of 0 and a margin of 40 give a y
    // of 80.
    const Transform toPage = pDisplayGroup->toParent() * pGameGroup->toParent();
    for (const auto& [score, tag] : {std::pair{&pComputerScore, "computerscore"}, {&pUserScore, "userscore"}}) {
        const double margin = pItemXML.required(tag).requiredNumber("fromdevicetop");
        score->label->y = toPage.inverse()(Point{0, visibleCanvas().top + margin}).y;
    }
    // The inverse scale cancels the page's: 0.8 is met with 1.25. A scale of zero has no inverse
    // and is left out.
    if (pDisplayGroup->xScale != 0 && pDisplayGroup->yScale != 0)
        pDefeatScreen->xScale = 1 / pDisplayGroup->xScale, pDefeatScreen->yScale = 1 / pDisplayGroup->yScale;
}

void airhockey::resetScore() {
    pComputerScore.set(0);
    pUserScore.set(0);
}

void airhockey::nextPoint(std::optional<Side> scorer) {
    playSound("whistle");
    resetGame(scorer);
}

void airhockey::resetGame(std::optional<Side> scorer) {
    // Cleared first, so that drags, goals and the computer stay off until serve() sets it again.
    pActive = false;
    for (const Disc* pusher : {&pComputerPusher, &pUserPusher})
        tween(pusher->image, {.x = pusher->home.x, .y = pusher->home.y, .easing = easing::outQuad});

    // Whoever lost the point serves.
    Point spot = pPuck.home;
    // Mirrors the spot about the centre line: with the middle at 650, a home at x 900 becomes 400.
    // The y varies by up to 200 either way.
    if (scorer == Side::child) spot = {2 * pTable.middle() - spot.x, spot.y + randomAbove(-200, 200)};
    // Out of the world on its way, or the pushers would send it off before the point has begun.
    pPuck.body->setActive(false);
    const auto serve = [this] {
        pPuck.body->setActive(true);
        // The body could still hold its speed from before the goal.
        pPuck.body->setVelocity({});
        pActive = pPuck.image->isVisible = true;
    };
    tween(pPuck.image, {.x = spot.x, .y = spot.y, .easing = easing::outQuad, .onComplete = serve});
    pBrain.status = Brain::Status::mustReact;
}

void airhockey::scoreGoal(Side scorer) {
    if (!pActive) return;  // the puck is on its way to the next serve
    pActive = pPuck.image->isVisible = false;
    playSound(scorer == Side::child ? "goal" : "losegame");

    Counter& score = scorer == Side::child ? pUserScore : pComputerScore;
    score.addOne();
    popIn(*this, score.label, 0.2);
    cheer(scorer);

    if (score.count < pScoreToWin)
        after(kGoalPause, [this, scorer] { nextPoint(scorer); });
    else
        endMatch(scorer);
}

void airhockey::endMatch(Side winner) {
    closeInput();
    pDrag->release();
    // The result waits 2 s after the goal; a defeat then shows its screen for 3 s before the match
    // starts over.
    after(kGoalPause, [this, winner] {
        if (winner == Side::child) return dispatchCompleted();
        pDefeatScreen->isVisible = true;
        gSoundManager->directPlayVoiceOff("gamebetter.mp3");
        after(kDefeatPause, [this] { startGame(); });
    });
}

void airhockey::cheer(Side scorer) {
    playOnce(pCharacter, scorer == Side::child ? "ok" : "wrong");
    playOnce(pRival, scorer == Side::computer ? "ok" : "wrong");
}

void airhockey::step() {
    if (!pActive) return;
    think();
    if (kPuckLimits.contains(pPuck.image->position())) return;
    logLine("Force reset due a physics engine error");
    // No counter changes. Passing the child as scorer only puts the next serve on the computer's
    // side.
    nextPoint(Side::child);
}

void airhockey::think() {
    using enum Brain::Status;
    const Point home = pComputerPusher.home;
    // The cycle is mustReact, reacting, firstResponse, shoot, shooting, goBack, goingBack and
    // mustReact again. In reacting, shooting and goingBack nothing is done here: the end of a
    // timer or a tween moves them on.
    switch (pBrain.status) {
        case mustReact:
            pBrain.status = reacting;
            pBrain.pTimer = after(Millis(randomAbove(pBrain.minReactionTime, pBrain.maxReactionTime)),
                                  [this] { pBrain.status = firstResponse; });
            break;
        case firstResponse: trackPuck(); break;
        case shoot: lunge(); break;
        case goBack: moveComputer({.x = home.x, .y = home.y}, goingBack, mustReact); break;
        default: break;
    }
}

void airhockey::trackPuck() {
    Image& pusher = *pComputerPusher.image;
    const Point puck = pPuck.image->position(), velocity = pPuck.body->velocity();
    if (distance(pusher.position(), puck) < kLungeRange && puck.x < kLungeRange) pBrain.status = Brain::Status::shoot;
    if (velocity.x < kThreatSpeed) pusher.y = approach(pusher.y, puck.y, pBrain.speed);
    // Sideways the pusher moves at a third of the speed: a speed of 6 gives up to 6 up or down and
    // 2 across in a frame.
    if (velocity.x < 0) pusher.x = std::min(approach(pusher.x, puck.x, pBrain.speed / 3), kTrackingLimit);
}

// Aims at where the puck will be when the pusher gets there.
void airhockey::lunge() {
    using enum Brain::Status;
    const Point pusher = pComputerPusher.image->position(), puck = pPuck.image->position();
    // A puck 300 units away takes 200 ms to reach; if it moves at -400, 100 a second, the target
    // lies 80 further left and 20 further down.
    const Millis time(distance(pusher, puck) / kLungeSpeed);
    const Point target = puck + pPuck.body->velocity() * (time / 1s);
    // A puck that will be behind the pusher is not chased, as a hit from its right would send it
    // towards the computer's own goal.
    if (pusher.x < target.x)
        moveComputer({.x = target.x, .y = target.y, .time = time, .delay = 1ms}, shooting, goBack);
    else
        pBrain.status = goBack;
}

void airhockey::moveComputer(TweenTo move, Brain::Status during, Brain::Status afterwards) {
    pBrain.status = during;
    cancelTweens(pComputerPusher.image);
    move.onComplete = [this, afterwards] { pBrain.status = afterwards; };
    tween(pComputerPusher.image, std::move(move));
}

void airhockey::addVelocityPoint() {
    pSamples.push_back({now(), pUserPusher.image->position()});
    if (pSamples.size() > kSamples) pSamples.pop_front();
    // The lift gives the first sample, so the instructions go at the first move after it; the
    // exchange empties the pointer, and they are hidden once.
    if (pSamples.size() > 1 && pInstructions) std::exchange(pInstructions, {})->hide();
}

// Adds up the speeds of the recent stretches rather than averaging them: 15 units in 10 ms and 10
// units in 10 ms give 1.5 + 1 = 2.5. Two samples of the same instant are skipped, as they would
// divide by zero; a finger at rest for 200 ms gives 0.
double airhockey::getVelocity() const {
    double sum = 0;
    for (std::size_t i = 1; i < pSamples.size(); ++i) {
        const Sample &earlier = pSamples[i - 1], &later = pSamples[i];
        if (now() - later.time < kSampleAge && later.time > earlier.time)
            sum += distance(earlier.position, later.position) / (later.time - earlier.time).count();
    }
    return sum;
}

void airhockey::onPuckCollision() {
    // One touch can report several contacts; for 100 ms after a hit they are ignored.
    if (pUserPusher.pPaused) return;
    strike(pUserPusher, kForcePerFingerSpeed * getVelocity());
    pBrain.status = Brain::Status::mustReact;
}

void airhockey::onComputerCollision() {
    if (pComputerPusher.pPaused) return;
    // A puck that hardly moves sideways is taken as a serve and hit with a fixed force instead of
    // a drawn one.
    const bool isServe = std::abs(pPuck.body->velocity().x) < kStillSpeed;
    strike(pComputerPusher, isServe ? pBrain.serveforce : randomAbove(pBrain.minforce, pBrain.maxforce));
}

void airhockey::strike(Disc& pusher, double force) {
    playSound("shoot");
    // Pushes along the line between the centres: a puck 60 left of the pusher and 80 above it gets
    // the direction -0.6, -0.8, so a force of 25 becomes -15, -20.
    pPuck.body->applyForce((pPuck.image->position() - pusher.image->position()).normalized() * force);
    pusher.pPaused = true;
    // The timer holds a reference, so the disc has to be a member of the game and not a passing
    // copy.
    after(kHitPause, [&pusher] { pusher.pPaused = false; });
}

}  // namespace frostfin::arcade
