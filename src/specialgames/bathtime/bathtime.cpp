/*
 * Runs the bath as a chain of stages: a tool is offered, the child drags it, and layers of the
 * panda's skeleton fade in or out until the stage is done. The alphas of those layers are the
 * progress itself, read back, stepped and written again. Showers and a blowing dryer work frame by
 * frame in onEnterFrame(); the sponge and a rubbing dryer work on each drag move and leave
 * pMustFinish for the next frame. finishStage() puts a tool away and calls nextState(), which
 * pays, speaks and offers the next one.
 */
#include "specialgames/bathtime/bathtime.h"

#include <algorithm>
#include <cmath>

#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/sceneitems/emitter.h"
#include "core/booksystem/sceneitems/games/common/effects.h"
#include "core/booksystem/sceneitems/spineobject.h"
#include "core/booksystem/soundmanager.h"
#include "core/libs/scenechange.h"
#include "core/libs/wallet/wallet.h"
#include "engine/display/screen.h"

namespace frostfin {
namespace {

using Stage = bathtime::Stage;
using Kind = bathtime::Kind;

constexpr double kPulse = 0.8, kHoseAnchor = 0.9, kHoseX = -700, kSprayX = -650, kSprayY = -30;
constexpr double kHintLift = 30, kWhole = 1, kEpsilon = 1e-9;
constexpr Size kHoseSize{856, 115};
constexpr Millis kPulseTime = 500ms, kGrabTime = 100ms, kHintTime = 1000ms, kHomeDelay = 1000ms, kHomeTime = 500ms;
constexpr Millis kDrainDelay = 1000ms, kDrainTime = 2000ms, kSwapOut = 300ms, kSwapIn = 300ms, kSwapDelay = 500ms;
constexpr Millis kEndDelay = 1500ms;
constexpr double kMix = 0.3;

const std::string kShowerFX = "shower", kSpongeFX = "sponge", kDryerFX = "dryer", kTowelFX = "towel";
const std::array<std::string, 3> kDirt{"manchas1", "manchas2", "manchas3"};
const std::array<std::string, 2> kFoam{"espuma", "espuma2"};

/// A step of an alpha towards its end, which lands on the end itself however the steps add up in floating point:
/// so a hundred steps of 0.01 wet the panda, and no more.
double stepped(double value, double step, double low, double high) {
    const double next = std::clamp(value + step, low, high);
    // The callers compare the result with exactly 0 or 1, so a sum of 0.9999999999 has to become 1
    // or the stage would need one more step.
    if (std::abs(next - low) < kEpsilon) return low;
    if (std::abs(next - high) < kEpsilon) return high;
    return next;
}

// Tests the place of the group, not of the shower's head. There is no limit to the right, as
// offer() already holds x to kShowerMostX.
bool isWetting(const Ref<Group>& shower) {
    return shower->x > bathtime::kWetLeft && shower->y > bathtime::kWetTop && shower->y < bathtime::kWetBottom;
}

bool isDrying(const Ref<Group>& dryer) {
    return dryer->x > bathtime::kDryLeft && dryer->x < bathtime::kDryRight && dryer->y > bathtime::kDryTop &&
           dryer->y < bathtime::kDryBottom;
}

const SceneRegistration<bathtime> registration("specialgames.bathtime.bathtime");

}  // namespace

bathtime::bathtime() : bathtime(Variant{}) {}

// The variant decides whether music plays, whether stages pay coins, where the hint points, and
// whether the dryer is rubbed over the panda like a towel or blows from a distance.
bathtime::bathtime(Variant variant)
    : SpecialGame({.folder = "bathtime", .gameId = "bathtime", .card = "panda"}), pVariant(variant) {
    pPlaysMusic = pVariant.playsMusic;
}

void bathtime::create() {
    // Everything below looks up its objects in this layer, so it has to be built first.
    pLayer.buildFromFile(imageFile("bathtime.xml"), imageFile(""), view());
    pChime = loadCommonSound("gameok");
    for (const std::string& effect : {kShowerFX, kSpongeFX, kDryerFX, kTowelFX})
        gSoundManager->preload(effect, soundFile(effect), Directory::resource);

    buildTool(pShower, Kind::shower, "shower", "showerhead", "showeremitter");
    buildTool(pShower2, Kind::shower, "shower2", "shower2head", "showeremitter2");
    buildTool(pSponge, Kind::sponge, "sponge", "spongeimage", "");
    // The sponge has no emitter; its pEmitter stays empty, and code shared by the tools must leave
    // it alone.
    buildTool(pDryer, Kind::dryer, "dryer", "dryerimage", "dryeremitter");
    pShowerMenu = pLayer.object("showermenu");
    pShowerMenu2 = pLayer.object("showermenu2");

    pFirstPandaItem = pLayer.object("firstpanda");
    pSecondPandaItem = pLayer.object("secondpanda");
    // Their groups stay where the layer puts them, rather than at the middle of a figure that moves.
    for (const Ref<Group>& panda : {pFirstPandaItem, pSecondPandaItem}) panda->anchorChildren = false;
    pFirstPanda = pLayer.item<spineobject>("firstpandaspine")->skeleton();
    pSecondPanda = pLayer.item<spineobject>("secondpandaspine")->skeleton();
    // The mud that the bath is for; the rest of the panda is as the album shows it.
    for (const std::string& dirt : kDirt) setAlpha(pFirstPanda, dirt, 1);
    pFirstPanda->setAnimation(0, "idle", true);

    pBubbles = std::make_unique<bubblegenerator>(
        *this, *this, pLayer.getDisplayGroup(), std::vector<Ref<DisplayObject>>{pLayer.object("background")},
        bubblegenerator::Settings{
            .images = imageFile(""), .sounds = soundFolder(), .play = [this](const Sound& pop) { play(pop); }});
    buildControlBar({"d_4.mp3", "d_4_1.mp3"});
}

void bathtime::buildTool(Tool& tool, Kind kind, const std::string& id, const std::string& face,
                         const std::string& emitterId) {
    tool.kind = kind;
    tool.group = pLayer.object(id);
    tool.face = pLayer.object(face);
    if (emitterId.empty()) return;
    const auto item = pLayer.item<emitter>(emitterId);
    tool.pEmitterGroup = item->pDisplayGroup;
    tool.pEmitter = item->pEmitter;
    // An emitter stays quiet until onGrab() starts it.
    item->stop();
}

void bathtime::begin() {
    everyFrame([this] { onEnterFrame(); });
    nextState();
}

// Whatever the child holds, nothing of the bath goes on sounding over the next scene.
void bathtime::leave() {
    gSoundManager->stopFX();
}

// Enters the stage at once: nextState() may call back here, so a single call can run through a
// passing stage and stop at the next tool.
void bathtime::setStage(Stage stage) {
    pStage = stage;
    nextState();
}

// Stages whose names begin with TO need no child: they do their work and move on. After the first
// shower, for example, TOSPONGE pays, speaks and sets SPONGE, which offers the sponge and waits.
void bathtime::nextState() {
    switch (pStage) {
        case Stage::START: return setStage(Stage::SHOWER1);
        case Stage::SHOWER1:
            // A mix holds for one direction only, so the way back to idle needs its own call.
            // Without it the panda would jump between the two poses.
            pFirstPanda->setMix("idle", "throwwaterloop", kMix);
            pFirstPanda->setMix("throwwaterloop", "idle", kMix);
            playOnFirstPanda("idle");
            pSpeechButton->playSpeech();
            return offer(pShower);
        case Stage::TOSPONGE:
            payStage();
            pFirstPanda->setMix("idle", "sponge", kMix);
            pFirstPanda->setMix("sponge", "idle", kMix);
            say("d_4_2.mp3");
            return setStage(Stage::SPONGE);
        case Stage::SPONGE: return offer(pSponge);
        case Stage::TOSHOWER2:
            payStage();
            say("d_4_3.mp3");
            return setStage(Stage::SHOWER2);
        case Stage::SHOWER2: return offer(pShower2);
        // The chain pauses here: swapPandas() sets TOTOWEL2 itself when the second panda has faded
        // in, so the speech and the dryer wait for it.
        case Stage::TOTOWEL: payStage(); return swapPandas();
        case Stage::TOTOWEL2: say("d_4_4.mp3"); return setStage(Stage::TOWEL);
        case Stage::TOWEL: return offer(pDryer);
        case Stage::FINISH: payStage(); return finish();
    }
}

void bathtime::finish() {
    pEndTimer = after(kEndDelay, [this] { endGame(); });
}

// Reached four times in a full game, from TOSPONGE, TOSHOWER2, TOTOWEL and FINISH. pCoinsPaid
// keeps the sum of what was paid.
void bathtime::payStage() {
    if (!pVariant.paysCoins) return;
    gWallet->addCoins(kCoinsPerStage, screen().centre(), {.oneIconPerCoin = true});
    pCoinsPaid += kCoinsPerStage;
}

// Offering a tool

void bathtime::offer(Tool& tool) {
    // A drag that is aborted ends just like one that is dropped, so the dryer cannot go on blowing
    // after a lost touch. The callbacks refer to the tool itself, which is a member and lives as
    // long as the game.
    DragRules rules{.onLift = [this, &tool] { onGrab(tool); },
                    .onMove = [this, &tool] { onMove(tool); },
                    .onDrop = [this, &tool] { onRelease(tool); },
                    .onAbort = [this, &tool] { onRelease(tool); }};
    if (tool.kind == Kind::shower)
        rules.constrain = [](Point place) { return Point{std::min(place.x, kShowerMostX), place.y}; };
    tool.drag = makeDraggable(tool.group, std::move(rules));
    showHint(tool);
    dragMeAnimation(tool);
}

// Where the child sees the tool, on the canvas: a shower's group has its middle far from its head.
Point bathtime::placeOf(const Tool& tool) const {
    return pLayer.getDisplayGroup()->contentToLocal(tool.face->contentBounds().centre());
}

void bathtime::showHint(const Tool& tool) {
    // One hint exists at a time. It starts 30 above the tool and is discarded again on the first
    // move in onMove().
    discard(pHint);
    const Point at = placeOf(tool);
    pHint = make<instructions::drag>(
        pLayer.getDisplayGroup(),
        instructions::DragPath{.from = at - Point{0, kHintLift}, .to = pVariant.hintTarget, .duration = kHintTime});
    pHint->startAnimation();
}

// What pulses is what the child sees of the tool, about its own middle: a shower's group reaches far off the screen,
// where its hose will lie.
void bathtime::dragMeAnimation(Tool& tool) {
    cancelTweens(tool.face);
    // Kept from the first call only, as this method calls itself after every pulse. sendHome()
    // brings the tool back to this place and scale.
    if (!tool.pOriginal) {
        tool.pOriginal = tool.group->position();
        tool.pOriginalScale = tool.group->xScale;
    }
    tween(tool.face, {.scale = kPulse, .time = kPulseTime});
    // The second half starts when the first ends: down to 0.8 in 500 ms, back to 1 by 1000 ms,
    // then round again. onGrab() breaks the circle by cancelling the tweens of the face.
    tween(tool.face, {.scale = kWhole, .time = kPulseTime, .delay = kPulseTime, .onComplete = [this, &tool] {
                          dragMeAnimation(tool);
                      }});
}

// Holding a tool

void bathtime::onGrab(Tool& tool) {
    cancelTweens(tool.face);
    tween(tool.face, {.scale = kWhole, .time = kGrabTime});
    // The tool may lie smaller in its menu; it grows to full size in the hand, and sendHome()
    // shrinks it again.
    tween(tool.group, {.scale = kWhole, .time = kGrabTime});
    tool.isActive = true;
    // The first move is measured from here; a stale place would count as one long stroke.
    tool.pLast = tool.group->position();
    switch (tool.kind) {
        case Kind::shower:
            tool.pEmitter->start();
            (&tool == &pShower ? pShowerMenu : pShowerMenu2)->isVisible = false;
            // A shower can be let go and grabbed again within its stage, but gets its hose and
            // spray position once.
            if (!tool.pHoseOn) attachHose(tool);
            break;
        case Kind::dryer:
            tool.pEmitter->start();
            if (!pVariant.dryerRubs) gSoundManager->playFX(kDryerFX, kForever, true);
            break;
        case Kind::sponge: break;
    }
}

void bathtime::attachHose(Tool& shower) {
    // As a child of the group the hose follows the shower. With its anchor at 0.9 of 856 and x at
    // -700, it spans from about -1470 to -614, which is why the group's middle lies far from the
    // head.
    pHose = newImage(shower.group, imageFile("longhose.png"), kHoseSize);
    pHose->setAnchor(kHoseAnchor, 0.5);
    pHose->x = kHoseX;
    shower.pEmitterGroup->setPosition({kSprayX, kSprayY});
    shower.pHoseOn = true;
}

void bathtime::onMove(Tool& tool) {
    discard(pHint);
    const Point now = tool.group->position();
    // The length of this step alone: a move of 3 across and 4 down gives 5. Sponge and towel act
    // on it only above kLongestIdleMove, so holding them still does nothing.
    const double moved = std::hypot(now.x - tool.pLast.x, now.y - tool.pLast.y);
    tool.pLast = now;
    if (tool.kind == Kind::sponge) scrub(moved);
    if (tool.kind == Kind::dryer && pVariant.dryerRubs) rub(moved);
}

void bathtime::onRelease(Tool& tool) {
    switch (tool.kind) {
        case Kind::shower: break;  // it goes on spraying where it was let go
        case Kind::sponge: gSoundManager->stopFX(); break;
        case Kind::dryer:
            gSoundManager->stopFX();
            // A rubbing dryer, like the sponge, stays active after it is dropped. If the last move
            // set pMustFinish just before the release, the next frame can still finish the stage.
            if (pVariant.dryerRubs) break;
            tool.pEmitter->stop();
            tool.isActive = false;
            break;
    }
}

void bathtime::scrub(double moved) {
    if (moved <= kLongestIdleMove || !objectsOverlap(pSponge.group, pFirstPanda)) return;
    pBubbles->start();
    // Moves arrive much faster than the animation plays, so it is begun only when it is not
    // running; idle is queued behind it.
    if (pFirstPanda->getCurrentAnimation(0) != "sponge") {
        pFirstPanda->setAnimation(0, "sponge", false);
        pFirstPanda->addAnimation(0, "idle", true);
    }
    // The first mud layer speaks for all three, because they are always set together. Foam is the
    // opposite: at a dirt of 0.4 it stands at 0.6.
    const double dirt = stepped(alphaOf(pFirstPanda, kDirt[0]), -kScrubbing, 0, 1);
    for (const std::string& slot : kDirt) setAlpha(pFirstPanda, slot, dirt);
    for (const std::string& slot : kFoam) setAlpha(pFirstPanda, slot, 1 - dirt);
    gSoundManager->playFX(kSpongeFX, 0, true);
    if (dirt > 0) return;
    gSoundManager->stopFX();
    // Leaves the end to onEnterFrame(), because finishStage() releases and disables the very drag
    // whose move is being handled here.
    pSponge.pMustFinish = true;
}

void bathtime::rub(double moved) {
    if (moved <= kLongestIdleMove || !objectsOverlap(pDryer.group, pSecondPanda)) return;
    gSoundManager->playFX(kTowelFX, 0, true);
    // One number drives three layers: at a water of 0.25 the wet panda shows at 0.25 and the dry
    // one at 0.75.
    const double water = stepped(alphaOf(pSecondPanda, "water"), -kRubbing, 0, 1);
    setAlpha(pSecondPanda, "water", water);
    setAlpha(pSecondPanda, "pandawet", water);
    setAlpha(pSecondPanda, "pandadry", 1 - water);
    if (water > 0) return;
    gSoundManager->stopFX();
    pDryer.pMustFinish = true;
}

// The per-frame step works on the tool of the stage only.

void bathtime::onEnterFrame() {
    switch (pStage) {
        case Stage::SHOWER1:
            if (pShower.isActive) rinse(pShower, true);
            return;
        case Stage::SPONGE:
            // The exchange clears the flag as it reads it, so one finished scrubbing ends the
            // stage once.
            if (pSponge.isActive && std::exchange(pSponge.pMustFinish, false)) finishStage(pSponge, Stage::TOSHOWER2);
            return;
        case Stage::SHOWER2:
            if (pShower2.isActive) rinse(pShower2, false);
            return;
        case Stage::TOWEL:
            if (!pDryer.isActive) return;
            gSoundManager->playFX(kDryerFX, kForever, true);
            if (!pVariant.dryerRubs) return dry();
            if (std::exchange(pDryer.pMustFinish, false)) finishStage(pDryer, Stage::FINISH);
            return;
        default: return;
    }
}

// Called on every frame while a shower is active, even after it was let go. Each frame inside the
// wetting area adds kWetting, so the pace follows the frame rate and progress made outside it is
// kept.
void bathtime::rinse(Tool& shower, bool isFirst) {
    gSoundManager->playFX(kShowerFX, kForever, true);
    if (!isWetting(shower.group)) {
        // Out of reach, the panda calms down in the first rinse; in the second it keeps the
        // animation it has.
        if (isFirst) playOnFirstPanda("idle");
        return;
    }
    playOnFirstPanda("throwwaterloop");
    const double water = stepped(alphaOf(pFirstPanda, "water"), kWetting, 0, 1);
    setAlpha(pFirstPanda, "water", water);
    setAlpha(pFirstPanda, "pandadry", 1 - water);
    if (isFirst) {
        setAlpha(pFirstPanda, "pandawet", water);
        if (water == 1) finishStage(shower, Stage::TOSPONGE);
        return;
    }
    for (const std::string& slot : kFoam) setAlpha(pFirstPanda, slot, 1 - water);
    // The wet fur comes in twice as fast as the water: at 0.3 it stands at 0.6, and from 0.5 on it
    // is complete, while the foam fades over the whole way.
    setAlpha(pFirstPanda, "pandawet", std::min(2 * water, 1.0));
    pBubbles->stop();
    if (water >= 1) finishStage(shower, Stage::TOTOWEL);
}

void bathtime::dry() {
    if (!isDrying(pDryer.group)) return;
    const double water = stepped(alphaOf(pSecondPanda, "water"), -kDrying, 0, 1);
    setAlpha(pSecondPanda, "water", water);
    setAlpha(pSecondPanda, "pandawet", water);
    // Mirrors the second rinse: the dry fur is complete when half the water is gone, and at a
    // water of 0.7 it stands at 0.6.
    setAlpha(pSecondPanda, "pandadry", std::min(2 * (1 - water), 1.0));
    if (water == 0) finishStage(pDryer, Stage::FINISH);
}

void bathtime::finishStage(Tool& tool, Stage next) {
    // Separates the tools that have an emitter and a running sound from the sponge, whose sound
    // scrub() has already stopped.
    const bool blows = tool.kind != Kind::sponge;
    if (blows) gSoundManager->stopFX();
    // From here on the tool can no longer be grabbed, so the way home is not disturbed.
    tool.group->removeListeners();
    play(pChime);
    if (blows) tool.pEmitter->stop();
    pStage = next;
    // The child may still be holding the tool when the stage ends; the drag is let go before it is
    // disabled.
    tool.drag->release();
    tool.drag->isEnabled = false;
    tool.isActive = false;
    starBurst(pLayer.getDisplayGroup(), placeOf(tool));
    after(kHomeDelay, [this, &tool] { sendHome(tool); });
    if (tool.kind == Kind::shower) playOnFirstPanda("idle");
    // Comes last, when the old tool is at rest, since it may offer the next one straight away.
    nextState();
}

void bathtime::sendHome(Tool& tool) {
    // pOriginal is set as soon as a tool is offered; without it the tool would stay where it is.
    const Point home = tool.pOriginal.value_or(tool.group->position());
    tween(tool.group, {.x = home.x,
                       .y = home.y,
                       .scale = tool.pOriginalScale,
                       .time = kHomeTime,
                       .easing = easing::outQuad,
                       .onComplete = [this, &tool] {
                           if (tool.kind != Kind::shower) return;
                           discard(pHose);
                           if (&tool == &pShower) pShowerMenu->isVisible = true;
                           // rinse() reads this alpha as its progress, so the water of the first
                           // shower must drain before the second, or that one would be finished in
                           // its first frame. The drain ends 4.5 seconds after the stage: 1 s
                           // until the tool leaves, 0.5 s on the way, 1 s of delay and 2 s of
                           // fading.
                           const TweenedNumber water{[this] { return alphaOf(pFirstPanda, "water"); },
                                                     [this](double alpha) { setAlpha(pFirstPanda, "water", alpha); },
                                                     0};
                           tweenNumber(pFirstPanda, water, {.time = kDrainTime, .delay = kDrainDelay});
                       }});
}

// The pandas

void bathtime::swapPandas() {
    pSecondPanda->setAnimation(0, "idle", true);
    // The second panda starts fully wet, because dry() and rub() count its water down from 1.
    setAlpha(pSecondPanda, "water", 1);
    setAlpha(pSecondPanda, "pandawet", 1);
    setAlpha(pSecondPanda, "pandadry", 0);
    pSecondPandaItem->toFront();
    tween(pFirstPandaItem, {.alpha = 0, .time = kSwapOut});
    // The first panda is gone after 300 ms and the second fades in from 500 to 800 ms, so they are
    // not seen together. It becomes visible only when its fade begins.
    tween(pSecondPandaItem, {.alpha = 1,
                             .time = kSwapIn,
                             .delay = kSwapDelay,
                             .onStart = [this] { pSecondPandaItem->isVisible = true; },
                             .onComplete = [this] { setStage(Stage::TOTOWEL2); }});
}

void bathtime::playOnFirstPanda(const std::string& animation) {
    // rinse() calls this on every frame; setting the same animation again would hold it at its
    // beginning.
    if (pFirstPanda->getCurrentAnimation(0) != animation) pFirstPanda->setAnimation(0, animation, true);
}

double bathtime::alphaOf(const Ref<Skeleton>& panda, const std::string& slot) {
    const Slot* found = panda->findSlot(slot);
    // A slot the skeleton lacks reads as 0, and setAlpha() passes over it without a word, so a
    // wrong name shows up as missing progress rather than as an error.
    return found ? found->color.a : 0;
}

// The game sets a layer's colour to white with an alpha, and reads the alpha back.
void bathtime::setAlpha(const Ref<Skeleton>& panda, const std::string& slot, double alpha) {
    if (Slot* found = panda->findSlot(slot)) found->color = Color{1, 1, 1, alpha};
}

}  // namespace frostfin
