/*
 * Sends a sloth crawling along a branch while chainsaws rise to cut it, and a tap knocks a saw
 * down. Two chains run side by side: moveSloth starts one step along kPath and is called again
 * when it ends, and createChainSaw launches a batch and schedules the next. A saw goes from launch
 * to startCutting and on to cut, unless onTouchChainSaw stops it first. A cut costs a life and
 * leads to restartLevel or gameOver, while a finished crossing leads to nextLevel. pIndex, counted
 * from 1, is the point the sloth is heading for.
 */
#include "core/booksystem/sceneitems/games/arcade/savethesloth.h"

#include "core/booksystem/itembuilder.h"
#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/libs/localize.h"
#include "core/booksystem/sceneitems/games/common/draws.h"
#include "core/booksystem/sceneitems/games/common/effects.h"
#include "core/booksystem/sceneitems/games/common/scoreboard.h"
#include "core/libs/canvas.h"
#include "core/libs/controlbar.h"
#include "core/libs/instructions/tap.h"
#include "core/libs/spineobject.h"
#include "core/libs/wallet/wallet.h"
#include "engine/display/screen.h"
#include "engine/input/input.h"
#include "engine/particles/emitter.h"

namespace frostfin::arcade {
namespace {

const ItemRegistration<savethesloth> registration("arcade.savethesloth");

const std::string kFolder = "savethesloth/";

struct Level {
    int minCreationTime, maxCreationTime;    // between two batches
    int minChainSaws, maxChainSaws;          // in a batch; the largest count itself is never drawn
    int chainSawMinSpeed, chainSawMaxSpeed;  // the time of the climb
};
// Level 1 is entry 0: one saw every 2 to 4 s, which climbs for 1 to 3 s. There are 18 entries, and
// createChainSaw stays on the last when pLevel goes beyond it.
constexpr Level kLevelData[] = {
    {2000, 4000, 1, 2, 1000, 3000}, {2000, 4000, 1, 2, 1000, 3000}, {2000, 3000, 1, 3, 1000, 2500},
    {2000, 3000, 1, 3, 1000, 2500}, {1500, 2000, 1, 3, 1000, 2500}, {1500, 2000, 1, 3, 1000, 2500},
    {1500, 2000, 1, 4, 750, 2000},  {1500, 2000, 2, 4, 750, 2000},  {1000, 2000, 2, 5, 750, 2000},
    {1000, 2000, 2, 5, 750, 2000},  {1000, 2000, 2, 6, 750, 1500},  {1000, 2000, 2, 6, 750, 1500},
    {750, 2000, 2, 7, 500, 1000},   {750, 2000, 2, 7, 500, 1000},   {750, 2000, 2, 7, 500, 1000},
    {750, 2000, 2, 7, 500, 1000},   {500, 2000, 2, 8, 500, 750},    {500, 2000, 3, 8, 500, 750},
};

// Points along the branch, 60 apart and taken from right to left.
constexpr Point kPath[] = {
    {1470, 200}, {1410, 225}, {1350, 240}, {1290, 257}, {1230, 272}, {1170, 290}, {1110, 301}, {1050, 309}, {990, 317},
    {930, 320},  {870, 317},  {810, 309},  {750, 301},  {690, 295},  {630, 292},  {570, 292},  {510, 290},  {450, 288},
    {390, 288},  {330, 290},  {270, 286},  {210, 274},  {150, 255},  {90, 236},   {30, 211},   {-30, 190},  {-90, 185},
};

// kLives must match the number of pictures made in buildLives, since loseLife uses the count as an
// index.
constexpr int kLives = 3, kPointsPerLevel = 4;
constexpr double kSlothScale = 0.25, kHang = 190, kLean = -10;
constexpr double kSafeDistance = 200;  // no saw comes nearer to the sloth
constexpr double kLaunchY = 1000, kFallDepth = 900;
constexpr Point kCardPlace{300, 300}, kHintOffset{-20, 20};
constexpr Millis kRest = 666ms, kCrawl = 3666ms;
constexpr Millis kClimbIn = 330ms;
constexpr double kBarClearance = 40;
constexpr Millis kReadyPause = 2000ms, kFirstBatch = 3000ms, kCutTime = 1500ms, kFallPause = 3000ms;

// Takes 1 to 27 without a check: slothPlace(1) is {1470, 200 + 190}. Once the sloth has crossed,
// pIndex is 28 and must not be passed in.
Point slothPlace(int index) {
    return kPath[index - 1] + Point{0, kHang};
}

}  // namespace

Ref<Group> savethesloth::build(const ItemSource& source) {
    beforeBuild(source);
    pSloth.pBack = newFigure("slothback", kSlothScale);
    // Built between the two halves of the sloth, so that the branch is drawn in front of its back
    // and behind its front.
    buildBranches();
    pSloth.pFront = newFigure("slothfront", kSlothScale);
    for (const auto& part : pSloth.parts()) part->setPosition(slothPlace(1));

    pText = newBanner(pGameGroup, pItemXML.required("leveltext"), kCanvasCentre);
    buildLives();
    pInstructions = make<instructions::tap>(pGameGroup, Point{100, 100});
    return pDisplayGroup;
}

Ref<Skeleton> savethesloth::newFigure(const std::string& name, double scale) {
    const Ref<Skeleton> figure = newSpineObject(pGameGroup, {.skeletonFile = pResourcePath + kFolder + name + ".json"});
    figure->setScale(scale);
    return figure;
}

void savethesloth::buildBranches() {
    const std::vector<XmlNode> elements = requiredList("branches", "item");
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const Ref<Group> piece = newObjectFromXML(elements[i], pResourcePath, pGameGroup).object;
        if (!piece) throw XmlError("a piece of the branch shows nothing");
        // The height is kept because cut lets pieces fall and setOff has to lift them back.
        pBranches.push_back({piece, piece->y});
        // The first two pieces and the last get no cutting point, so a cut leaves at least two
        // pieces on either side: of 8 pieces, numbers 2 to 6 can be cut.
        if (i >= 2 && i + 1 < elements.size())
            pCuttingPoints.push_back({piece->position() - Point{piece->width(), piece->height()} / 2, i});
    }
}

