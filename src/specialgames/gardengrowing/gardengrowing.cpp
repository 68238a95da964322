/*
 * Runs the garden as a chain of states: enter stores a state and nextState starts its job, while
 * the states whose names begin with TO clear away the finished job and wait before the next. The
 * Hole records carry the work from job to job: the depth dug, the seeds chosen, the mound, the
 * plant and its harvest. Digging, sowing and harvesting advance through touches, spine events and
 * the ends of tweens, but watering is tested in every frame. A job ends once the last hole is
 * through it, in whatever order the child takes them.
 */
#include "specialgames/gardengrowing/gardengrowing.h"

#include <ranges>

#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/sceneitems/games/common/animal.h"
#include "core/booksystem/sceneitems/games/common/effects.h"
#include "core/libs/canvas.h"
#include "core/libs/wallet/wallet.h"
#include "engine/base/random.h"
#include "engine/display/shapes.h"

namespace frostfin {
namespace {

using Hole = gardengrowing::Hole;

// Far off on the field, and clear of the buttons along the top right with its smoke, on every screen.
constexpr Point kTractorPlace{1210, 345};
constexpr double kTractorScale = 0.8;
// The can hangs up and to the right of the bed that it waters, and so passes over the pig, whose face a child
// would then lose. The pig trots out of its way, to the far side of the garden.
constexpr Point kPigAside{400, 560};
constexpr double kPigHidden = 0.15;  // of the pig, under the can, before it moves
constexpr Millis kTrot = 600ms;
// Held tilted, the can reaches this far from its middle; it stays whole on screen, below the buttons along the top.
constexpr Size kTiltedCanReach{125, 125};
constexpr double kTopBand = 110;
constexpr Point kPigPlace{1100, 560}, kShovelHome{666, 330}, kCanHome{666, 300};
constexpr Point kFirstDot{206, 718}, kHintTarget{206, 685.8}, kBarrowPlace{666, 490}, kBarrowFrontPlace{664, 490};
constexpr double kHoleSpacing = 230, kEnvelopeSpacing = 110, kPanelMargin = 100;

constexpr Size kDotSize{104.4, 57.6}, kHoleSize{211, 121}, kMoundSize{181, 30};
constexpr Size kPanelSize{401, 189}, kEnvelopeSize{83, 104}, kCopySize{122, 151};
constexpr Size kPlantSize{184, 137}, kPulledCarrotSize{96, 237};
constexpr Size kCanSize{214, 134}, kBarrowSize{333, 189}, kBarrowFrontSize{315, 175};

// From the foot of a hole.
constexpr Point kSandOffset{0, -30}, kEnvelopeOffset{120, -190}, kMoundOffset{0, -45};
constexpr Point kArrowOffset{-10, -130}, kPlantOffset{0, -60};
// From a marker, from a tilted envelope and from a plant.
constexpr Point kShovelOffset{50, -60}, kSeedsOffset{-50, 40}, kStarsOffset{0, -50};
// In the can.
constexpr Point kSpout{-85, -40};
// Turned by the can's tilt of -50 degrees, the middle of this area, (-210, 0), comes to about
// (-135, 161), which is kPourOffset below. A change here or to kCanTilt has to be carried over to
// that offset.
constexpr Rect kPourArea = Rect::around({-210, 0}, {60, 40});
// From the tilted can to where its water comes down.
constexpr Point kPourOffset{-135, 161};

constexpr double kPigScale = 0.08, kPigMix = 0.2, kUnseen = 0.0001, kPlantAnchor = 0.9;
constexpr double kDepthPerDig = 0.5, kPitDepth = 0.6, kGrowthPerFrame = 0.02, kSprouted = 0.3, kCanTilt = 50,
                 kThrowTop = 80;
constexpr int kCoinsPerVegetable = 15;
constexpr Millis kMove = 300ms, kPause = 1000ms, kFlight = 1500ms, kEndDelay = 1500ms;

const std::string kCarrot = "carrot", kWater = "water";
// Each name is also the stem of two pictures: carrot gives carrotenvelope.png for the sowing and
// carrot.png for the plant.
const std::array<std::string, 3> kVegetables{"broccoli", "lettuce", kCarrot};

// Callers may add to the returned value before they start it, as the can adds a rotation and a
// rejected envelope an alpha.
TweenTo glide(Point place, Millis time, Owner::Callback then = {}) {
    return {.x = place.x, .y = place.y, .time = time, .easing = easing::outQuad, .onComplete = std::move(then)};
}

Point keepCanInSight(Point wanted) {
    // With the view's top at 0, the can's middle gets no higher than 125 + 110 = 235. The clamps
    // need a view at least 250 wide and 360 high, or their limits would cross.
    const Rect room = visibleCanvas().inset(kTiltedCanReach.width, kTiltedCanReach.height);
    return {std::clamp(wanted.x, room.left, room.right), std::clamp(wanted.y, room.top + kTopBand, room.bottom)};
}

/// Rocks from side to side, asking to be picked.
void sway(Owner& owner, const Ref<DisplayObject>& plant) {
    constexpr double kLean = 4;
    plant->rotation = -kLean;
    owner.tween(plant, {.rotation = kLean, .time = 1100ms, .easing = easing::continuousLoop, .iterations = kForever});
}

const SceneRegistration<gardengrowing> registration("specialgames.gardengrowing.gardengrowing");

}  // namespace

gardengrowing::gardengrowing()
    : SpecialGame({.folder = "gardengrowing", .gameId = "plantvegetables", .card = "cerdo"}) {}

void gardengrowing::create() {
    pPlayGroup = buildPlayGroup();
    pSounds = {.gameok = loadCommonSound("gameok"),
               .dig = loadSound(soundFile("dig")),
               .seed = loadSound(soundFile("seed")),
               .boing = loadSound(soundFile("boing"))};
    gSoundManager->preload(kWater, soundFile(kWater), Directory::resource);
    newIdleFigure(imageFile("tractor.json"), kTractorPlace)->setScale(kTractorScale);
    buildControlBar({"d_5.mp3", "d_5_1.mp3"});
    buildPig();
}

void gardengrowing::introduce() {
    pSpeechButton->playSpeech();
}

void gardengrowing::leave() {
    // The water's sound loops without end while the can pours, so leaving in the middle of it has
    // to silence it.
    gSoundManager->stopFX();
}

void gardengrowing::enter(State state) {
    pState = state;
    nextState();
}

void gardengrowing::nextState() {
    switch (pState) {
        case State::INIT: buildHoles(); return enter(State::SHOVING);
        case State::SHOVING: return offerShovel();
        case State::TOSEEDS: return pauseBefore(State::SEEDS);
        case State::SEEDS: return offerSeeds();
        case State::TOWATER: return pauseBefore(State::WATER);
        case State::WATER: return offerCan();
        case State::TOPICKUP: return pauseBefore(State::PICKUP);
        case State::PICKUP: return offerHarvest();
    }
}

void gardengrowing::pauseBefore(State next) {
    // Takes away what the finished job put in destroyable: the shovel, the panel with its
    // envelopes, or the can. A tool that is not listed there would stay on into the next job.
    resetDisplayObjectsTable(destroyable);
    cheer("ok");
    after(kPause, [this, next] { enter(next); });
}

// Digging

void gardengrowing::buildHoles() {
    Point place = kFirstDot;
    for (Hole& hole : holes) {
        hole.dot = newPicture("shoverdot", kDotSize, place);
        tween(hole.dot, {.alpha = 0.5, .time = 2000ms, .easing = easing::continuousLoop, .iterations = kForever});
        // The foot of the hole lies on the lower edge of its dot, at 718 + 28.8 = 746.8. Anchored
        // there, the hole opens upwards as its scale grows, and this position serves later as the
        // foot for mound and plant.
        hole.image = newPicture("hole", kHoleSize, place + Point{0, kDotSize.height / 2});
        hole.image->anchorY = 1;
        hole.image->setScale(hole.depth = kUnseen);
        place.x += kHoleSpacing;
    }
}

void gardengrowing::offerShovel() {
    pShovel.figure = newIdleFigure(imageFile("shover.json"), kShovelHome);
    pShovel.figure->onSpine([this](const SpineEvent& event) { onShoverWork(event); });
    pShovel.drag = makeDraggable(pShovel.figure, {.onDrop = [this] { onShoverDrop(); }});
    destroyable.push_back(pShovel.figure);
    showHint(kShovelHome, kHintTarget);
}

void gardengrowing::onShoverDrop() {
    // If the shovel touches two dots, the first in the order of holes is taken.
    const auto hole = std::ranges::find_if(holes, [&](const Hole& h) { return objectsOverlap(pShovel.figure, h.dot); });
    if (hole == holes.end()) return pShovel.drag->goHome(kMove);

    // The spine events name no hole, so onShoverWork learns from here which one is being dug. The
    // drag stays off until the shovel is home again.
    pShovel.pHole = &*hole;
    pShovel.drag->isEnabled = false;
    tween(pShovel.figure, glide(hole->dot->position() + kShovelOffset, 200ms,
                                [this] { pShovel.figure->setAnimation(0, "shoving", true); }));
    // The glide above has already read the dot's place, so the dot may go only now.
    discard(hole->dot);
    discard(pHint);
    cheer("softok");
}

void gardengrowing::onShoverWork(const SpineEvent& event) {
    if (event.eventName != "shoverup") return;
    Hole& hole = *pShovel.pHole;
    play(pSounds.dig);
    newEmitter(pPlayGroup, imageFile("shoversand.json"), hole.image->position() + kSandOffset);
    // The animation loops on for a second after the hole is done. Those strokes still sound and
    // throw sand, but must not call completeHole a second time.
    if (hole.pFinished) return;

    // From 0.0001 the first stroke gives 0.5001 and the second 1.0001, which is cut to exactly 1.
    // The comparison with 1 below relies on that cut.
    hole.depth = std::min(hole.depth + kDepthPerDig, 1.0);
    tween(hole.image, {.scale = hole.depth, .time = 100ms});
    hole.pFinished = hole.depth == 1;
    if (hole.pFinished) after(kPause, [this] { completeHole(); });
}

void gardengrowing::completeHole() {
    // After the last hole the shovel is neither sent home nor enabled again, since the pause
    // before the seeds clears it away.
    if (std::ranges::all_of(holes, &Hole::pFinished)) return enter(State::TOSEEDS);
    pShovel.figure->setAnimation(0, "idle", true);
    tween(pShovel.figure, glide(kShovelHome, kMove, [this] { pShovel.drag->isEnabled = true; }));
}

// Sowing

void gardengrowing::offerSeeds() {
    say("d_5_2.mp3");
    const auto panel = newPicture("seedsbg", kPanelSize, kCanvasCentre);
    fromDeviceTop(panel, kPanelMargin);
    destroyable.push_back(panel);

    // Worked out after fromDeviceTop has moved the panel: the envelopes stand 110 to its left, on
    // its middle and 110 to its right.
    Point place = panel->position() - Point{kEnvelopeSpacing, 0};
    for (const std::string& vegetable : kVegetables) {
        const auto envelope = newPicture(vegetable + "envelope", kEnvelopeSize, place);
        onTouch(envelope, [this, vegetable, place](const Touch& touch) {
            if (touch.began()) onCreateEnvelope(vegetable, place, touch);
            return true;
        });
        popIn(*this, envelope);
        pEnvelopes.push_back(envelope);
        destroyable.push_back(envelope);
        place.x += kEnvelopeSpacing;
    }
    showHint(panel->position(), kHintTarget);
}

void gardengrowing::onCreateEnvelope(const std::string& vegetable, Point home, const Touch& touch) {
    const auto copy = newPicture(vegetable + "envelope", kCopySize, home);
    const auto drag = makeDraggable(copy, {.onLift = [copy] { copy->alpha = 1; },  // it may be caught as it fades
                                           .onDrop = [=, this] { onEnvelopeDrop(copy, vegetable, home); }});
    // Hands the touch that pressed the envelope over to the copy, so the child drags on without a
    // second press. The envelope itself stays on the panel, and its seeds can be chosen again for
    // another hole.
    drag->lift(touch);
    if (pHint) pHint->toFront();
}

void gardengrowing::onEnvelopeDrop(const Ref<Image>& copy, const std::string& vegetable, Point home) {
    for (Hole& hole : holes | std::views::reverse) {
        // The middle of the copy decides, not its edge. The holes are 211 wide and 230 apart, so
        // it can lie in one of them at most. Over a hole that is already sown, the copy flies home
        // like any other miss.
        if (hole.pSeedsType || !isPointInside(copy->localToContent({}), hole.image)) continue;
        // Set before the pouring starts, so that a second envelope cannot claim the hole during
        // the 2.5 seconds that it takes.
        hole.pSeedsType = vegetable;
        return sow(hole, copy);
    }
    TweenTo back = glide(home, kMove);
    back.alpha = 0;
    tweenAndRemove(*this, copy, back);
}

void gardengrowing::sow(Hole& hole, const Ref<Image>& copy) {
    // From here the copy moves by itself and can no longer be caught.
    copy->removeListeners();
    discard(pHint);
    cheer("softok");

    const auto pour = [this, copy] {
        newEmitter(pPlayGroup, imageFile("seedsemitter.json"), copy->position() + kSeedsOffset);
        // The emitter was added last and would cover the envelope, so the envelope is brought in
        // front of its seeds again.
        copy->toFront();
        play(pSounds.seed);
    };
    // The steps are spaced by their delays: the copy arrives at 300 ms, tilts from 500 to 800 and
    // then pours, turns upright from 2000 to 2300, and fades at 2500 as the seeds are buried.
    tween(copy, glide(hole.image->position() + kEnvelopeOffset, kMove));
    tween(copy, {.rotation = -90, .time = kMove, .delay = 500ms, .easing = easing::outQuad, .onComplete = pour});
    tween(copy, {.rotation = 0, .time = kMove, .delay = 2000ms, .easing = easing::outQuad});
    after(2500ms, [this, &hole, copy] {
        tweenAndRemove(*this, copy, {.alpha = 0, .time = kMove});
        burySeeds(hole);
    });
}

void gardengrowing::burySeeds(Hole& hole) {
    const Ref<Image>& mound = hole.mound = newPicture("buriedseeds", kMoundSize, hole.image->position() + kMoundOffset);
    mound->anchorY = 1;
    mound->alpha = 0;
    mound->toBack();  // behind an envelope on its way to the next hole
    // The hole's picture only turns clear and is not removed: its position is still needed for the
    // seedling, and leavePit shows it again.
    tween(hole.image, {.alpha = 0, .time = kMove});
    tween(mound, {.alpha = 1, .time = kMove, .onComplete = [this, &hole] {
                      // Set when the mound is fully shown, not when the seeds are chosen, so the
                      // watering cannot begin while another envelope is still pouring.
                      hole.pSeedsBuried = true;
                      if (std::ranges::all_of(holes, &Hole::pSeedsBuried)) enter(State::TOWATER);
                  }});
}

// Watering

void gardengrowing::plantSeedling(Hole& hole) {
    const Point foot = hole.image->position();
    hole.pArrow = newIdleFigure(imageFile("arrowanimation.json"), foot + kArrowOffset);
    hole.pPlant.image = newPicture(hole.pSeedsType.value_or(kCarrot), kPlantSize, foot + kPlantOffset);
    // The plant grows out of a fixed point a tenth of its height above its lower edge.
    hole.pPlant.image->anchorY = kPlantAnchor;
    hole.pPlant.image->setScale(kUnseen);
}

void gardengrowing::offerCan() {
    say("d_5_3.mp3");
    for (Hole& hole : holes) plantSeedling(hole);

    pCan.group = newGroup(pPlayGroup);
    pCan.group->setPosition(kCanHome);
    // Added to the group before the can's picture, so that the water is drawn behind the can.
    pCan.pEmitter = newEmitter(pCan.group, imageFile("watercanemitter.json"), kSpout);
    pCan.pEmitter->stop();
    newImage(pCan.group, imageFile("watercan.png"), kCanSize);
    // An unseen rectangle that moves and turns with the can and tells isWatered where the water
    // comes down.
    pCan.pOverlapArea = newRect(pCan.group, kPourArea);
    pCan.pOverlapArea->isVisible = false;
    pCan.drag = makeDraggable(pCan.group, {.constrain = keepCanInSight,
                                           .onLift = [this] { tiltCan(); },
                                           .onMove = [this] { discard(pHint); },
                                           .onDrop = [this] { putCanBack(); }});
    destroyable.push_back(pCan.group);
    everyFrame([this] { onEnterFrame(); });
    // The hint shows where to take the can, not where the water falls: (206 + 135, 685.8 - 161) =
    // (341, 524.8) brings the water down on the first bed.
    showHint(kCanHome, kHintTarget - kPourOffset);
}

void gardengrowing::tiltCan() {
    // Water and sound wait for the end of the tilt, so an upright can pours nothing.
    tween(pCan.group, {.rotation = -kCanTilt, .time = 200ms, .onComplete = [this] {
                           pCan.pEmitter->rotation = kCanTilt;  // so that the water falls downwards
                           pCan.pEmitter->start();
                           gSoundManager->playFX(kWater, kForever, true);
                       }});
}

void gardengrowing::putCanBack(Callback then) {
    // A can dropped within 200 ms of its lift is still tilting. Left to run, that tween would
    // start the water after the can was put back.
    cancelTweens(pCan.group);
    gSoundManager->stopFX();
    pCan.pEmitter->stop();
    TweenTo back = glide(kCanHome, 500ms, std::move(then));
    back.rotation = 0;
    tween(pCan.group, back);
}

void gardengrowing::onEnterFrame() {
    // The step also runs in frames after the watering; this test keeps them idle and lets the
    // ending below happen once.
    if (pState != State::WATER) return;
    keepPigInSight();
    for (Hole& hole : holes)
        if (!hole.pPlant.pAllGrownUp && isWatered(hole.pPlant)) grow(hole);
    if (!std::ranges::all_of(holes, &Plant::pAllGrownUp, &Hole::pPlant)) return;

    // Set directly rather than through enter: the watering stops at once, but nextState waits
    // until the can is home, since the pause that it starts removes the can.
    pState = State::TOPICKUP;
    trotPigTo(kPigPlace);
    pCan.group->removeListeners();
    putCanBack([this] { nextState(); });
}

// A seedling is a mere point, which no small child could aim at, so it counts at the size it will have.
bool gardengrowing::isWatered(const Plant& plant) const {
    // The anchor lies at 0.9 of the height and the middle at 0.5, so the middle of the full-grown
    // plant is 0.4 * 137 = 54.8 above its position.
    const Point middle =
        pPlayGroup->localToContent(plant.image->position()) - Point{0, (kPlantAnchor - 0.5) * kPlantSize.height};
    return Rect::around(middle, kPlantSize).touches(pCan.pOverlapArea->contentBounds());
}

void gardengrowing::grow(Hole& hole) {
    const Ref<Image>& plant = hole.pPlant.image;
    // The scale itself holds the progress, so a plant left dry halfway goes on from there. From
    // 0.0001 it takes 50 watered frames to reach 1, and the arrow goes at the fifteenth, at
    // 0.3001.
    plant->setScale(std::min(plant->xScale + kGrowthPerFrame, 1.0));
    if (plant->xScale > kSprouted) discard(hole.pArrow);
    if (plant->xScale < 1) return;

    hole.pPlant.pAllGrownUp = true;
    starBurst(pPlayGroup, plant->position() + kStarsOffset);
    play(pSounds.gameok);
    cheer("softok");
}

// The harvest

void gardengrowing::offerHarvest() {
    say("d_5_4.mp3");
    popIn(*this, newPicture("carretilla", kBarrowSize, kBarrowPlace));
    // Drawn apart from the barrow's back so that the vegetables can land between the two. It is
    // kept because each throw has to raise it again.
    carretillafront = newPicture("carretilla_front", kBarrowFrontSize, kBarrowFrontPlace);
    popIn(*this, carretillafront);
    raiseStandingPlants();
    for (Hole& hole : holes) {
        sway(*this, hole.pPlant.image);
        hole.pPlant.pull = onTouch(hole.pPlant.image, [this, &hole](const Touch& touch) {
            if (!touch.began()) return false;
            onTouchPlant(hole);
            return true;
        });
    }
}

void gardengrowing::onTouchPlant(Hole& hole) {
    hole.pPlant.pull.cancel();  // once out, it is on its way to the barrow, and no more to be touched
    // A reference, so that the pulled carrot put in below becomes the hole's plant. The place is
    // copied before the old picture is discarded.
    Ref<Image>& vegetable = hole.pPlant.image;
    const Point place = vegetable->position();
    const bool isCarrot = hole.pSeedsType == kCarrot;
    if (isCarrot) {
        discard(vegetable);
        vegetable = newPicture("fullcarrot", kPulledCarrotSize, place);
        vegetable->anchorY = kPlantAnchor;  // or its tip would come through the barrow's floor
    }
    // Must come before throwIntoBarrow, which ends by raising the plants not yet placed and would
    // lift this one over the barrow's front.
    hole.pPlant.pPlaced = true;
    play(pSounds.boing);
    leavePit(hole);
    throwIntoBarrow(vegetable, isCarrot);
    gWallet->addCoins(kCoinsPerVegetable, pPlayGroup->localToContent(place), {.oneIconPerCoin = true});
    discard(pHint);
}

// The vegetable leaves a small hole where its seeds were, not a mound of seeds that never grew.
void gardengrowing::leavePit(Hole& hole) {
    tweenAndRemove(*this, hole.mound, {.alpha = 0, .time = kMove});
    // The hole is still clear from the burying, so its scale can jump to 0.6 unseen before it
    // fades in.
    hole.image->setScale(hole.depth = kPitDepth);
    tween(hole.image, {.alpha = 1, .time = kMove});
}

void gardengrowing::throwIntoBarrow(const Ref<Image>& vegetable, bool isCarrot) {
    // A carrot is at scale 0.7 at the top of its flight and 0.4 when it lands, the others at 0.85
    // and 0.7. They land at random between x 635 and 754, a carrot at y 540 to 559 and the others
    // at 550 to 569.
    const double shrink = isCarrot ? 0.3 : 0.15, depth = isCarrot ? 70 : 80;
    const double x = kBarrowFrontPlace.x - 30 + rng().between(1, 120);
    const double y = kBarrowFrontPlace.y + depth - rng().between(1, 20);
    // Ends the sway, which would otherwise loop on through the flight.
    cancelTweens(vegetable);
    // The sideways move lasts the whole flight while the height rises in the first half and falls
    // in the second, which together make an arc.
    tween(vegetable, {.x = x, .time = kFlight});
    tween(vegetable, {.y = kThrowTop, .scale = 1 - shrink, .time = kFlight / 2, .easing = easing::outQuad});
    tween(vegetable, {.y = y,
                      .scale = 1 - 2 * shrink,
                      .time = kFlight / 2,
                      .delay = kFlight / 2,
                      .easing = easing::inQuad,
                      .onComplete = [this] { checkEndGame(); }});
    // The order makes the layers: the vegetable over the barrow's back, the barrow's front over
    // the vegetable, and the plants still in the ground over both.
    vegetable->toFront();
    carretillafront->toFront();
    raiseStandingPlants();
}

// The barrow stands behind the bed.
void gardengrowing::raiseStandingPlants() {
    for (const Hole& hole : holes)
        if (!hole.pPlant.pPlaced) hole.pPlant.image->toFront();
}

// At the landing of the last vegetable to be thrown.
void gardengrowing::checkEndGame() {
    // Counts landings rather than touches, so the game waits for vegetables still in the air.
    if (++pLanded < std::ssize(holes)) return;
    closeInput();
    cheer("ok");
    after(kEndDelay, [this] { endGame(); });
}

// What all the jobs use

void gardengrowing::buildPig() {
    pPig = newAnimal(pPlayGroup, "cerdo", {.scale = kPigScale, .feet = kPigPlace}).value().figure;
    const auto animations = {"idle", "softok", "ok"};
    // Sets the blend for all nine pairs, each animation with itself included, because cheer may
    // cut in on any of them.
    for (const char* from : animations)
        for (const char* to : animations) pPig->setMix(from, to, kPigMix);
}

void gardengrowing::keepPigInSight() {
    // A trot under way is finished first, or the pig could turn round in the middle of it.
    if (pPigTrot.isActive()) return;
    const Rect pig = pPig->contentBounds(), can = pCan.group->contentBounds();
    const Rect hidden = pig.intersected(can);
    // Each side is tested by itself, since two negative sides would multiply to a positive area.
    if (hidden.width() <= 0 || hidden.height() <= 0) return;
    // For a pig with bounds of 100 by 200, more than 3000 of its 20000 square units must be
    // covered. It then leaves for the other side: from the right of the centre to x 400, otherwise
    // to x 1100.
    if (hidden.width() * hidden.height() > kPigHidden * pig.width() * pig.height())
        trotPigTo(pPig->x > kCanvasCentre.x ? kPigAside : kPigPlace);
}

// It looks where it goes, and then back into the garden.
void gardengrowing::trotPigTo(Point place) {
    if (pPig->position() == place) return;
    // The unmirrored figure faces left. On the way from 1100 to 400 the scale is positive; on
    // arrival the centre lies to the right, so it turns negative.
    const auto facing = [](double towards) { return towards < 0 ? kPigScale : -kPigScale; };
    pPig->xScale = facing(place.x - pPig->x);
    pPigTrot = tween(pPig, glide(place, kTrot, [this, facing] { pPig->xScale = facing(kCanvasCentre.x - pPig->x); }));
}

void gardengrowing::cheer(const std::string& animation) {
    // The cheer plays once and the idle loop is queued behind it, so callers need not reset the
    // pig.
    pPig->setAnimation(0, animation, false);
    pPig->addAnimation(0, "idle", true);
}

void gardengrowing::showHint(Point from, Point to) {
    // One hint at a time: the one before goes first, if the child has not already ended it.
    discard(pHint);
    pHint = make<instructions::drag>(pPlayGroup, instructions::DragPath{.from = from, .to = to});
    pHint->startAnimation();
}

Ref<Image> gardengrowing::newPicture(const std::string& name, Size size, Point position) {
    const auto picture = newImage(pPlayGroup, imageFile(name + ".png"), size);
    picture->setPosition(position);
    return picture;
}

Ref<Skeleton> gardengrowing::newIdleFigure(const std::string& file, Point position) {
    const auto figure = newSpineObject(pPlayGroup, {.skeletonFile = file, .position = position});
    // Every skeleton file passed in here has to contain an animation named idle.
    figure->setAnimation(0, "idle", true);
    return figure;
}

}  // namespace frostfin
