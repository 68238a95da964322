/*
 * Runs a catching game in levels against a clock. clearLevel opens each level, the first included:
 * it freezes play through pAnimating, adds time and shows the banner. Once that has faded,
 * nextIteration_good raises pLevel, builds the pegs, resets the goal and starts the chain of
 * balls. Catches arrive in onBallInBucket and go on to addPoints, which calls clearLevel when the
 * goal is met. A timer calls updateTime every second, and that ends the game at zero.
 */
#include "core/booksystem/sceneitems/games/arcade/catchfallingobjects.h"

#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/libs/localize.h"
#include "core/booksystem/sceneitems/games/common/bodies.h"
#include "core/booksystem/sceneitems/games/common/draws.h"
#include "core/booksystem/sceneitems/games/common/effects.h"
#include "core/libs/canvas.h"
#include "core/libs/instructions/accelerometer.h"
#include "core/libs/wallet/wallet.h"

namespace frostfin::arcade {
namespace {

const ItemRegistration<catchfallingobjects> registration("arcade.catchfallingobjects");

constexpr double kFieldWidth = 1000;
constexpr Rect kLeftWall{-50, 0, 0, 960}, kRightWall{kFieldWidth, 0, kFieldWidth + 10, 960};
constexpr Size kRail{1009, 19};
constexpr double kRailMargin = 87;  // above the visible bottom
constexpr Point kHintSpot{516, 480}, kBannerSpot{516, 380}, kBonusSpot{516, 580}, kRevealSpot{560, 480};

constexpr int kStartSeconds = 30, kSecondsPerLevel = 60;
constexpr int kDensestPegs = 40;  // of 100 cells
constexpr Millis kBallLifetime = 15s, kGameOverPause = 500ms;

constexpr int kCardLevel = 2;
constexpr double kCardSpeed = 10, kCardLowest = 1000, kCardHighest = -200;

}  // namespace

Ref<Group> catchfallingobjects::build(const ItemSource& source) {
    beforeBuild(source);
    readGrid(pItemXML.required("obstacles"));
    pBallKinds = requiredList("balls", "ball");

    const Ref<Image> rail = newPicture("catchfallingobjects/binstick.jpg", kRail, pDisplayGroup);
    rail->anchorX = 0;
    fromDeviceBottom(rail, kRailMargin);
    // buildField measures the basket and sets its place, so it has to exist before that call.
    pBucket = newPicture(pItemXML.required("bucket"), pDisplayGroup);
    // Holds nothing but the pegs, so that clearLevel can empty it in one go.
    pConstructionItems = newGroup(pDisplayGroup);
    buildField(kFieldWidth, pItemXML.child("bucketfront"));
    newWall(pDisplayGroup, kLeftWall);
    newWall(pDisplayGroup, kRightWall);

    pInstructions = make<instructions::accelerometer>(pDisplayGroup, kHintSpot);
    buildScore();
    pLevelText = newBanner(pDisplayGroup, pItemXML.required("leveltext"), kBannerSpot);
    pTimeBonusText = newBanner(pDisplayGroup, pItemXML.required("timebonustext"), kBonusSpot);
    return pDisplayGroup;
}

void catchfallingobjects::readGrid(const XmlNode& obstacles) {
    pGrid = {.rows = obstacles.integer("rows").value_or(3),
             .columns = obstacles.integer("columns").value_or(3),
             .left = obstacles.integer("left").value_or(0),
             .top = obstacles.integer("top").value_or(0),
             .cellwidth = obstacles.integer("cellwidth").value_or(50),
             .cellheight = obstacles.integer("cellheight").value_or(50)};
    pPegKinds = requiredList("obstacles", "item");
}

void catchfallingobjects::buildScore() {
    scenelayer& layer = pScore.layer;
    const Ref<Group> board =
        layer.buildNested(pItemXML.required("score").required("layer"), pDisplayGroup, pResourcePath, pBasePath);
    fromDeviceTop(board, 0);
    pTimeText = layer.item<simpletext>("timelabel");
    pScore.pTotalScoreLabel = layer.item<simpletext>("totalscorelabel");
    pScore.pCurrentScoreLabel = layer.item<simpletext>("currentscorelabel");

    pScore.pProgressBar = newItem<progressbar>(board);
    pScore.pProgressBar->pShowParticles = false;
    pScore.pProgressBar->reset();
    const Ref<Group> bar = pScore.pProgressBar->pDisplayGroup, percentage = pScore.pCurrentScoreLabel->pDisplayGroup;
    bar->setScale(0.6);
    bar->setPosition(layer.object("totalscoregroup")->position() + Point{0, 110});
    percentage->y = bar->y;
    percentage->toFront();
}

void catchfallingobjects::customStartGame() {
    startField();
    pScore.pTotalScore = pScore.pCurrentScore = 0;
    pTime = kStartSeconds;
    dispatchStartGameEvent();
    pLevel = 0;
    // With pLevel at 0 this shows no time bonus, but it does add the minute, so level 1 starts
    // with 30 + 60 = 90 seconds.
    clearLevel();
    every(1s, [this] { updateTime(); });
    everyFrame([this] { moveCard(); });
}

void catchfallingobjects::clearLevel() {
    // No new ball may start while the banner is up. Those still falling go on, but they earn
    // nothing.
    pBallCreatorTimer.cancel();
    pAnimating = true;
    if (pLevel > 0) showTimeBonus();
    playSound("levelup");
    pTime += kSecondsPerLevel;
    updateScoreDisplay();

    // pLevel rises only in nextIteration_good, so the banner has to name the level after it.
    const Ref<Group> banner =
        announce(pLevelText, fmt::format(fmt::runtime(_->t("Level {}")), *pLevel + 1), kTinyScale, 1);
    // The old pegs stay until the banner is fully grown, after two seconds, and the next level
    // begins when it has faded out.
    const auto fadeOut = [this, banner] {
        pConstructionItems->removeChildren();
        tween(banner,
              {.alpha = 0, .time = 300ms, .easing = easing::outQuad, .onComplete = [this] { nextIteration_good(); }});
    };
    tween(banner, {.scale = 1, .time = 2000ms, .easing = easing::outQuad, .onComplete = fadeOut});
}

void catchfallingobjects::showTimeBonus() {
    const Ref<Group> bonus = announce(pTimeBonusText, pTimeBonusText->text(), kTinyScale, 1);
    // The clock sits in another group, so its centre is converted to the coordinates in which the
    // bonus moves.
    const Point clock = pDisplayGroup->contentToLocal(pScore.layer.object("timegroup")->contentBounds().centre());
    bonus->setPosition(kBonusSpot);
    // The three tweens are staged by their delays: the bonus pops up from 0.5 s to 1.5 s, then
    // sets off for the clock, and starts to shrink and fade at 2 s. The first ends as the second
    // begins, so they do not compete for the scale.
    tween(bonus, {.scale = 1, .time = 1000ms, .delay = 500ms, .easing = easing::outElastic});
    tween(bonus, {.x = clock.x, .y = clock.y, .scale = 0.7, .delay = 1500ms, .easing = easing::outQuad});
    tween(bonus, {.scale = kTinyScale, .alpha = 0, .delay = 2000ms, .easing = easing::outQuad});
}

void catchfallingobjects::nextIteration_good() {
    const int level = ++*pLevel;
    if (level == kCardLevel && isCardDue()) dropCard(pDisplayGroup, rng().between(200, 800));
    buildPegs();
    // Gravity is 3 at level 1, 5 at level 2 and 11 at level 5.
    physics().setGravity({0, 1.0 + 2 * level});
    resetScore();
    createBall();
    // Released last, so that the clock, the points and the basket resume when pegs, goal and first
    // ball are ready.
    pAnimating = false;
    // Not before: the banner would cover it, and the basket could not follow yet.
    if (level == 1 && pInstructions) pInstructions->startAnimation();
}

void catchfallingobjects::buildPegs() {
    // The comparison below is strict: the threshold of 15 at level 1 fills about 14 cells in 100,
    // and from level 6 on it is about 39.
    const int threshold = std::min(10 + 5 * *pLevel, kDensestPegs);
    for (int row = 0; row < pGrid.rows; ++row)
        for (int column = 0; column < pGrid.columns; ++column)
            if (rng().between(1, 100) < threshold) buildPeg(row, column);
}

void catchfallingobjects::buildPeg(int row, int column) {
    const XmlNode& kind = rng().pick(pPegKinds);
    const Ref<Image> peg = newPicture(kind, pConstructionItems);
    peg->x = pGrid.left + column * pGrid.cellwidth;
    peg->y = pGrid.top + row * pGrid.cellheight;
    // A variance of 0 or 1 leaves the peg unturned. The last column turns the other way from the
    // first, and a single column counts as the first.
    if (const int variance = kind.integer("rotationvariance").value_or(0); variance > 1) {
        // The outer pegs slope away from the walls, so that nothing gets wedged there.
        const bool isClockwise = column == 0 || (column < pGrid.columns - 1 && rng().chance(0.5));
        peg->rotation = rng().between(1, variance) * (isClockwise ? 1 : -1);
    }
    physics().addBody(peg, {.type = BodyType::fixed, .friction = 0.3, .bounce = 0.1});
}

void catchfallingobjects::createBall() {
    const XmlNode& kind = rng().pick(pBallKinds);
    // Balls start above the grid, kept in from both its ends. With left at 100 and five columns of
    // 150, they start between 120 and 750.
    const Ref<Ball> ball = newBall(pGrid.left + 20, pGrid.left + pGrid.cellwidth * pGrid.columns - 100);
    ball->pPoints = kind.requiredInteger("value");
    dressBall(ball, kind, kind.number("density").value_or(1));
    // A ball that comes to rest among the pegs would otherwise stay there.
    ball->after(kBallLifetime, [ball] { ball->removeSelf(); });

    // The wait is 1501 to 2500 ms at level 1 and 1001 to 2000 at level 2. At level 3 the floor of
    // 1000 begins to bite, and from level 4 on each wait is exactly 1000.
    const Millis wait(std::max(1000, 2000 - 500 * *pLevel + rng().between(1, 1000)));
    pBallCreatorTimer = after(wait, [this] { createBall(); });
}

void catchfallingobjects::onBallInBucket(const Ref<DisplayObject>& object) {
    // Removed before the test, so a ball that arrives between two levels vanishes too, though
    // without points.
    object->removeSelf();
    if (pAnimating) return;
    const int points = object.as<Ball>()->pPoints;
    playSound("gameok");
    addPoints(points);
    gWallet->addCoins(points, pBucket->localToContent({}),
                      {.oneIconPerCoin = true, .showText = false, .scale = 0.5, .mute = true});
}

void catchfallingobjects::moveCard() {
    if (!isCardUpForGrabs()) return;
    pCard->y += kCardSpeed;
    // The card has no physics body and is moved by hand. Once missed, it starts again above the
    // screen at a new x, and needs about 120 frames to fall through.
    if (pCard->y > kCardLowest) {
        pCard->x = rng().between(100, 800);
        pCard->y = kCardHighest;
    }
    // The basket's origin has to lie within the card; touching it with the rim is not enough.
    if (isPointInside(pBucket->localToContent({}), pCard)) takeCard();
}

void catchfallingobjects::takeCard() {
    awardCard();
    playSound("gameok");
    // The card goes on falling after the time is up. Caught then, it is still awarded, but not
    // shown.
    if (isInputOpen()) revealCard({.point = kRevealSpot, .scale = 1.5});
}

void catchfallingobjects::resetScore() {
    pScore.pCurrentScore = 0;
    // The goal is 10 points at level 1, 15 at level 2, and 5 more at each level after.
    pScore.pGoalScore = 5 + 5 * *pLevel;
    updateScoreDisplay();
}

void catchfallingobjects::addPoints(int points) {
    pScore.pTotalScore += points;
    // Capped, so that the bar stops at 100% and the equality test below is met even when a ball
    // overshoots: 8 + 5 of 10 counts as 10. The total keeps all the points.
    pScore.pCurrentScore = std::min(pScore.pCurrentScore + points, pScore.pGoalScore);
    updateScoreDisplay();
    popIn(*this, pScore.pTotalScoreLabel->pDisplayGroup, 0.1);
    if (pScore.pCurrentScore == pScore.pGoalScore) clearLevel();
}

void catchfallingobjects::updateScoreDisplay() {
    // The goal cannot be zero: it starts at 1, which serves the first clearLevel, and resetScore
    // sets at least 10. For example, 5 of 15 gives 33.
    const long percentage = std::lround(100.0 * pScore.pCurrentScore / pScore.pGoalScore);
    pTimeText->changeText(timeToString(pTime));
    colorClock();
    pScore.pTotalScoreLabel->changeText(pScore.pTotalScore);
    pScore.pCurrentScoreLabel->changeText(fmt::format("{}%", percentage));
    pScore.pProgressBar->update(percentage, 100);
}

void catchfallingobjects::colorClock() {
    pTimeText->setTextColor(pTime <= kLastSeconds ? Color{1, 0, 0} : kWhite);
}

void catchfallingobjects::updateTime() {
    if (pAnimating) return;
    const bool isTimeUp = countDown();
    // Follows countDown, which has just changed pTime.
    colorClock();
    if (!isTimeUp) return;
    pBallCreatorTimer.cancel();
    // The timer goes on ticking during the pause, and this keeps it from counting below zero.
    pAnimating = true;
    stopPlay();
    after(kGameOverPause, [this] { gameOver(pScore.pTotalScore, "Time's Up!"); });
}

}  // namespace frostfin::arcade