void savethesloth::buildLives() {
    const Ref<Group> lives = newGroup(pGameGroup);
    lives->x = kCanvasCentre.x;
    fromDeviceTop(lives, 70);
    newPicture(kFolder + "livesbg.png", {281, 112}, lives);
    for (const double x : {-70, 0, 70})
        pLivesRepresentation.emplace_back(newPicture(kFolder + "life.png", {61, 55}, lives))->setPosition({x, -3});
}

void savethesloth::pause() {
    for (const auto& saw : pChainSaws) saw->halt();
    cardgame::pause();
}

void savethesloth::nextIteration() {
    for (const auto& life : pLivesRepresentation) life->setScale(1);
    pLives = kLives;
    pLevel = 1;
    pScore = 0;
    beforeNextIteration();
    nextLevel();
}

void savethesloth::nextLevel() {
    pIndex = 1;
    // It comes on at the first point of the path where it is whole on the screen and clear of the buttons, leaning
    // towards the next point as it will when it crawls on.
    const auto place = [this] {
        const Point here = slothPlace(pIndex);
        const Point next = slothPlace(std::min<int>(pIndex + 1, std::ssize(kPath)));
        for (const auto& part : pSloth.parts()) {
            part->setPosition(here);
            part->rotation = angleBetween(next, here) + kLean;
        }
    };
    // The sloth is placed before each check because isClimbingIn measures it where it stands. The
    // loop stops at the last point even if that is not clear, so pIndex stays valid.
    for (place(); pIndex < std::ssize(kPath) && isClimbingIn(); place()) ++pIndex;
    setOff(slothPlace(pIndex));
    // The sloth is already crawling by now; the first saws come 2000 + 3000 ms after it set off.
    after(kReadyPause, [this] { startLevel(); });
}

