/*
 * Plays a slingshot level as a state machine that step drives once a frame. A released ball goes
 * from shooting to shoot, and to crashing once it hits something movable; only then do impacts
 * knock out enemies. restartIn leads to mustPause, which step turns into paused, and after the
 * reload the state is shooting again; a ball past the miss line waits in restarting. When the last
 * enemy is knocked out, checkGameEnd sets gameFinished. The waits share pTimer, so that restarting
 * or ending a level has one handle to cancel.
 */
#include "core/booksystem/sceneitems/games/arcade/slingshot.h"

#include "core/booksystem/bookmanager.h"
#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/sceneitems/games/arcade/slingshotchooselevel.h"
#include "core/booksystem/sceneitems/games/common/bodies.h"
#include "core/booksystem/sceneitems/games/common/effects.h"
#include "core/booksystem/sceneitems/games/common/layout.h"
#include "core/libs/instructions/drag.h"
#include "core/libs/pressandspring.h"
#include "core/libs/spineobject.h"
#include "core/libs/wallet/wallet.h"
#include "core/usersmanagement/progressmanager.h"
#include "core/usersmanagement/usersmanager.h"
#include "engine/base/random.h"
#include "engine/display/shapes.h"
#include "engine/input/input.h"
#include "engine/particles/emitter.h"

