/*
 * Runs rounds in which spiders cross the screen and dive for bottles that can catch fire. Two
 * chains that renew themselves drive a round: activeSpider starts a spider's next crossing when
 * the last one ends, and createBottle sets its own next turn. A tap leads through onTouchSpider
 * and climbTo to checkSpiderTry, which sends the spider back up, lets it carry off its find, or
 * burns it. Both chains stop while input is closed, so it must be open when nextIteration starts
 * them.
 */
#include "core/booksystem/sceneitems/games/arcade/pickupbottles.h"

#include "core/booksystem/sceneitems/games/common/effects.h"
#include "core/booksystem/sceneitems/games/common/layout.h"
#include "core/libs/autosizedimage.h"
#include "core/libs/canvas.h"
#include "core/libs/instructions/tap.h"
#include "core/libs/spineobject.h"
#include "core/libs/tablehelper.h"
#include "core/libs/wallet/wallet.h"
#include "engine/display/shapes.h"
#include "engine/particles/emitter.h"

namespace frostfin::arcade {
namespace {

const ItemRegistration<pickupbottles> registration("arcade.pickupbottles");

struct Level {
    // Whatever is not burning counts, the card included; a fire holds its spot but leaves room for
    // another bottle.
    int mostLying;
    Millis crossingTime;
    int targetScore;
};
constexpr Level kLevelData[] = {
    {2, 10000ms, 10}, {3, 10000ms, 20}, {3, 9000ms, 30}, {4, 8000ms, 40}, {4, 7000ms, 50},
    {5, 7000ms, 60},  {5, 6000ms, 70},  {6, 6000ms, 80}, {6, 5000ms, 90}, {2, 5000ms, 100},
};

constexpr double kSpiderScale = 0.06, kEntryX = -150, kExitX = 1450, kDiveY = 750, kTopY = -10;
constexpr double kReach = 70;         // to either side of a diving spider
constexpr Point kThreadEnd{-3, -60};  // from its spider
constexpr double kHintAbove = 30;
constexpr Millis kClimbTime = 300ms;
constexpr int kCardLevel = 2, kCoinsPerBottle = 2, kFiresToLose = 3, kWallFlames = 14;

const Level& levelData(int level) {
    return kLevelData[level - 1];
}

// The thread is a rectangle one unit high that hangs from the top, so its vertical scale is its
// length: a spider at 750 needs 750 - 60 = 690. At kTopY the sum is -70, and the floor keeps the
// scale from going negative.
double threadLength(double spiderY) {
    return std::max(spiderY + kThreadEnd.y, kTinyScale);
}

}  // namespace

// False for an empty spot and for the card, since neither is a bottle.
bool pickupbottles::Spot::isBurning() const {
    const Ref<bottle> lying = pBottle.as<bottle>();
    return lying && lying->pState == bottle::State::BURNING;
}

void pickupbottles::Spider::stopClimbing() {
    for (Handle& move : climb) move.cancel();
}

Ref<Group> pickupbottles::build(const ItemSource& source) {
    beforeBuild(source);
    for (const XmlNode& spot : requiredList("positions", "pos")) pPositions.push_back({pointOf(spot)});
    pFrontLayer =
        newAutoSizedImage(pGameGroup, folder() + "frontlayer.png", Size{1339, 330}, {kCanvasCentre.x, kCanvas.height});
    pFrontLayer->anchorY = 1;
    pInstructions = make<instructions::tap>(pGameGroup);
    return pDisplayGroup;
}

void pickupbottles::nextIteration() {
    pLevel = 1;
    pScore = 0;
    destroyBottles();
    createSpiders();
    createBottle();
}

void pickupbottles::createSpiders() {
    Millis delay = 500ms;
    for (Spider& spider : pSpiders) {
        discard(spider.figure);
        discard(spider.pNet);
        createSpider(spider);
        activeSpider(spider, delay);
        // Spreads the spiders over one crossing: at level 1 they set off after 500, 3833 and 7166
        // ms.
        delay += levelData(*pLevel).crossingTime / getLength(pSpiders);
    }
}

void pickupbottles::createSpider(Spider& spider) {
    // Assigning a whole new Spider also clears pDeath, so one burnt in the last round can play
    // again.
    spider = {.figure = newSpineObject(pGameGroup, {.skeletonFile = folder() + "arana.json"}),
              .pNet = newRect(pGameGroup, Rect::at({}, {5, 1}), {0.1, 0.1, 0.1})};
    spider.pNet->anchorY = spider.pNet->y = 0;
    spider.pNet->toBack();
    spider.figure->setScale(kSpiderScale);
    for (const auto& [from, to] : {std::pair{"idle", "godown"}, {"godown", "grab"}, {"godown", "die"}})
        spider.figure->setMix(from, to, 0.1);
    onTouch(spider.figure, [this, &spider](const Touch& touch) {
        if (!touch.began() || !spider.pActive) return false;
        onTouchSpider(spider);
        return true;
    });
}

void pickupbottles::activeSpider(Spider& spider, Millis delay) {
    if (!isInputOpen()) return;  // the game is over
    // A crossing can end in the middle of a dive or with a bottle still carried, so both are
    // dropped before the spider starts again from the left.
    spider.stopClimbing();
    discard(spider.pBottle);
    spider.pActive = true;
    spider.pOriginalY = rng().between(340, 500);
    spider.figure->setAnimation(0, "idle", true);
    spider.figure->setPosition({kEntryX, spider.pOriginalY});
    spider.pNet->x = kEntryX + kThreadEnd.x;
    spider.pNet->yScale = threadLength(spider.pOriginalY);

    const Millis time = levelData(*pLevel).crossingTime;
    const auto crossAgain = [this, &spider] { activeSpider(spider, 100ms); };
    tween(spider.pNet, {.x = kExitX + kThreadEnd.x, .time = time, .delay = delay});
    if (pInstructions && &spider == &pSpiders.front()) {
        pInstructions->setPosition({kEntryX, spider.pOriginalY - kHintAbove});
        pInstructions->startAnimation();
        tween(pInstructions, {.x = kExitX, .time = time, .delay = delay});
    }
    // The way across goes on during a dive, so the spider lands ahead of where it was tapped: at
    // level 1 it covers 1600 points in 10 s, on average 48 in the 300 ms of a dive.
    tween(spider.figure, {.x = kExitX, .time = time, .delay = delay, .onComplete = crossAgain});
}

void pickupbottles::onTouchSpider(Spider& spider) {
    playSound("boing");
    destroyInstructions();
    spider.figure->setAnimation(0, "godown", false);
    climbTo(spider, kDiveY, easing::inBack, [this, &spider] { checkSpiderTry(spider); });
}

// Replaces the climb under way, so that two quick taps make one dive.
void pickupbottles::climbTo(Spider& spider, double y, Easing curve, Callback then) {
    spider.stopClimbing();
    // Both tweens share time and curve, so the thread keeps pace with its spider. The callback
    // hangs on one of them, or it would run twice.
    spider.climb = {tween(spider.pNet, {.yScale = threadLength(y), .time = kClimbTime, .easing = curve}),
                    tween(spider.figure, {.y = y, .time = kClimbTime, .easing = curve, .onComplete = std::move(then)})};
}

void pickupbottles::checkSpiderTry(Spider& spider) {
    // The first spot within reach wins: a spider at 500 takes from spots strictly between 430 and
    // 570.
    const auto spot = std::ranges::find_if(pPositions, [&](const Spot& each) {
        return each.pBottle && std::abs(each.place.x - spider.figure->x) < kReach;
    });
    if (!isInputOpen() || spot == pPositions.end()) return comeBack(spider, easing::outQuad);

    // Taps stop counting until the spider is back at its height or starts a new crossing. After a
    // miss it stays active and can dive again on its way up.
    spider.pActive = false;
    if (spot->isBurning())
        scorch(spider);
    else
        carryOff(spider, *spot);
}

void pickupbottles::comeBack(Spider& spider, Easing curve) {
    climbTo(spider, spider.pOriginalY, curve, [this, &spider] {
        spider.pActive = true;
        if (isInputOpen()) spider.figure->setAnimation(0, "idle", true);
    });
}

// Empties the spot first and then looks at what was there: a bottle goes up with the spider, and
// anything else is the card.
void pickupbottles::carryOff(Spider& spider, Spot& spot) {
    spot.justEmptied = true;
    if (const auto prize = std::exchange(spot.pBottle, {}).as<bottle>())
        grabBottle(spider, prize);
    else
        takeCard();

    climbTo(spider, kTopY, easing::outQuad, [this, &spider] {
        discard(spider.pBottle);
        comeBack(spider, easing::outBack);
    });
    // Goes up one step at most per catch and stops at level 10, which keeps levelData inside its
    // table.
    if (pScore >= levelData(*pLevel).targetScore) pLevel = std::min(*pLevel + 1, getLength(kLevelData));
}

void pickupbottles::grabBottle(Spider& spider, const Ref<bottle>& prize) {
    gWallet->addCoins(kCoinsPerBottle, prize->localToContent({}), {.oneIconPerCoin = true});
    ++pScore;
    prize->stopEmitters();
    spider.figure->insertAt(0, prize);
    // Children inherit the figure's scale of 0.06, so 120 units here are about 7 on the canvas,
    // and the bottle needs a scale of 1 / 0.06, about 16.7, to keep its size.
    prize->setPosition({0, -120});
    prize->setScale(1 / kSpiderScale);
    spider.pBottle = prize;
    spider.figure->setAnimation(0, "grabbottle", true);
}

void pickupbottles::takeCard() {
    cancelTweens(pCard);  // it may still be bouncing
    awardCard();
    revealCard({.point = kCanvasCentre, .scale = 1.5, .golden = true});
}

void pickupbottles::scorch(Spider& spider) {
    const Ref<Skeleton> figure = spider.figure;
    spider.pDeath = true;
    // Ends the crossing as well, so that crossAgain does not bring the burnt spider back.
    cancelTweens(figure);
    cancelTweens(spider.pNet);
    tween(spider.pNet, {.yScale = kTinyScale, .time = kClimbTime, .easing = easing::inQuad});

    // Throws the spider towards the middle: from x 300 it flies to 700, rising for 350 ms and then
    // dropping.
    const double side = figure->x < kCanvasCentre.x ? 1 : -1;
    tween(figure, {.x = figure->x + 400 * side, .rotation = 110 * side, .time = 700ms});
    tween(figure, {.y = figure->y - 200, .time = 350ms, .easing = easing::outQuad});
    tween(figure, {.y = 1100, .time = 350ms, .delay = 350ms, .easing = easing::inQuad});
    figure->toFront();
    figure->setAnimation(0, "die", false);
    if (std::ranges::all_of(pSpiders, &Spider::pDeath)) endGame();
}

void pickupbottles::createBottle() {
    if (!isInputOpen()) return;
    Spot* candidate = nullptr;
    int lying = 0;
    // The order is random and the last free spot seen becomes the candidate. A spot just emptied
    // is passed over and loses its mark, so it can be chosen next time.
    for (const int number : unsortedTable(getLength(pPositions))) {
        Spot& spot = pPositions[number - 1];
        if (spot.pBottle)
            lying += !spot.isBurning();
        else if (!std::exchange(spot.justEmptied, false))
            candidate = &spot;
    }
    if (candidate && lying < levelData(*pLevel).mostLying) dropOn(*candidate);
    // The longest wait shrinks from 2800 ms at level 1 to 1000 at level 10, where both bounds
    // meet.
    after(Millis(rng().between(1000, 3000 - 200 * *pLevel)), [this] { createBottle(); });
}

void pickupbottles::dropOn(Spot& spot) {
    if (*pLevel >= kCardLevel && !isInPlay(pCard) && isCardDue()) {
        spot.pBottle = dealCard(pGameGroup, {.faceScale = 0.5, .scale = 0.5});
        dropOnto(*this, pCard, spot.place);
    } else {
        spot.pBottle = make<bottle>(pGameGroup, folder(), spot.place, *pLevel, [this] { checkEndGameByFire(); });
    }
    pFrontLayer->toFront();
    if (pCard && pCard->pFound) pCard->toFront();  // nothing hides a card that is on show
}

// Each bottle gets this as its callback in dropOn. The input check keeps a further fire from
// ending the game twice.
void pickupbottles::checkEndGameByFire() {
    if (!isInputOpen() || std::ranges::count_if(pPositions, &Spot::isBurning) < kFiresToLose) return;
    pEndEmitters = newGroup(pGameGroup);
    for (int k = 0; k < kWallFlames; ++k)
        newEmitter(pEndEmitters, folder() + "fire.json", {1.0 + 100 * k, 1.0 * rng().between(750, 850)});
    for (const Spider& spider : pSpiders) spider.figure->setAnimation(0, "die", false);
    pFrontLayer->toFront();
    endGame(5000ms);
}

void pickupbottles::endGame(Millis delay) {
    closeInput();
    after(delay, [this] {
        destroyBottles();
        gameOver(pScore);
    });
}

void pickupbottles::destroyBottles() {
    for (Spot& spot : pPositions) discard(spot.pBottle);
    discard(pCard);
    discard(pEndEmitters);
}

}  // namespace frostfin::arcade