// After a fall on the last step the crossing is over at once, and the next one starts its own level.
void savethesloth::restartLevel() {
    // The fall took the sloth far down, so only its x is kept and the height comes from the point
    // it was heading for. moveSloth then goes on to the point after that.
    setOff({pSloth.pBack->x, slothPlace(pIndex).y});
    if (!hasCrossed()) startLevel();
}

void savethesloth::setOff(Point from) {
    destroyAllChainSaws();
    for (const auto& part : pSloth.parts()) part->setPosition(from);
    for (const Branch& branch : pBranches) branch.piece->y = branch.pOriginalY;
    // Comes after the placing, since the lean of the first step is measured from where the sloth
    // stands.
    moveSloth();
    playSound("levelup");
    showText(_->t("Ready?"));
}

void savethesloth::startLevel() {
    openInput();
    scheduleBatch(kFirstBatch);
    if (isCardDue()) dealCard(pGameGroup, {.faceScale = 0.5, .scale = 0.5, .rotation = 10}, kCardPlace);
}

void savethesloth::showText(const std::string& text) {
    const Ref<Group> message = announce(pText, text, 1, 0);
    const auto fadeOut = [this, message] { tween(message, {.alpha = 0, .time = 300ms}); };
    tween(message, {.alpha = 1, .time = 2000ms, .easing = easing::outQuad, .onComplete = fadeOut});
}

// Runs at the end of each step and once from setOff; the card is looked for at these moments, not
// during a crawl. The level can go up when pIndex reaches a multiple of 4, the last being 28,
// which means crossed. At 666 + 3666 ms a step, four steps take about 17 s.
void savethesloth::moveSloth() {
    takeCardIfReached();
    // The climb in sets no pace: only the points crawled to raise the level.
    if (++pIndex % kPointsPerLevel == 0 && !std::exchange(pHasClimbedIn, false)) ++*pLevel;
    if (hasCrossed()) {
        // A saw left at work would still cut the branch and cost a life after the crossing is
        // done.
        closeInput();
        pChainSawsTimer.cancel();
        destroyAllChainSaws();
        after(100ms, [this] { nextLevel(); });
        return;
    }

    const Point target = slothPlace(pIndex);
    // Set for the step that starts now and read when it ends, to tell whether its point was
    // climbed or crawled to.
    pHasClimbedIn = isClimbingIn();
    TweenTo crawl{.x = target.x,
                  .y = target.y,
                  .rotation = angleBetween(target, pSloth.pBack->position()) + kLean,
                  .time = pHasClimbedIn ? kClimbIn : kCrawl,
                  .delay = pHasClimbedIn ? 0ms : kRest};
    // The back gets its tween before the callbacks are set. They go to the front alone, or
    // moveSloth would run twice a step and skip points.
    tween(pSloth.pBack, crawl);
    crawl.onStart = [this] {
        if (pSloth.pBack->getCurrentAnimation() == "slothmove") return;
        for (const auto& part : pSloth.parts()) part->setAnimation(0, "slothmove", false);
    };
    crawl.onComplete = [this] { moveSloth(); };
    tween(pSloth.pFront, crawl);
}

// The path starts beyond the right edge, and its first points lie under the buttons at the top right. Until the
// sloth is whole on the screen and clear of them it climbs in briskly, during "Ready?", rather than hang there.
bool savethesloth::isClimbingIn() const {
    const Rect sloth = pSloth.pBack->contentBounds().united(pSloth.pFront->contentBounds());
    // With room to spare, for its arms reach a little higher as it sways.
    const Rect underBar = sloth.intersected(barBounds().inset(-kBarClearance, -kBarClearance));
    return sloth.right > screen().area().right || (underBar.width() > 0 && underBar.height() > 0);
}

bool savethesloth::onMovePathPoint(const Touch& touch) {
    if (touch.began()) input().setFocus(touch.target, touch);
    if (touch.moved() && touch.focused) touch.target->y = touch.target->parent()->contentToLocal(touch.position).y;
    return true;
}

