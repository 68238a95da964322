/*
 * Runs a game in which moles come out of holes to take eggs and the child hits them first. Each
 * mole goes round on its own: a timer starts its climb, the end of that animation exposes it, and
 * then either a touch or a second timer decides whether it is hit or takes an egg, after which it
 * waits again. Hits add to one score whose thresholds start new levels; lost eggs shorten the row
 * of lives, and the last one closes input, cancels what is running and schedules the ending.
 */
#include "core/booksystem/sceneitems/games/arcade/moles.h"

#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/libs/localize.h"
#include "core/booksystem/sceneitems/games/common/draws.h"
#include "core/booksystem/sceneitems/games/common/effects.h"
#include "core/booksystem/sceneitems/games/common/scoreboard.h"
#include "core/booksystem/soundmanager.h"

namespace frostfin::arcade {
namespace {

const ItemRegistration<moles> registration("arcade.moles");

constexpr Point kMoleOffset{30, -90};  // from its hole
constexpr double kLifeSpacing = 70;
constexpr Millis kFadeIn = 1000ms;

// All from the loss of the last egg.
constexpr Millis kGameOverDelay = 2000ms, kDoBetterDelay = 4000ms, kCompletedDelay = 5000ms, kRestartDelay = 7000ms;

}  // namespace

Ref<Group> moles::build(const ItemSource& source) {
    beforeBuild(source);
    for (const XmlNode& hole : requiredList("positions", "position"))
        pPositions.push_back({hole.position() + kMoleOffset});
    // Needs the holes to be read already, because it limits each level's moles to their number: 9
    // moles on 6 holes become 6.
    readLevels();
    pScoreLayer.buildNested(pItemXML.required("score"), pGameGroup, pResourcePath, pBasePath);
    pScore = pScoreLayer.item<simpletext>("score");
    const XmlNode message = pItemXML.required("message");
    pMessage = newBanner(pGameGroup, message, message.position());
    return pDisplayGroup;
}

void moles::readLevels() {
    for (const XmlNode& element : requiredList("levels", "level"))
        pLevels.push_back({.pMinExposedTime = element.requiredInteger("minexposedtime"),
                           .pMaxExposedTime = element.requiredInteger("maxexposedtime"),
                           .pMinAttackTime = element.requiredInteger("minattacktime"),
                           .pMaxAttackTime = element.requiredInteger("maxattacktime"),
                           .pMaxMoles = std::min(element.requiredInteger("maxmoles"), getLength(pPositions)),
                           .molesToComplete = element.requiredInteger("molestocomplete")});
}

void moles::customStartGame() {
    for (const Mole& mole : pMoles) destroyItem(mole.item);
    pMoles.clear();
    // Moles free a hole only when they move to another, so the holes of those just destroyed are
    // freed here.
    for (Hole& hole : pPositions) hole.pFree = true;
    resetLives();
    pLevel = pMolesToComplete = pNumber = 0;
    pScore->changeText(pNumber);
}

void moles::resetLives() {
    resetDisplayObjectsTable(pLives);
    const XmlNode element = pItemXML.required("score").required("live");
    for (int i = 0; i < pItemXML.required("levels").requiredInteger("lives"); ++i) {
        const Ref<Image> icon = pLives.emplace_back(newPicture(element));
        icon->setPosition(pScore->pDisplayGroup->position() + element.position() + Point{i * kLifeSpacing, 0});
        pScoreLayer.getDisplayGroup()->insert(icon);
    }
    // removeLive() takes the last icon without checking, so a play must start with at least one.
    if (pLives.empty()) throw XmlError("the moles need an egg to take");
}

// The goal is a running total, like the score: levels that ask for 10 and 15 moles end at 10 and
// 25 hits. Moles of the level before stay and carry on; only the missing ones are added.
void moles::nextLevel() {
    ++*pLevel;
    pMolesToComplete += level().molesToComplete;
    while (getLength(pMoles) < level().pMaxMoles) addMole();
    showMessage(fmt::format(fmt::runtime(_->t("LEVEL {}")), *pLevel));
    playSound("levelup");
}

void moles::addMole() {
    // The callbacks below keep a reference to this mole, so pMoles must be a container whose
    // elements stay in place when it grows.
    Mole& mole = pMoles.emplace_back();
    mole.item = newItem<animation>(pGameGroup, pItemXML.required("mole"), pResourcePath, pBasePath);
    onTouch(mole.item->pDisplayGroup, [this, &mole](const Touch& touch) { return onMoleTouch(mole, touch); });
    mole.item->pMainSprite->onSprite([this, &mole](const SpriteEvent& event) {
        if (event.phase == SpriteEvent::Phase::ended && isInputOpen()) spriteEvent(mole);  // no mole after the end
    });
    moveToFreeHole(mole);
    // The random delay keeps moles that are added together from appearing all at once.
    tween(mole.item->pDisplayGroup, {.alpha = 1, .time = kFadeIn, .delay = Millis(rng().between(1, 1000))});
    activateMole(mole);
}

// It arrives unseen.
void moles::moveToFreeHole(Mole& mole) {
    // The old hole is freed before the choice, so a free one exists even with as many moles as
    // holes; the mole may get the same hole again.
    if (mole.pPosition) mole.pPosition->pFree = true;
    mole.pPosition = &giveFreePosition();
    mole.pPosition->pFree = false;
    mole.item->pDisplayGroup->setPosition(mole.pPosition->place);
    mole.item->pDisplayGroup->alpha = 0;
    mole.item->startAnimation("idle");
}

// There is always one, since no level has more moles than holes.
moles::Hole& moles::giveFreePosition() {
    std::vector<Hole*> free;
    for (Hole& hole : pPositions)
        if (hole.pFree) free.push_back(&hole);
    return *rng().pick(free);
}

void moles::activateMole(Mole& mole) {
    const Millis wait(randomAbove(level().pMinAttackTime, level().pMaxAttackTime));
    mole.pTimer = after(wait, [&mole] { mole.item->startAnimation("coming"); });
}

// Moves a mole on when an animation ends. It can be hit only after "coming" has finished, not
// during the climb. After taking an egg it changes holes and waits out a fade; after a hit it
// stays in its hole and starts waiting at once.
void moles::spriteEvent(Mole& mole) {
    const std::string ended = mole.item->pMainSprite->sequence();
    if (ended == "coming") {
        mole.pExposed = true;
        const Millis wait(randomAbove(level().pMinExposedTime, level().pMaxExposedTime));
        mole.pTimer = after(wait, [this, &mole] { takeEgg(mole); });
    } else if (ended == "takeegg") {
        moveToFreeHole(mole);
        tween(mole.item->pDisplayGroup,
              {.alpha = 1, .time = kFadeIn, .delay = Millis(randomAbove(2000, 5000)), .onComplete = [this, &mole] {
                   activateMole(mole);
               }});
    } else if (ended == "hit") {
        mole.item->startAnimation("idle");
        activateMole(mole);
    }
}

void moles::takeEgg(Mole& mole) {
    mole.pExposed = false;
    mole.item->startAnimation("takeegg");
    playSound("takeegg");
    removeLive();
    dispatch(Event("gameKO"));
}

// A touch that scores nothing goes on, in case a neighbour's picture lies beneath this one's empty corners.
bool moles::onMoleTouch(Mole& mole, const Touch& touch) {
    gSoundManager->stopVoiceOff();
    if (!touch.began() || !mole.pExposed) return false;
    // The pending timer would otherwise let a mole that has been hit take its egg all the same.
    mole.pTimer.cancel();
    mole.pExposed = false;
    mole.item->startAnimation("hit");
    playSound("hit");
    addScore();
    return true;
}

void moles::addScore() {
    pScore->changeText(++pNumber);
    popIn(*this, pScore->pDisplayGroup, 0.5);
    // The score grows by one at a time, so it cannot jump past the goal.
    if (pNumber != pMolesToComplete) return;
    nextLevel();
    dispatch(Event("gameOK"));
}

void moles::removeLive() {
    constexpr Millis kSwell = 500ms;
    const Ref<Image> icon = pLives.back();
    pLives.pop_back();
    if (pLives.empty()) endGame();  // which ends what the play started, but not the last egg's going
    popIn(*this, icon, 0.7, kSwell, 1.2);
    tweenAndRemove(*this, icon, {.scale = kTinyScale, .time = 300ms, .delay = kSwell, .easing = easing::inQuad});
}

void moles::endGame() {
    closeInput();
    // Comes before the timers and tweens of the ending, which it would cancel as well.
    cancelOwned();
    showMessage(_->t("GAME OVER") + "\n" + fmt::format(fmt::runtime(_->t("SCORE: {}")), pNumber), 5000ms,
                kGameOverDelay);
    after(kGameOverDelay, [this] {
        gSoundManager->stopMusic();
        playSound("gameover");
    });

    // Finishing at least the first level counts as completing the game. Otherwise a voice
    // encourages the child after 4 seconds and a new play starts after 7.
    if (pLevel > 1) {
        after(kCompletedDelay,
              [this] { dispatchCompleted({.score = pNumber, .hasSticker = false, .hasLevels = false}); });
    } else {
        after(kDoBetterDelay, [] { gSoundManager->directPlayVoiceOff("gamebetter.mp3"); });
        after(kRestartDelay, [this] { startGame(); });
    }
}

// The text starts tiny and transparent, grows in after the delay and fades once the duration has
// passed. At the end of a game that is 2000 + 5000 ms, the moment at which a restart begins.
void moles::showMessage(const std::string& text, Millis duration, Millis delay) {
    const Ref<Group> message = announce(pMessage, text, kTinyScale, 0);
    tween(message, {.scale = 1, .alpha = 1, .delay = delay, .easing = easing::outQuad});
    tween(message, {.alpha = 0, .time = 200ms, .delay = delay + duration, .easing = easing::outQuad});
}

}  // namespace frostfin::arcade
