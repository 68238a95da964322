/*
 * Plays the care game on two timers: pTick repeats the drain on needs and happiness every two
 * seconds, and pTimer2 carries a given item to its next step or holds the pause after a loss or
 * win. A due need shows a thought, a touch on the menu brings an item, and an item that runs its
 * course ends in itemLeft, which moves the bar. Changes to the bar pass through addHappiness,
 * which may end the game. pItemInPlay and the input change together: an item, a loss or a win
 * closes the menu, and itemLeft or resetGame opens it.
 */
#include "specialgames/takecareofthecow/takecareofthecow.h"

#include "core/booksystem/soundmanager.h"
#include "core/libs/canvas.h"
#include "core/libs/wallet/wallet.h"
#include "engine/base/random.h"

namespace frostfin {
namespace {

using Need = cow::Need;

constexpr Point kCowPlace{666, 820}, kThoughtPlace{566, 420}, kHintStart{100, 100};
constexpr Point kCoinsFromCow{0, -200};
constexpr Size kThoughtSize{209, 228}, kBarSize{505, 90}, kMarkerSize{64, 92};
constexpr double kCowScale = 0.1, kBarX = 666, kBarMargin = 80, kMarkerLift = 3;
// The marker's x at happiness 0 and 100. The start value of 50 puts it at 530 + 272 / 2 = 666, the
// x of the bar itself.
constexpr double kLeftLimit = 530, kRightLimit = 802;
constexpr double kMenuX = 1170, kMenuTop = 290, kMenuPitch = 95;  // the column ends above the bottom of a wide screen
// Waiting costs 0.5 a tick, so a need left alone from 50 loses the game after 100 ticks, about 200
// seconds. Without waiting, five right items win from there and ten wrong ones lose.
constexpr double kWaitingCost = -0.5, kRightReward = 10, kWrongCost = -5, kSadBelow = 30;
constexpr int kCoinsPerItem = 10;
constexpr Millis kTickPeriod = 2000ms, kFade = 200ms, kMarkerMove = 100ms;
constexpr Millis kRightDelay = 500ms, kWrongDelay = 1000ms, kWrongStay = 1500ms, kWrongLeave = 400ms;
constexpr Millis kLostPause = 8000ms, kWonPause = 3000ms;
constexpr double kOffLeft = -200, kOffRight = 1400, kOffBottom = 1000;

/// The menu, top to bottom, with each skeleton's offset from its row and its scale there.
struct MenuRow {
    Need need;
    Point offset;
    double scale;
};
// A need that can show a thought must have a row, since showThought uses the row it finds without
// a check. The intestines have none because they never get a thought.
constexpr std::array kMenuRows{
    MenuRow{Need::thirst, {-10, 0}, 0.07},           MenuRow{Need::hungry, {-5, 10}, 0.5},
    MenuRow{Need::fliesannoyance, {-55, 50}, 0.2},   MenuRow{Need::hygiene, {0, 0}, 0.2},
    MenuRow{Need::uddersannoyance, {-10, 45}, 0.15}, MenuRow{Need::sleep, {10, 0}, 0.7},
};

/// How a given item comes in and, once it has done its job, how long it stays and where it goes.
struct Delivery {
    double scale;
    Point from, to;  // of its lower edge; the sleep item stays at the play group's origin
    Millis time;
    Easing easing = easing::outQuad;
    Millis stay = 2000ms, leave = 200ms;
};

Delivery deliveryOf(Need need) {
    switch (need) {
        case Need::hungry: return {0.7, {516, -200}, {516, 780}, 1000ms, easing::outBounce, 5000ms, 300ms};
        case Need::thirst: return {0.1, {kOffLeft, 790}, {516, 790}, 700ms, easing::outQuad, 5000ms, 300ms};
        case Need::uddersannoyance: return {0.2, {648, kOffBottom}, {648, 812}, 500ms};
        case Need::fliesannoyance: return {0.2, {kOffRight, 620}, {566, 620}, 500ms};
        case Need::hygiene: return {0.2, {kOffRight, 795}, {811, 795}, 500ms};
        case Need::sleep:
        case Need::intestines: break;
    }
    // Of these values the sleep item uses the scale and the 7000 ms stay, as giveItem returns
    // before it would place or move it.
    return {0.7, {}, {}, 0ms, easing::linear, 7000ms, 0ms};
}

/// Where an item goes when it leaves, right or wrong.
Point exitOf(Need need, Point at) {
    // Hunger comes from above but leaves to the left; the other moving items go back to the side
    // they came from. One coordinate stays as it was, so the way out is level or straight down.
    switch (need) {
        case Need::hungry:
        case Need::thirst: return {kOffLeft, at.y};
        case Need::uddersannoyance: return {at.x, kOffBottom};
        default: return {kOffRight, at.y};
    }
}

// Hygiene has two skeletons: the menu shows hygiene.json, and brushshit.json comes in once it is
// given.
std::string skeletonOf(Need need, bool given) {
    return (given && need == Need::hygiene ? "brushshit" : cow::nameOf(need)) + ".json";
}

const SceneRegistration<takecareofthecow> registration("specialgames.takecareofthecow.takecareofthecow");

}  // namespace

takecareofthecow::takecareofthecow()
    : SpecialGame({.folder = "takecareofthecow", .gameId = "takecareofthecow", .card = "vaca"}) {}

void takecareofthecow::create() {
    pPlayGroup = buildPlayGroup();
    buildBar();
    // Later calls look sounds up with [], which adds an empty entry for an unknown name, so a new
    // sound has to be listed here too.
    for (const char* name : {"background", "clean", "drink", "eat1", "fall", "fly", "flysout", "cow_happy", "cow_sad",
                             "milking", "stomach_growl", "sleep", "fart", "wrong1"})
        pSounds[name] = loadSound(soundFile(name));
    buildControlBar({"eu_takecareofthecow.mp3"});
    buildCow();
    // Uses the marker and the cow, so it must follow buildBar and buildCow. It also runs the first
    // tick before the menu exists; no need can fall due on that tick and ask for a row.
    resetGame();
    buildMenu();
    pHint = make<instructions::tap>(pPlayGroup, kHintStart);
}

void takecareofthecow::introduce() {
    pSpeechButton->playSpeech();
    play(pSounds["background"], {.loops = kForever});
}

void takecareofthecow::leave() {
    // The tick sets itself again on each run, and pTimer2 may still hold an item's step or an
    // ending.
    pTick.cancel();
    pTimer2.cancel();
}

void takecareofthecow::buildBar() {
    const auto bar = newImage(pPlayGroup, imageFile("happinessbarbg.png"), kBarSize);
    bar->x = kBarX;
    fromDeviceTop(bar, kBarMargin);
    pMarker = newImage(pPlayGroup, imageFile("happinessbar.png"), kMarkerSize);
    // Reads bar->y after fromDeviceTop has set it, or the marker would not follow the bar to its
    // place.
    pMarker->setPosition({kLeftLimit + (kRightLimit - kLeftLimit) * pHappiness.value / 100, bar->y + kMarkerLift});
}

void takecareofthecow::buildCow() {
    pCow = newSpineObject(pPlayGroup,
                          {.skeletonFile = "resource/album/tradingcards/animals/vaca.json", .position = kCowPlace});
    pCow->setScale(kCowScale);
    // A mix holds for one direction, so each pair is set both ways. Both resting animations are
    // covered because getIdleAnimation may give either before or after a job.
    for (const char* job : {"sayingno", "eating", "drinking", "sleeping"})
        for (const char* rest : {"idle", "hungry"}) {
            pCow->setMix(job, rest, 0.2);
            pCow->setMix(rest, job, 0.2);
        }
    for (const char* mood : {"idle", "hungry"}) {
        pCow->setMix(mood, "happy", 0.1);
        pCow->setMix("happy", mood, 0.5);
    }
    pCow->setMix("idle", "dying", 0.1);
    pCow->setMix("dying", "idle", 0.5);
    pCow->setMix("idle", "hungry", 0.3);
    pCow->setMix("hungry", "idle", 0.3);
    pCow->setMix("hungry", "dying", 0.1);
    pCow->setMix("dying", "hungry", 0.1);
}

void takecareofthecow::buildMenu() {
    for (std::size_t row = 0; row < kMenuRows.size(); ++row) {
        const MenuRow& place = kMenuRows[row];
        // Row 2, the flies, stands at x 1170 - 55 = 1115 and y 290 + 2 * 95 + 50 = 530.
        const auto figure = newSpineObject(
            pPlayGroup, {.skeletonFile = imageFile(skeletonOf(place.need, false)),
                         .position = Point{kMenuX, kMenuTop + kMenuPitch * static_cast<double>(row)} + place.offset});
        figure->setScale(place.scale);
        figure->setAnimation(0, "idle", true);
        pMenu.push_back({place.need, figure});
        // The handler holds its own copy of the entry; a reference into pMenu would dangle once a
        // later push_back moved the storage.
        onTouch(figure, [this, item = pMenu.back()](const Touch& touch) {
            if (touch.began()) onTouchMenuItem(item);
            return true;
        });
    }
}

void takecareofthecow::resetGame() {
    // A tick may still be waiting, and timeGoesBy below starts a new chain; two chains would drain
    // everything at double speed.
    pTick.cancel();
    pCow->setAnimation(0, "idle", true);
    pNeeds.reset(rng());
    hideThought();
    // Has to come before the next call and before timeGoesBy, since both do nothing useful while
    // isBlocked is set. Adding 0 then only slides the marker back to the middle.
    pHappiness.reset();
    addHappiness(0);
    pItemInPlay = false;
    openInput();
    timeGoesBy();
}

void takecareofthecow::timeGoesBy() {
    // Ends the chain of ticks after a loss or win; resetGame starts it again.
    if (pHappiness.isBlocked) return;
    if (pNeeds.pending) {
        // Charged before the scan below, so a need that falls due now costs its first 0.5 two
        // seconds later. This may already lose the game and run lose before it returns.
        addHappiness(kWaitingCost);
        const auto playing = pCow->getCurrentAnimation(0);
        // Changes the resting animation when the bar has crossed kSadBelow, as from 30.5 to 30,
        // but leaves a faint that the charge above has just started.
        if (playing != getIdleAnimation() && playing != "dying") pCow->setAnimation(0, getIdleAnimation(), true);
    }
    // The needs stand still while an item is in play. A need that stays due comes back from tick
    // each time, so showThought is called again and again.
    if (!pItemInPlay && pNeeds.tick()) showThought();
    pTick = after(kTickPeriod, [this] { timeGoesBy(); });
}

void takecareofthecow::showThought() {
    // An existing thought is kept, so repeated calls add no second one. After a wrong item the
    // thought is gone but the need is still pending, and the next scan brings it back.
    if (!pNeeds.pending || pThought) return;
    const Need need = *pNeeds.pending;
    // The child has no item for this need. dropDung clears the pending need at once, so it costs
    // no happiness, and leaves hygiene below the line for a later scan.
    if (need == Need::intestines) {
        pCow->setAnimation(1, "shiting", false);
        play(pSounds["fart"]);
        pNeeds.dropDung(rng());
        return;
    }
    pThought = newImage(pPlayGroup, imageFile(cow::nameOf(need) + "thought.png"), kThoughtSize);
    pThought->setPosition(kThoughtPlace);
    pThought->alpha = 0;
    tween(pThought, {.alpha = 1, .time = kFade});
    if (need == Need::fliesannoyance) {
        // Loops on track 1, over whatever track 0 plays, until deleteflies takes the same track in
        // okItemAction.
        pCow->setAnimation(1, "flies", true);
        play(pSounds["fly"]);
    }
    if (!pHint) return;
    const auto item = std::ranges::find(pMenu, need, &MenuItem::need);
    // The bounds are in content coordinates, while the hint is placed within the play group.
    pHint->setPosition(pPlayGroup->contentToLocal(item->figure->contentBounds().centre()));
    pHint->startAnimation();
}

void takecareofthecow::hideThought() {
    if (!pThought) return;
    // Empties pThought at once, so a new thought can appear while the old one fades. The callback
    // keeps the old image until it is removed.
    const Ref<Image> thought = std::exchange(pThought, {});
    tween(thought, {.alpha = 0, .time = kFade, .onComplete = [thought] { thought->removeSelf(); }});
}

void takecareofthecow::onTouchMenuItem(const MenuItem& item) {
    hideThought();
    if (pHint) pHint->hide();
    pItemInPlay = true;
    closeInput();
    // Sets pGiven, which both timed steps below read without a check.
    giveItem(item.need);
    // With nothing pending the comparison is false for every need, so an item given too early
    // counts as wrong. A wrong item only hides the hint; the first right one discards it.
    if (item.need == pNeeds.pending) {
        pTimer2 = after(kRightDelay, [this] { okItemAction(); });
        discard(pHint);
    } else {
        pTimer2 = after(kWrongDelay, [this] { wrongItemOut(kWrongStay); });
    }
}

void takecareofthecow::giveItem(Need need) {
    play(pSounds["fall"]);
    const Delivery delivery = deliveryOf(need);
    const auto figure = newSpineObject(pPlayGroup, {.skeletonFile = imageFile(skeletonOf(need, true))});
    figure->setScale(delivery.scale);
    pGiven = GivenItem{need, figure};
    if (need == Need::sleep) {
        figure->setAnimation(0, "night", false);
        play(pSounds["sleep"]);
        return;
    }
    // Items stand on their lower edge.
    pGiven->foot = figure->getBounds().value_or(Rect{}).bottom * delivery.scale;
    // The skeleton is placed by its origin, so the point is raised by foot. With a lower edge 400
    // below the origin and a scale of 0.2, foot is 80 and a target y of 812 becomes 732. Without
    // bounds foot is 0.
    figure->setPosition(delivery.from - Point{0, pGiven->foot});
    if (need == Need::hygiene) figure->setAnimation(0, "idle", false);
    if (need == Need::hungry) play(pSounds["stomach_growl"]);
    const Point to = delivery.to - Point{0, pGiven->foot};
    tween(figure, {.x = to.x, .y = to.y, .time = delivery.time, .easing = delivery.easing});
}

void takecareofthecow::okItemAction() {
    const Need need = pGiven->need;
    // Clears the pending need first, so ticks during the item's stay charge nothing more.
    pNeeds.refill(need, rng());
    const auto act = [this](const std::string& cowAnimation, int track, const std::string& sound, bool itemActs) {
        if (itemActs) pGiven->figure->setAnimation(0, "action", false);
        if (!cowAnimation.empty()) {
            pCow->setAnimation(track, cowAnimation, false);
            // Track 0 carries the resting animation, which the job replaces, so it is queued again
            // behind it. Jobs on track 1 play over it and need no return.
            if (track == 0) pCow->addAnimation(0, getIdleAnimation(), true);
        }
        if (!sound.empty()) play(pSounds[sound]);
    };
    switch (need) {
        case Need::hungry: act("eating", 0, "eat1", false); break;
        case Need::thirst: act("drinking", 0, "drink", true); break;
        case Need::uddersannoyance: act("", 0, "milking", true); break;
        case Need::fliesannoyance: act("deleteflies", 1, "flysout", true); break;
        case Need::sleep: act("sleeping", 0, "", false); break;
        case Need::hygiene: act("deleteshit", 1, "clean", true); break;
        case Need::intestines: break;
    }
    const Delivery delivery = deliveryOf(need);
    if (need == Need::sleep) {
        pTimer2 = after(delivery.stay, [this] { finishItem(); });
        return;
    }
    const Ref<Skeleton> figure = pGiven->figure;
    const Point exit = exitOf(need, figure->position());
    // The way out starts only after the stay: for hunger finishItem comes 5000 + 300 = 5300 ms
    // from here.
    tween(figure, {.x = exit.x,
                   .y = exit.y,
                   .time = delivery.leave,
                   .delay = delivery.stay,
                   .easing = easing::inQuad,
                   .onComplete = [this] { finishItem(); }});
}

void takecareofthecow::finishItem() {
    gWallet->addCoins(kCoinsPerItem, pPlayGroup->localToContent(kCowPlace + kCoinsFromCow), {.oneIconPerCoin = true});
    // Comes before itemLeft, because a win there sets its own animation on the same track, which a
    // later cheer would replace.
    cheer("happy");
    removeItem();
    itemLeft(kRightReward);
    play(pSounds["cow_happy"]);
}

void takecareofthecow::wrongItemOut(Millis delay) {
    cheer("sayingno");
    play(pSounds["cow_sad"]);
    play(pSounds["wrong1"]);
    // The sleep item has no way out, so it goes at once. Others hold the menu for 1000 + 1500 +
    // 400 = 2900 ms from the touch, while ticks go on charging for a pending need.
    if (pGiven->need == Need::sleep) {
        removeItem();
        return itemLeft(kWrongCost);
    }
    pTimer2 = after(delay, [this] {
        const Ref<Skeleton> figure = pGiven->figure;
        const Point exit = exitOf(pGiven->need, figure->position());
        tween(figure, {.x = exit.x, .y = exit.y, .time = kWrongLeave, .easing = easing::inQuad, .onComplete = [this] {
                           removeItem();
                           itemLeft(kWrongCost);
                       }});
    });
}

void takecareofthecow::itemLeft(double happiness) {
    pItemInPlay = false;
    openInput();
    // Must come last: it may lose or win, which closes the input and sets pItemInPlay, and the two
    // lines above would undo that.
    addHappiness(happiness);
}

void takecareofthecow::removeItem() {
    // A loss by waiting often finds no item out, so an empty pGiven is allowed.
    if (!pGiven) return;
    pGiven->figure->removeSelf();
    pGiven.reset();
}

void takecareofthecow::addHappiness(double amount) {
    const cow::Outcome outcome = pHappiness.add(amount);
    const double x = kLeftLimit + (kRightLimit - kLeftLimit) * pHappiness.value / cow::Happiness::kMost;
    // An earlier slide may still be running and would pull the marker towards its old target. One
    // point is 2.72 units, so a right item moves it by 27.2.
    cancelTweens(pMarker);
    tween(pMarker, {.x = x, .time = kMarkerMove});
    if (outcome == cow::Outcome::lost) lose();
    if (outcome == cow::Outcome::won) win();
}

// A loss may come from a tick while an item is on its way: the item's next step goes with it, so that it can
// neither pay after the loss nor change the happiness again.
void takecareofthecow::lose() {
    // Must be cancelled before the handle is used again below for the reset.
    pTimer2.cancel();
    removeItem();
    hideThought();
    // No item is out, but this keeps timeGoesBy, which may be the caller, from scanning the needs
    // after the loss.
    pItemInPlay = true;
    closeInput();
    pCow->setAnimation(0, "dying", false);
    gSoundManager->directPlayVoiceOff("eu_takecareofthecow01.mp3", speechFolder());
    pTimer2 = after(kLostPause, [this] {
        ++pResets;
        resetGame();
    });
}

void takecareofthecow::win() {
    // No new play follows a win, so happiness stays blocked and a tick still waiting ends at its
    // first test.
    pTimer2.cancel();
    pItemInPlay = true;
    closeInput();
    pCow->setAnimation(0, "happy", false);
    pTimer2 = after(kWonPause, [this] { endGame(); });
}

void takecareofthecow::cheer(const std::string& animation) {
    pCow->setAnimation(0, animation, false);
    pCow->addAnimation(0, getIdleAnimation(), true);
}

std::string takecareofthecow::getIdleAnimation() const {
    // Exactly 30 already gives the hungry animation.
    return pHappiness.value > kSadBelow ? "idle" : "hungry";
}

}  // namespace frostfin