bool savethesloth::hasCrossed() const {
    return pIndex > getLength(kPath);
}

void savethesloth::takeCardIfReached() {
    if (!isCardUpForGrabs() || !objectsOverlap(pCard, pSloth.pBack)) return;
    awardCard();
    playSound("levelup");
    revealCard({.point = kCanvasCentre});
}

void savethesloth::scheduleBatch(Millis delay) {
    // Cancelling first keeps a single batch pending, whoever calls.
    pChainSawsTimer.cancel();
    pChainSawsTimer = after(delay, [this] { createChainSaw(); });
}

void savethesloth::createChainSaw() {
    const Level& level = kLevelData[std::min(*pLevel, getLength(kLevelData)) - 1];
    // At level 3 this gives one or two saws. Each launch takes up its point, so the next search
    // finds another, and when none is free the batch is smaller.
    for (int count = rng().between(level.minChainSaws, level.maxChainSaws - 1); count > 0; --count)
        if (const auto point = findFreePosition())
            launch(*point, Millis(randomAbove(level.chainSawMinSpeed, level.chainSawMaxSpeed)));
    scheduleBatch(Millis(randomAbove(level.minCreationTime, level.maxCreationTime)));
    pText->pDisplayGroup->toFront();
}

// Tries the cutting points in random order and returns the first that is far enough away and not
// taken, or nothing. With the sloth at 900, points from 700 to 1100 are out; the distance is
// measured at launch alone. A saw knocked down frees its point at once, though it stays in the
// list while it falls.
std::optional<savethesloth::CuttingPoint> savethesloth::findFreePosition() const {
    for (const CuttingPoint& point : unsortTable(pCuttingPoints)) {
        const auto holdsIt = [&](const Ref<ChainSaw>& saw) {
            return !saw->pKnockedDown && saw->cuttingPoint.piece == point.piece;
        };
        if (std::abs(point.place.x - pSloth.pBack->x) > kSafeDistance && std::ranges::none_of(pChainSaws, holdsIt))
            return point;
    }
    return {};
}

void savethesloth::launch(const CuttingPoint& point, Millis climb) {
    const Ref<ChainSaw> saw(std::make_shared<ChainSaw>(ChainSaw{newFigure("chainsaw", 0.5), point}));
    pChainSaws.push_back(saw);
    saw->figure->setPosition({point.place.x, kLaunchY});
    saw->figure->setAnimation(0, "fly", true);
    saw->pListener = onTouch(saw->figure, [this, saw](const Touch& touch) {
        if (!touch.began()) return false;
        onTouchChainSaw(saw);
        return true;
    });
    saw->pAudioChannel = playSound("chainsaw");
    tween(saw->figure, {.y = point.place.y, .time = climb, .easing = easing::outQuad, .onComplete = [this, saw] {
                            startCutting(*saw);
                        }});

    // The hint goes with one saw at a time, by the same time and curve. If that saw is removed
    // untapped, freeHintOf lets a later one carry the hint; a tap on the carrier removes it.
    if (!pInstructions || pHintCarrier) return;
    pHintCarrier = saw->figure;
    pInstructions->startAnimation();
    pInstructions->setPosition(saw->figure->position() + kHintOffset);
    tween(pInstructions, {.y = point.place.y + kHintOffset.y, .time = climb, .easing = easing::outQuad});
}

void savethesloth::startCutting(ChainSaw& saw) {
    // Stops the sound of the climb before pAudioChannel is overwritten, or its channel would be
    // lost and the sound could not be stopped.
    saw.halt();
    saw.pAudioChannel = playSound("cut");
    saw.figure->setAnimation(0, "cut", true);
    // The timer keeps a plain reference to the saw, so it must be cancelled before the saw goes;
    // destroyChainSaw does this through halt.
    saw.pTimer = after(kCutTime, [this, &saw] { cut(saw); });
    tween(saw.figure, {.y = saw.figure->y + 30, .time = 2000ms});
    saw.pEmitter = newEmitter(pGameGroup, pResourcePath + kFolder + "chainsawemitter.json", saw.figure->position());
}

