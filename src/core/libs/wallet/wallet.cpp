/*
 * Shows the user's coins in a bar, and animates coins that fly to it when won and away from it
 * when spent. The stored balance changes at once, before any animation, and the number in the bar
 * follows as coins land or leave. The bar is one group and the flying pieces are in another, which
 * is brought to the front at each gain that shows coins and at each payment. Delayed work belongs
 * to one of these groups or to a separate owner for the bounces, and destroying the wallet ends
 * all three.
 */
#include "core/libs/wallet/wallet.h"

#include "core/booksystem/soundmanager.h"
#include "core/libs/autosizedimage.h"
#include "core/libs/controlbar.h"
#include "core/usersmanagement/usersmanager.h"
#include "engine/base/random.h"
#include "engine/display/screen.h"
#include "engine/particles/emitter.h"
#include "engine/widgets/kit.h"

namespace frostfin {
namespace {

const std::string pResourceDirectory = "core/libs/wallet/";
constexpr Size kBarSize{281, 112}, kCoinSize{72, 61}, kSparkleSize{54, 53};
constexpr Point kBarPlace{155, 65};  // before scaling
constexpr double kBouncedScale = 0.9, kCollectedScale = 1.3;
constexpr int kMostIcons = 10;
constexpr Millis kCollectStagger = 50ms, kPopTime = 600ms;
constexpr Millis kPayStagger = 120ms, kPayFlight = 300ms;
constexpr double kPayScatter = 50;
constexpr std::chrono::seconds kBurstLife = 5s;

// An amount that floats up from where it was won: large, white in a dark outline, so that it reads on any ground.
constexpr double kAmountSize = 80, kAmountRise = 100, kAmountGrowth = 1.2, kAmountClearance = 16;
constexpr TextEffects kAmountLook{.shadow = TextShadow{.color = kit::kInk.withAlpha(0.45), .distance = 5},
                                  .stroke = TextStroke{.strokeColor = kit::kInk, .width = 6}};

/// Where a label of that size may end its rise near `wanted`: on the screen, and off the coin bar and the buttons.
Point clearOfTheBars(Point wanted, Size size, const std::vector<Rect>& bars) {
    const Size room = screen().content;
    // std::clamp needs a lower bound that does not exceed the upper one, so the label has to fit
    // the screen.
    Point at{std::clamp(wanted.x, size.width / 2, room.width - size.width / 2),
             std::clamp(wanted.y, size.height / 2, room.height - size.height / 2)};
    // The bars are tried in order, each against the place the one before it left. A label touching
    // a bar or its margin goes below it: with the bar's bottom at 130 and a label 100 high, the
    // centre moves to 130 + 16 + 50 = 196.
    for (const Rect& bar : bars) {
        const Rect label = Rect::around(at, size);
        if (label.touches(bar.inset(-kAmountClearance, -kAmountClearance)))
            at.y = bar.bottom + kAmountClearance + size.height / 2;
    }
    return at;
}

Ref<AdvancedTextObject> newNumber(const Ref<Group>& parent, int number, Point at, double width, Align align) {
    return newAdvancedText(parent,
                           {.text = std::to_string(number),
                            .x = at.x,
                            .y = at.y,
                            .width = width,
                            .font = "Lobster1.4",
                            .fontSize = 50,
                            .align = align},
                           {.shadow = TextShadow{.distance = 5}});
}

/// A group, so that the animations run their course even when the picture is missing.
Ref<Group> newPicture(const Ref<Group>& parent, const char* file, Size size, Point at, double scale = 1) {
    const auto holder = newGroup(parent);
    newAutoSizedImage(holder, pResourceDirectory + file, size);
    holder->setPosition(at);
    holder->setScale(scale);
    return holder;
}

Ref<Group> newCoin(const Ref<Group>& parent, Point at, double scale = 1) {
    return newPicture(parent, "coinicon.png", kCoinSize, at, scale);
}

// The callback holds a reference of its own, so the object is still there when the animation
// completes.
Owner::Callback removing(const Ref<DisplayObject>& object) {
    return [object] { object->removeSelf(); };
}

// Just the single coin that pops up before it flies has a lead-in. Its delay of 200 ms and growth
// of 400 ms in flyToBar add up to these 600 ms, so a change to one needs the other.
Millis leadInOf(const CoinOptions& options) {
    return options.oneIconPerCoin || options.instant ? 0ms : kPopTime;
}

// The time is 0.7 ms for each unit of distance, held between 350 and 500 ms: 600 units take 420
// ms, 100 take 350 and 1000 take 500.
Millis flightTime(Point from, Point to) {
    return std::clamp<Millis>(0.7ms * distance(from, to), 350ms, 500ms);
}

std::chrono::seconds wholeSecondsNow() {
    return std::chrono::floor<std::chrono::seconds>(now());
}

}  // namespace

wallet::wallet()
    : pScoreBar(newGroup()),
      pSoundHandlers{loadCommonSound("collectgem"), loadCommonSound("addgems"), loadCommonSound("paygems")},
      pEffects(newGroup()) {
    newPicture(pScoreBar, "walletbg.png", kBarSize, {});
    newCoin(pScoreBar, {-80, 0});
    pText = newNumber(pScoreBar, gUsersManager->getCurrentUserCoins(), {90, 0}, 250, Align::right);
    pText->anchorX = 1;

    pScoreBar->setScale(pScaleFactor);
    // The place is scaled along with the bar, so its margins keep their proportion; the
    // wide-screen correction is added unscaled.
    pScoreBar->setPosition(kBarPlace * pScaleFactor + Point{gWideScreenCorrection, 0});
    pScoreBar->keepsTweens = pEffects->keepsTweens = true;
    pScoreBar->every(1s, [this] { emptyTrash(); });
    pScoreBar->onTap([](const Tap&) { return true; });
}

void wallet::addCoins(int amount, Point from, CoinOptions options) {
    gUsersManager->addCoinsToCurrentUser(amount);
    // However large the amount, no more than ten coins fly: 250 gives 10 with oneIconPerCoin and 1
    // without.
    const int icons = options.oneIconPerCoin ? std::min(amount, kMostIcons) : 1;
    // Without a coin of its own to bring the number up to date, it leaves the earlier bounces to do so.
    if (icons < 1) return;

    // Bounces still due from an earlier gain can go, because the new ones show the stored balance,
    // which already holds both amounts. A bar caught in mid-bounce is put right by the next one,
    // which starts from a fixed scale.
    pBounces.cancelOwned();
    pEffects->toFront();
    for (int i = 0; i < icons; ++i) {
        const Millis stagger = i * kCollectStagger;
        flyToBar(from, stagger, options);
        // The same sum as in flyToBar, so that the bar bounces as the coin lands. With
        // oneIconPerCoin and 600 units to fly, the third coin arrives after 100 + 0 + 420 = 520
        // ms.
        pBounces.after(stagger + leadInOf(options) + flightTime(from, pScoreBar->position()),
                       [this, mute = options.mute] { bounce(mute); });
        sparkle(from + Point{20, -25}, leadInOf(options));
    }
    burst(from, options.scale);
    if (!options.mute) audio().play(pSoundHandlers.addgems);
    if (options.showText) showAmount(amount, from);
}

void wallet::showAmount(int amount, Point at) {
    const auto label = pAmount = newAdvancedText(
        pEffects, {.text = "+" + std::to_string(amount), .font = "Lobster1.4", .fontSize = kAmountSize}, kAmountLook);
    // The label is made before it is placed because its measured size decides where it fits, and
    // it is measured at the scale it ends with.
    const Size grown{label->width() * kAmountGrowth, label->height() * kAmountGrowth};
    const Point end = clearOfTheBars(at - Point{0, kAmountRise}, grown, {pScoreBar->contentBounds(), barBounds()});
    // Just the end of the rise was kept clear of the bars. Setting the start from that end keeps
    // the path 100 units long and straight up, even where the end was moved.
    label->setPosition(end + Point{0, kAmountRise});
    label->alpha = 0;
    label->animate({.alpha = 1, .time = 200ms, .delay = 200ms});
    label->animate(
        {.x = end.x, .y = end.y, .scale = kAmountGrowth, .time = 1100ms, .delay = 200ms, .easing = easing::outQuad});
    // The fade ends at 1100 ms, before the rise would at 1300, so the label is removed while still
    // moving.
    label->animate(
        {.alpha = 0, .time = 300ms, .delay = 800ms, .easing = easing::outQuad, .onComplete = removing(label)});
}

void wallet::flyToBar(Point from, Millis stagger, const CoinOptions& options) {
    const double fullScale = kCollectedScale * options.scale;
    const auto coin = newCoin(pEffects, from, fullScale);
    if (options.oneIconPerCoin) {
        // The scatter does not enter the flight time below, which is reckoned from the common
        // point and so agrees with the bounce set in addCoins. The coin stays hidden until its
        // turn to fly.
        coin->x += rng().between(-99, 100);
        coin->y += rng().between(-49, 50);
        coin->isVisible = false;
    } else if (!options.instant) {
        coin->setScale(0.00001);
        coin->animate({.scale = fullScale, .time = 400ms, .delay = 200ms + stagger, .easing = easing::outElastic});
    }

    const Point bar = pScoreBar->position();
    const Millis time = flightTime(from, bar), delay = leadInOf(options) + stagger;
    // The two axes move in separate animations with different easings, which bends the path. They
    // share time and delay, so the one that removes the coin ends together with the other.
    coin->animate({.y = bar.y, .scale = 1, .time = time, .delay = delay, .easing = easing::inBack});
    coin->animate({.x = bar.x,
                   .time = time,
                   .delay = delay,
                   .easing = easing::inOutQuad,
                   .onStart = [coin] { coin->isVisible = true; },
                   .onComplete = removing(coin)});
}

void wallet::sparkle(Point at, Millis leadIn) {
    constexpr Millis kGrowth = 300ms;
    const auto glint = newPicture(pEffects, "sparkle.png", kSparkleSize, at, 0.0001);
    glint->blendMode = BlendMode::add;
    glint->animate({.scale = 1, .rotation = 90, .time = kGrowth});
    // The fade follows the coin's lead-in: at 600 ms it takes 400 ms after the growth of 300, so
    // the glint goes 100 ms after the first coin sets off. Without a lead-in it takes no time at
    // all.
    glint->animate({.rotation = 270,
                    .alpha = 0,
                    .time = std::max<Millis>(leadIn - 200ms, 0ms),
                    .delay = kGrowth,
                    .onComplete = removing(glint)});
}

void wallet::bounce(bool mute) {
    pScoreBar->setScale(kBouncedScale);
    pBounces.tween(pScoreBar, {.scale = pScaleFactor, .time = 700ms, .easing = easing::outElastic});
    // This reads the stored balance, so the first coin to land already shows the whole gain.
    showBalance();
    if (!mute) audio().play(pSoundHandlers.collectgem);
    burst(pScoreBar->position());
}

void wallet::pay(int amount, std::optional<Point> to) {
    // Read before the removal, because the countdown below starts from the old balance.
    const int before = gUsersManager->getCurrentUserCoins();
    gUsersManager->removeCoinsToCurrentUser(amount);
    audio().play(pSoundHandlers.paygems);
    showBalance();

    pEffects->toFront();
    const Point target = to.value_or(screen().centre());
    // Each step but the last lowers the number by a rounded tenth of the amount. Paying 24 from
    // 100 has a share of 2 and shows 98, 96 and so on to 82, and the tenth step shows the stored
    // balance, which makes up for the rounding. A share rounded up could lead below zero, so the
    // number stops at 0.
    const long share = std::lround(static_cast<double>(amount) / kMostIcons);
    for (int i = 1; i <= kMostIcons; ++i) {
        // A random direction at a fixed distance, so that the coins land on a ring around the
        // target.
        const Point landing = target + polar(kPayScatter, rng().between(1, 360));
        // The values are captured by copy, because the last coin leaves 9 * 120 = 1080 ms after
        // this method has begun, when its locals are gone.
        pEffects->after((i - 1) * kPayStagger, [=, this] {
            if (i < kMostIcons)
                pText->changeText(std::to_string(std::max(before - i * share, 0L)));
            else
                showBalance();
            flyFromBar(target, landing);
        });
    }
}

void wallet::flyFromBar(Point target, Point landing) {
    const auto coin = newCoin(pEffects, pScoreBar->position(), 0.3);
    const auto arrive = [this, coin, target] {
        coin->removeSelf();
        // The stars burst at the target itself, although the coins land around it.
        burst(target);
        audio().play(pSoundHandlers.addgems);
    };
    coin->animate({.y = landing.y, .time = kPayFlight, .easing = easing::outBack});
    coin->animate({.x = landing.x, .scale = 1, .time = kPayFlight, .easing = easing::inOutQuad, .onComplete = arrive});
}

void wallet::burst(Point at, double scale) {
    const auto stars = newEmitter(pEffects, "resource/particles/stars.json", at);
    if (!stars) return;
    stars->setScale(scale);
    // Nothing here ends the emitter; its time of birth is noted so that emptyTrash, run every
    // second by the bar, can discard it.
    pEmitterTrash.push_back({stars, wholeSecondsNow()});
}

void wallet::showBalance() {
    pText->changeText(gUsersManager->getCurrentUserCoins());
}

void wallet::emptyTrash() {
    // Ages are counted in whole seconds and must exceed 5, so an emitter goes once the count
    // reaches 6. The loop does not erase, as that would upset its walk through the list; the
    // erasure after it relies on discard leaving the reference empty.
    for (Burst& old : pEmitterTrash)
        if (wholeSecondsNow() - old.born > kBurstLife) discard(old.emitter);
    std::erase_if(pEmitterTrash, [](const Burst& old) { return !old.emitter; });
}

void wallet::destroy() {
    // The bounces have an owner of their own, so removing the groups would not stop them, and
    // their callbacks still use the wallet and the bar. They are ended before the bar goes.
    pBounces.endLifetime();
    pScoreBar->removeSelf();
    pEffects->removeSelf();
}

}  // namespace frostfin