namespace frostfin::arcade {
namespace {

const ItemRegistration<slingshot> registration("arcade.angrybirds");

constexpr Point kGravity{0, 15};
constexpr double kLeftmostPull = 66, kLowestPull = 773;
constexpr double kTurnPerPull = -0.2, kImpulsePerPull = 2, kAudiblePull = 150;
constexpr Point kHintFrom{6, 0}, kHintTo{-164, 50};

// Counted from the level's target position.
constexpr double kCameraLimit = 300, kMissLine = 666, kRightEdge = kCameraLimit + kCanvasCentre.x;

// Above 10 the ball's hit starts a crash, above 20 an impact prolongs it, and above 30 it also
// knocks out enemies and makes items sound. An impact of 25 thus only keeps the crash going.
constexpr double kImpactForce = 10, kCrashForce = 20, kKnockOutForce = 30;
constexpr Rect kEnemyBox = Rect::around({5, -5}, {90, 70});
constexpr double kChestScale = 0.3, kCardScale = 0.2, kCardLift = 30;
constexpr int kChestCoins = 20, kChestPoints = 10, kDeathAudios = 9;

constexpr Millis kChooserDelay = 100ms, kPreviewTime = 2000ms, kHintDelay = 2000ms;
constexpr Millis kFlightTime = 4000ms, kSettleTime = 1000ms, kReloadTime = 1500ms;
constexpr Millis kKnockOutDelay = 300ms, kOpenChestTime = 1000ms, kCardTime = 3000ms, kEndingDelay = 3500ms;

// The box is slightly smaller than the picture unless the XML gives its own half sizes: a picture
// of 100 by 50 gets halves of 48 and 24, so a box of 96 by 48.
Rect blockBox(const XmlNode& element, const DisplayObject& picture) {
    const double halfWidth = element.number("halfwidth").value_or(picture.width() / 2 - 2);
    const double halfHeight = element.number("halfheight").value_or(picture.height() / 2 - 1);
    return Rect::around({element.number("boxx").value_or(0), element.number("boxy").value_or(0)},
                        {2 * halfWidth, 2 * halfHeight});
}

}  // namespace

Ref<Group> slingshot::build(const ItemSource& source) {
    beforeBuild(source);
    physics().start();
    physics().setGravity(kGravity);
    pMaxLevel = savedLevel();

    // Behind the scenery, so that the snowball gets the touches on the pictures in front of it.
    onTouch(newHitArea(pDisplayGroup, Rect::at({}, kCanvas)), [this](const Touch& touch) {
        if (pState == State::shooting) pScenery->onDragScenario(touch);
        return true;
    });
    pScenery = make<SlingshotScenery>(pDisplayGroup, pItemXML.required("scenario"), pResourcePath);
    pConstruction = newGroup(pScenery->pBulletGroup);
    buildSlingshot(pItemXML.required("bullet"), pItemXML.required("rubbers"));
    if (const auto element = pItemXML.child("restartbutton")) buildRestartButton(*element);
    pInstructions = make<instructions::drag>(pDisplayGroup, instructions::DragPath{pRest + kHintFrom, pRest + kHintTo});
    return pDisplayGroup;
}

// Creation order is drawing order: the snowball lies between the two bands. Its body starts out
// fixed, or gravity would pull it off the sling before the throw.
void slingshot::buildSlingshot(const XmlNode& bullet, const XmlNode& rubbers) {
    pBackRubber = newRubber(rubbers, "back");
    pBullet = newPicture(bullet, pScenery->pBulletGroup);
    pFrontRubber = newRubber(rubbers, "front");
    pRest = pBullet->position();

    BodyOptions body = materialOf(bullet);
    body.type = BodyType::fixed;
    body.shape = CircleShape{bullet.number("radius").value_or(0.5)};
    pBulletBody = physics().addBody(pBullet, body);
    pBulletBody->onImpact([this](const Impact& impact) { onBulletCollision(impact); });
    onTouch(pBullet, [this](const Touch& touch) { return onTouchBullet(touch); });
}

// One unit long, so that its x scale is its length.
Ref<DisplayObject> slingshot::newRubber(const XmlNode& rubbers, const std::string& side) {
    const Point anchor = pointOf(rubbers, side);
    const auto rubber = newRect(pScenery->pBulletGroup, Rect::around(anchor, {1, rubbers.number("width").value_or(2)}),
                                hex2rgb(rubbers.attribute("color").value_or("#000000")));
    // With the anchor at its left end, the band stretches and turns about the point where it is
    // tied.
    rubber->anchorX = 0;
    return rubber;
}

void slingshot::buildRestartButton(const XmlNode& element) {
    pRestartButton = newImageFromXML(element, kCommonResources, pDisplayGroup);
    onTap(pRestartButton, [this] { restartLevel(); });
}

void slingshot::customStartGame() {
    // startLevel takes puzzles by number, so every level must have one before the choice is
    // offered.
    if (std::ssize(pXMLPuzzles) < kLevels) throw XmlError(fmt::format("the slingshot needs {} puzzles", kLevels));
    clearLevel();
    pScenery->moveScenario(pRest.x);
    listen(physics().impacts, [this](const Impact& impact) { onGlobalCollision(impact); });
    everyFrame([this] { step(); });
    after(kChooserDelay, [this] { chooseLevel(); });
}

void slingshot::restartLevel() {
    popIn(*this, pRestartButton, 0.7, 500ms);
    playTapSound();
    pState = State::gameFinished;
    // A pending reload or ending would otherwise break into the choice of level.
    pTimer.cancel();
    chooseLevel();
}

// The first start comes while the page is still fading in, when no overlay can open.
void slingshot::chooseLevel() {
    if (scenes().isChanging())
        after(kFrameTime, [this] { chooseLevel(); });
    else
        slingshotchooselevel::open(*this);
}

void slingshot::clearLevel() {
    pScore = 0;
    pConstruction->removeChildren();
    pEnemiesItems.clear();
    pItemSounds.clear();
    resetBullet();
}

void slingshot::startLevel(int level) {
    const XmlNode& puzzle = pXMLPuzzles.at(level - 1);
    clearLevel();
    // Level and target position must be set before the items are added: addItem asks holdsCard
    // about pLevel and places everything relative to pTargetPosition.
    pLevel = level;
    pTargetPosition = puzzle.number("left").value_or(500);
    for (const XmlNode& element : puzzle.children("item")) addItem(element);
    // Such a level could not be won, since only knockOut calls checkGameEnd.
    if (pEnemiesItems.empty()) throw XmlError(fmt::format("level {} of the slingshot has no target", level));

    pScenery->pFarthestOffset = pTargetPosition + kCameraLimit;
    pScenery->moveScenario(pScenery->pFarthestOffset);
    pTimer = after(kPreviewTime, [this] {
        pState = State::shooting;
        if (pInstructions) pInstructions->startAnimation(kHintDelay);
    });
}

int slingshot::savedLevel() {
    const int level = gProgressManager->getGameLevel();
    if (level < 0 || level > kLevels) logLine("[SLINGSHOT] - The stored level {} is not one of the {}", level, kLevels);
    return std::clamp(level, 0, kLevels);
}

bool slingshot::holdsCard(int level) {
    return level == kCardLevel && !gUsersManager->userHasCard(kCard);
}

void slingshot::addItem(const XmlNode& element) {
    BodyOptions body = materialOf(element);
    Ref<DisplayObject> item;
    if (element.flag("enemy")) {
        // The list is tested before the new item joins it, so on the card level the first enemy in
        // the XML becomes the card and the rest are chests.
        item = pEnemiesItems.emplace_back(pEnemiesItems.empty() && holdsCard(*pLevel) ? newCard() : newChest());
        body.shape = BoxShape{kEnemyBox};
    } else {
        item = newPicture(element);
        // Goes in at the back, so each block lies behind the items added before it.
        pConstruction->insertAt(0, item);
        body.shape = BoxShape{blockBox(element, *item)};
    }
    item->setPosition(element.position() + Point{pTargetPosition, 0});
    item->rotation = element.number("rotation").value_or(0);
    physics().addBody(item, body);
    if (const auto sound = element.attribute("audio")) pItemSounds.push_back({item, *sound});
}

Ref<Group> slingshot::newChest() {
    const Ref<Group> chest = newGroup(pConstruction);
    // Must stay the first child: openChest finds the skeleton by its place.
    const auto skeleton = newSpineObject(chest, {.skeletonFile = "resource/popups/endgame/pagechest.json"});
    skeleton->setScale(kChestScale);
    skeleton->addAnimation(0, "beforetapidle", false);
    newEmitter(chest, "resource/particles/cheststars.json")->setScale(kChestScale);
    return chest;
}

Ref<Group> slingshot::newCard() {
    const auto card = dealCard(pConstruction, {.faceScale = kCardScale});
    // The faces are raised, not the group, so the body stays where the level puts it.
    card->pBack->y = card->pFront->y = -kCardLift;
    return card;
}

void slingshot::resetBullet() {
    pBulletBody->setType(BodyType::fixed);
    updateBullet({});
    updateRubbers();
}

// Returns true in every case, so a touch on the snowball does not drag the scenery as well. The
// focus keeps the finger's later touches coming here when it leaves the picture; whatever is then
// not a move counts as letting go.
bool slingshot::onTouchBullet(const Touch& touch) {
    if (pState != State::shooting) return true;
    if (touch.began()) {
        input().setFocus(pBullet, touch);
        destroyInstructions();
    } else if (touch.focused) {
        const Point pull = pDisplayGroup->contentToLocal(touch.position) - pRest;
        touch.moved() ? updateBullet(pull) : launch(pull);
    }
    return true;
}

// The limits hold only the picture's place: its turn, like the launch, uses the whole pull. A pull
// of (-30, 40) is 50 long and gives a rotation of -10.
void slingshot::updateBullet(Point pull) {
    pBullet->setPosition({std::max(pRest.x + pull.x, kLeftmostPull), std::min(pRest.y + pull.y, kLowestPull)});
    pBullet->rotation = kTurnPerPull * pull.length();
}

void slingshot::launch(Point pull) {
    pState = State::shoot;
    // The body must be dynamic before the impulse, because a fixed one does not react to it. The
    // ball flies against the pull: (-100, 40) gives (200, -80), right and up, and makes no sound,
    // as 100 + 40 is not above 150.
    pBulletBody->setType(BodyType::dynamic);
    pBulletBody->applyImpulse(-pull * kImpulsePerPull);
    if (std::abs(pull.x) + std::abs(pull.y) > kAudiblePull) playSound("shoot");
    restartIn(kFlightTime);
}

// While the bands hold the snowball they wrap round its far side.
void slingshot::updateRubbers() {
    const Point ball = pBullet->position();
    // With the back band tied at (200, 500) and a ball 40 wide at (140, 580), the direction is
    // (-0.6, 0.8) and the far side (128, 596). Once the ball has flown past pRest, the bands end
    // there instead.
    const Point farSide = ball + (ball - pBackRubber->position()).normalized() * (pBullet->width() / 2);
    const Point end = pState == State::shooting || ball.x < pRest.x ? farSide : pRest;
    for (const auto& rubber : {pBackRubber, pFrontRubber}) {
        rubber->xScale = distance(rubber->position(), end);
        rubber->rotation = angleBetween(rubber->position(), end);
    }
}

void slingshot::step() {
    updateRubbers();
    switch (pState) {
        case State::shooting: pScenery->drift(); break;
        case State::shoot:
            pScenery->moveScenario(pBullet->x);
            // For a target at 500 the line is at 1166. In restarting the ball can no longer start
            // a crash, and the settle time replaces what is left of the flight time.
            if (pBullet->x <= pTargetPosition + kMissLine) break;
            pState = State::restarting;
            restartIn(kSettleTime);
            break;
        case State::crashing:
            pScenery->moveForwardTo(pBullet->x);
            checkEnemyOutOfBounds();
            break;
        case State::mustPause:
            pState = State::paused;
            pTimer = after(kReloadTime, [this] {
                // The state comes first: resetBullet calls updateRubbers, which wraps the bands
                // round a ball at rest only while shooting.
                pState = State::shooting;
                resetBullet();
            });
            break;
        default: break;
    }
}

// Each call puts the deadline off. Hard impacts in a crash keep calling it, so the reload waits
// for a full settle time after the last of them.
void slingshot::restartIn(Millis time) {
    pTimer.cancel();
    pTimer = after(time, [this] { pState = State::mustPause; });
}

void slingshot::onBulletCollision(const Impact& impact) {
    // Only one hit per throw gets through, as it changes the state. The next line turns away
    // whatever is not dynamic, so a bounce off something fixed does not start a crash.
    if (pState != State::shoot || impact.force <= kImpactForce) return;
    if (physics().bodyOf(impact.other)->type() != BodyType::dynamic) return;
    pState = State::crashing;
    playSound("snowballimpact");
}

void slingshot::onGlobalCollision(const Impact& impact) {
    if (pState != State::crashing || impact.force <= kCrashForce) return;
    // Must come before knockOut, which may end the level and put the ending on pTimer; a restartIn
    // after that would cancel it.
    restartIn(kSettleTime);
    if (impact.force <= kKnockOutForce) return;

    for (const auto& item : {impact.other, impact.self}) {
        const auto enemy = std::ranges::find(pEnemiesItems, item.as<Group>());
        if (enemy == pEnemiesItems.end()) continue;
        playSound(fmt::format("death{}", rng().between(1, kDeathAudios)));
        knockOut(*enemy);
    }
    playItemSound(impact.self);
    playItemSound(impact.other);
}

// An item lets its sound end before it makes another.
void slingshot::playItemSound(const Ref<DisplayObject>& item) {
    const auto sound = std::ranges::find(pItemSounds, item, &ItemSound::item);
    if (sound == pItemSounds.end()) return;
    // An active channel is not enough: it may have passed to another sound since, so the sound on
    // it is compared too.
    const bool isSounding =
        audio().isActive(sound->channel) && audio().soundOn(sound->channel) == pSoundHandlers[sound->id];
    if (!isSounding) sound->channel = playSound(sound->id);
}

// The edge is where it would be with the camera at its limit: a target that is merely not yet in view stays.
void slingshot::checkEnemyOutOfBounds() {
    // Takes one enemy at most per call; while the crash lasts, the next frame finds the next.
    const auto enemy = std::ranges::find_if(
        pEnemiesItems, [this](const auto& item) { return item->x > pTargetPosition + kRightEdge; });
    if (enemy != pEnemiesItems.end()) knockOut(*enemy);
}

// Taken by value because callers pass an element of pEnemiesItems, which the erase would pull from
// under a reference. The enemy leaves the list at once, so it cannot be knocked out twice, but
// stays on screen until the delay is over.
void slingshot::knockOut(Ref<Group> enemy) {
    std::erase(pEnemiesItems, enemy);
    after(kKnockOutDelay, [this, enemy] { destroyEnemy(enemy); });
    checkGameEnd();
}

void slingshot::destroyEnemy(const Ref<Group>& enemy) {
    // clearLevel may have emptied the construction during the delay; an enemy removed by then
    // brings no coins or points.
    if (enemy->isRemoved()) return;
    enemy == pCard ? takeCard() : openChest(enemy);
    playSound("gameok");
}

void slingshot::openChest(const Ref<Group>& chest) {
    chest->children().front().as<Skeleton>()->setAnimation(0, "openchest", false);
    playSound("enemyexplosion");
    gWallet->addCoins(kChestCoins, chest->localToContent({}), {.oneIconPerCoin = true, .scale = 0.5});
    pScore += kChestPoints;
    after(kOpenChestTime, [chest] { chest->removeSelf(); });
}

// The card leaves the world, so that it stays in the middle of the screen wherever the camera goes.
void slingshot::takeCard() {
    const Ref<RewardCard> card = pCard;
    awardCard(savedLevel());
    physics().bodyOf(card)->removeSelf();
    // Worked out while the card still hangs in the construction, since localToContent depends on
    // the parent that the insert below changes.
    card->setPosition(pDisplayGroup->contentToLocal(card->localToContent({})));
    card->rotation = 0;
    pDisplayGroup->insert(card);
    revealCard(
        {.point = kCanvasCentre, .scale = 3, .burst = false, .easing = easing::outQuad, .shrinkAfter = kCardTime});
    after(kCardTime, [card] { card->removeSelf(); });
}

void slingshot::checkGameEnd() {
    if (!pEnemiesItems.empty()) return dispatch(Event("gameOK"));
    pState = State::gameFinished;
    // Only a new best is stored: with 5 saved, winning level 2 again changes nothing.
    if (*pLevel > pMaxLevel) {
        pMaxLevel = *pLevel;
        gProgressManager->completeGame(gUsersManager->getCurrentUserId(), gBookManager->pId,
                                       gBookManager->getCurrentSceneName(), pMaxLevel, pMaxLevel >= kCardLevel);
    }
    // The last impact may have left a restart pending, which would put the ball back into play.
    pTimer.cancel();
    // pScore is read when the timer fires, not now: the last chest opens only 300 ms after its
    // knock-out and adds its points then. A card, shown for 3000 ms after the same delay, is also
    // gone before the 3500 ms are over.
    pTimer = after(kEndingDelay, [this] { gameOver(pScore, "Well Done!"); });
}

}  // namespace frostfin::arcade