// Can be called again on the same saw: the channel is set to 0 once stopped, so a second call
// leaves the audio alone. The figure and the emitter object stay until destroyChainSaw removes
// them.
void savethesloth::ChainSaw::halt() {
    cancelTweens(figure);
    pTimer.cancel();
    if (pEmitter) pEmitter->stop();
    if (pAudioChannel) audio().stop(std::exchange(pAudioChannel, 0));
}

void savethesloth::onTouchChainSaw(const Ref<ChainSaw>& saw) {
    saw->pKnockedDown = true;
    saw->pListener.cancel();
    // Has to come before the new tween and timer, since it would cancel them too.
    saw->halt();
    saw->figure->setAnimation(0, "destroy", true);
    playSound("destroychainsaw");
    tween(saw->figure, {.y = saw->figure->y + 800});
    saw->pTimer = after(1000ms, [this, saw] { destroyChainSaw(saw); });

    gWallet->addCoins(1, saw->figure->localToContent({}), {.oneIconPerCoin = true, .showText = false});
    ++pScore;
    if (saw->figure == pHintCarrier) destroyInstructions();
}

// Taken by value because destroyAllChainSaws passes the last element of the list itself, which
// removeItem then takes out.
void savethesloth::destroyChainSaw(Ref<ChainSaw> saw) {
    saw->halt();
    freeHintOf(*saw);
    discard(saw->pEmitter);
    saw->figure->removeSelf();
    removeItem(pChainSaws, saw);
}

void savethesloth::destroyAllChainSaws() {
    while (!pChainSaws.empty()) destroyChainSaw(pChainSaws.back());
}

void savethesloth::freeHintOf(const ChainSaw& saw) {
    if (!pInstructions || saw.figure != pHintCarrier) return;
    // An empty carrier is what allows launch to give the hint to another saw.
    pHintCarrier = {};
    cancelTweens(pInstructions);
    pInstructions->hide();
}

// Every saw halts, so that one cut ends the crossing.
void savethesloth::cut(const ChainSaw& saw) {
    closeInput();
    pChainSawsTimer.cancel();
    freeHintOf(saw);
    // The halted saws stay on the screen until setOff clears them, even those knocked down, as
    // halt cancels their removal too.
    for (const auto& each : pChainSaws) each->halt();

    // Pieces run from left to right and the cut is at the left edge of its piece, so that piece
    // belongs to the right side. The side with the sloth falls: a cut at piece 4 of 8 drops 4 to 7
    // if the sloth is to the right, otherwise 0 to 3.
    const bool slothIsRight = saw.cuttingPoint.place.x < pSloth.pBack->x;
    for (std::size_t i = 0; i < pBranches.size(); ++i)
        if ((i >= saw.cuttingPoint.piece) == slothIsRight) fall(pBranches[i].piece);
    for (const auto& part : pSloth.parts()) {
        part->setAnimation(0, "slothscary", false);
        fall(part);
    }
    playSound("slothfalling");
    playSound("chainsaw");
    loseLife();
}

void savethesloth::fall(const Ref<DisplayObject>& object) {
    // For the sloth this ends the crawl, whose onComplete would otherwise start the next step in
    // the middle of the fall.
    cancelTweens(object);
    // Over after 100 + 600 ms, well within kFallPause, so it no longer moves anything when setOff
    // puts the pieces back.
    tween(object, {.y = object->y + kFallDepth, .time = 600ms, .delay = 100ms, .easing = easing::inQuad});
}

void savethesloth::loseLife() {
    // The first loss takes pLives from 3 to 2 and shrinks the picture at index 2, so the lives go
    // from right to left.
    tween(pLivesRepresentation.at(--pLives), {.scale = kTinyScale, .easing = easing::inBack});
    if (pLives == 0) showText(_->t("Game Over"));
    after(kFallPause, [this] { pLives > 0 ? restartLevel() : gameOver(pScore); });
}

}  // namespace frostfin::arcade
