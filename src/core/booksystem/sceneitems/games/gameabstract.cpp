/*
 * Carries a book game from its XML element through its rounds to completion. beforeBuild() sets up
 * the furniture with input closed; startGame() ends what the last play left running, picks the
 * level's puzzles and deals the first round, at once or after the play button. Each round passes
 * through deal() and the game's nextIteration(), which calls beforeNextIteration() first.
 * goodAnswer() then deals the next round or reports completion, while badAnswer() leaves the round
 * open and hands over to the game's callback. pRound, pDeals and the input gate keep late or
 * repeated answers from counting.
 */
#include "core/booksystem/sceneitems/games/gameabstract.h"

#include "core/booksystem/bookmanager.h"
#include "core/booksystem/itembuilder.h"
#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/sceneitems/elasticbutton.h"
#include "core/booksystem/soundmanager.h"
#include "core/libs/canvas.h"
#include "core/libs/pressandspring.h"
#include "core/libs/tablehelper.h"
#include "engine/display/shapes.h"
#include "engine/widgets/kit.h"

namespace frostfin {
namespace {

constexpr double kCharacterMix = 0.2;
constexpr Millis kPlayButtonPause = 1000ms;
constexpr Millis kWrongVoiceDelay = 500ms;
// Light enough for the place and the animal to show through, dark enough for the play button to stand out.
constexpr Color kPlayVeil = kit::kInk.withAlpha(0.4);

}  // namespace

gameabstract::gameabstract(std::string gameModule) : pGameModule(std::move(gameModule)) {
    pType = "game";
}

Ref<Group> gameabstract::beforeBuild(const ItemSource& source, Character character) {
    pId = source.id;
    pItemXML = source.xml;
    pParentItem = source.parentItem;
    pResourcePath = source.resourcePath;
    pBasePath = source.basePath;
    pGameRewardId = pItemXML.attribute("rewardid");
    // Without the attribute the default of pIterations stands.
    if (pItemXML.attribute("iterations")) pIterations = pItemXML.requiredInteger("iterations");

    const Size area{pItemXML.number("width").value_or(kCanvas.width),
                    pItemXML.number("height").value_or(kCanvas.height)};
    closeInput();  // until the game starts
    pDisplayGroup = newGroup();
    pGameGroup = newGroup(pDisplayGroup);
    pGameGroup->anchorChildren = true;
    pGameGroup->pinnedBounds = Rect::at({}, area);
    newRect(pGameGroup, *pGameGroup->pinnedBounds)->isVisible = false;

    if (const auto element = pItemXML.child("checkbutton")) buildCheckButton(*element);
    if (const auto element = pItemXML.child("playbutton")) buildPlayButton(*element, area);
    loadSoundHandlers();
    // A game that passes Character::builtByGame gets no pCharacter from here, even if the element
    // is present.
    if (const auto element = pItemXML.child("character"); element && character == Character::skeletal)
        buildCharacter(*element);
    if (const auto element = pItemXML.child("energybar")) {
        pEnergyBar = make<EnergyBar>(pDisplayGroup);
        pEnergyBar->setPosition(element->position());
        applyDeviceMargins(pEnergyBar, *element);
    }
    return pDisplayGroup;
}

void gameabstract::buildCheckButton(const XmlNode& element) {
    pCheckButton = newPlacedItem<elasticbutton>(pGameGroup, element, kCommonResources, pBasePath);
    pCheckButton->pId = "checkbutton";
    applyDeviceMargins(pCheckButton->pDisplayGroup, element);
    // The answer comes a moment after the release; a press let go in an earlier round is not about this board.
    pCheckButton->pOnRelease = [this] { pCheckPressDeal = pDeals; };
    // The deal numbers catch a late answer: let go in deal 3 and answered after deal 4 has begun,
    // the press is dropped. Round::open also bars a check while a won round waits for the next
    // deal.
    pCheckButton->setCallback([this] {
        if (pRound == Round::open && isInputOpen() && pCheckPressDeal == pDeals) checkResult();
    });
}

void gameabstract::buildPlayButton(const XmlNode& element, Size area) {
    pBlackBg = newGroup(pDisplayGroup);
    pBlackBg->anchorChildren = true;
    pBlackBg->pinnedBounds = Rect::at({}, area).inset(-1, -1);
    // The veil takes the input itself, so that touches beside the play button do not reach the
    // board beneath.
    newRect(pBlackBg, *pBlackBg->pinnedBounds, kPlayVeil)->swallowInput();

    pPlayButton = newImageFromXML(element, kCommonResources, pBlackBg);
    pPlayButton->onTap([](const Tap&) { return true; });
    // A press cancels a start that is already pending, and its release sets a new one, so two
    // presses in a row still deal only one round.
    pressAndSpring(
        pPlayButton,
        {.silent = true, .onPress = [this] { pTimer.cancel(); }, .onRelease = [this] { onTouchPlayButton(); }});
}

void gameabstract::buildCharacter(const XmlNode& element) {
    const BuiltItem built = newObjectFromXML(element, pResourcePath, pGameGroup);
    pCharacterItem = built.item;
    pCharacter = built.object.as<Skeleton>();
    // An element may build something other than a skeleton. pCharacterItem still holds it for
    // afterDestroy(), while pCharacter stays null and react() does nothing.
    if (!pCharacter) return;
    for (const char* reaction : {"ok", "wrong"}) {
        pCharacter->setMix(reaction, "idle", kCharacterMix);
        pCharacter->setMix("idle", reaction, kCharacterMix);
    }
}

void gameabstract::loadSoundHandlers() {
    // A file's own path comes first, then the common folder if it is flagged so, then the game's
    // folder. If two files share an id, the later one replaces the earlier.
    for (const XmlNode& file : pItemXML.children("sound", "file")) {
        const auto folder =
            file.attribute("path").value_or(file.flag("iscommonresource") ? kCommonResources : pResourcePath);
        pSoundHandlers[file.requiredAttribute("id")] = loadSound(folder + file.text(), pBasePath);
    }
}

// The order matters. cancelOwned() comes first, so that it ends only the old play's work; pStarted
// then makes binder() tie new handlers to this play. The level must be set before the puzzles are
// filtered by it and before the start event reads it. pDeals is not reset, so a check press from
// an earlier play matches no new round.
void gameabstract::startGame(std::optional<int> level) {
    cancelOwned();
    pStarted = true;
    setLevel(level);
    getXMLPuzzles();
    dispatchStartGameEvent();
    pIteration = 0;
    pRound = Round::notDealt;
    openInput();
    customStartGame();
    if (pPlayButton)
        offerPlayButton();
    else
        deal();

    // Dealing may have added pictures to the board, so the character is raised only afterwards,
    // and the veil with its play button last.
    if (pCharacter) pCharacter->toFront();
    if (pBlackBg) pBlackBg->toFront();
    playMainMusic("arcadetheme");
}

void gameabstract::getXMLPuzzles() {
    std::vector<XmlNode> puzzles = pItemXML.children("puzzles", "puzzle");
    // A single puzzle serves every level, whatever level it names. Among several, one without a
    // level counts as level 1, so at level 2 it is dropped.
    if (puzzles.size() > 1)
        std::erase_if(puzzles, [this](const XmlNode& puzzle) {
            return (puzzle.attribute("level") ? puzzle.integer("level") : 1) != pLevel;
        });
    // Assigning a fresh Puzzles also puts the cursor back to 0, so that each play begins with the
    // first puzzle.
    pXMLPuzzles = {pItemXML.flag("random") ? unsortTable(puzzles) : puzzles};
}

void gameabstract::dispatchStartGameEvent() {
    StartGameEvent event;
    event.level = *pLevel;
    event.sceneName = gBookManager->getCurrentSceneName();
    event.book = gBookManager->pId;
    event.module = pGameModule;
    dispatch(event);
}

// Input stays closed until the first round is on the board, so that nothing judges an empty one.
void gameabstract::offerPlayButton() {
    // customStartGame() may have opened or closed the input in its own way, so its state is kept
    // here and restored once the play button's pause is over.
    pFinishedAtStart = std::exchange(pGameFinished, true);
    // Over the game's area wherever the game's build has put it, so that the button is always in sight.
    pBlackBg->setPosition(pGameGroup->position());
    pBlackBg->isVisible = true;
    pPlayButton->setScale(0.0001);
    tween(pPlayButton, {.scale = 1, .time = 700ms, .delay = 500ms, .easing = easing::outElastic});
}

void gameabstract::onTouchPlayButton() {
    pBlackBg->isVisible = false;
    gSoundManager->stopVoiceOff();
    pTimer = after(kPlayButtonPause, [this] {
        pGameFinished = pFinishedAtStart;
        deal();
    });
}

void gameabstract::deal() {
    ++pDeals;
    pRound = Round::open;
    nextIteration();
}

void gameabstract::beforeNextIteration() {
    pRound = Round::open;
    openInput();
    ++pIteration;
    pCurrentPuzzle.reset();
    // A game without puzzles is allowed: pCurrentPuzzle stays empty, and only a call of
    // currentPuzzle() throws.
    if (pXMLPuzzles.empty()) return;
    // The cursor counts from 1 and wraps round: with three puzzles it goes 0, 1, 2, 3 and then 3 %
    // 3 + 1 = 1. More rounds than puzzles simply repeat the list.
    pXMLPuzzles.pIndex = pXMLPuzzles.pIndex % getLength(pXMLPuzzles) + 1;
    pCurrentPuzzle = pXMLPuzzles[pXMLPuzzles.pIndex - 1];
}

const XmlNode& gameabstract::currentPuzzle() const {
    if (!pCurrentPuzzle) throw XmlError(pGameModule + " has no puzzle for this level");
    return *pCurrentPuzzle;
}

void gameabstract::goodAnswer(Millis delay, bool silent) {
    // Only the first right answer of a round counts. A second one during the delay would otherwise
    // report the round twice and set a second timer to deal.
    if (pRound != Round::open) return;
    pRound = Round::won;
    closeInput();
    dispatchIterationOK();
    react("ok");

    // This is settled now and carried into the timer. With five iterations, rounds 1 to 4 lead to
    // another deal, and the fifth to the completed event.
    const bool isLast = pIteration >= pIterations;
    if (!silent) playSound(isLast ? "gamecompleted" : "gameok");
    pTimer = after(delay, [this, isLast] { isLast ? dispatchCompleted() : deal(); });
}

void gameabstract::badAnswer(Callback callback, Millis delay) {
    // The round remains open after a wrong answer, so that a later right one can still win it;
    // until then the closed input holds the child back.
    if (pRound != Round::open) return;
    closeInput();
    playSound("wrong");
    dispatch(Event("gameKO"));
    gSoundManager->stopVoiceOff();
    react("wrong");

    // The voice has a delay of its own that is not kept in pTimer, because pTimer is needed for
    // the callback and both may be pending at once.
    after(kWrongVoiceDelay, [] { gSoundManager->directPlayVoiceOff(rng().pick(gGameWrongAudios)); });
    if (callback) pTimer = after(delay, std::move(callback));
}

void gameabstract::react(const std::string& animation) {
    if (!pCharacter) return;
    pCharacter->setAnimation(0, animation, false);
    pCharacter->addAnimation(0, "idle", false);
}

void gameabstract::nextCharacterIdleAnimation() {
    if (!pCharacter) return;
    pCharacter->setAnimation(1, "idle" + std::to_string(rng().between(1, 2)), false);
    // Each call sets up the next, 2 to 4 seconds later, until the play's timers end. Calling this
    // twice in one play would run two such chains side by side.
    after(Millis(rng().between(2000, 4000)), [this] { nextCharacterIdleAnimation(); });
}

void gameabstract::dispatchIterationOK() {
    dispatch(IterationEvent("gameIterationOK", pIteration, pIterations));
}

void gameabstract::dispatchCompleted(GameResult result) {
    dispatch(GameCompletedEvent(result));
}

void gameabstract::showGameOver(int score, const std::string& animalId, std::optional<std::string> message) {
    GameOverParams params;
    params.item = *this;
    params.score = score;
    params.message = std::move(message);
    params.animalId = animalId;
    scenes().showOverlay("scenes.gameoverpopup", {.params = sceneParams(params)});
}

int gameabstract::playSound(const std::string& id, PlayOptions options) {
    const auto found = pSoundHandlers.find(id);
    return found == pSoundHandlers.end() ? 0 : audio().play(found->second, options);
}

Ref<Image> gameabstract::newPicture(const XmlNode& element, const Ref<Group>& parent) {
    const Ref<Image> picture = newImageFromXML(element, pResourcePath, parent ? parent : pGameGroup);
    // Throwing here lets callers use the result at once, as pipes::paintMaze() does when it chains
    // setPosition() to it.
    if (!picture) throw XmlError(fmt::format("<{}> names no picture", element.name()));
    return picture;
}

Ref<Image> gameabstract::newPicture(const std::string& file, Size size, const Ref<Group>& parent) {
    const Ref<Image> picture = newImage(parent ? parent : pGameGroup, pResourcePath + file, size);
    if (!picture) throw XmlError(fmt::format("{} needs the picture {}", pGameModule, file));
    return picture;
}

std::vector<XmlNode> gameabstract::requiredList(const std::string& list, const std::string& tag) const {
    // Both the list and its first entry are demanded, so the returned vector has at least one
    // element.
    pItemXML.required(list).required(tag);
    return pItemXML.children(list, tag);
}

// A page that is left is never shown again, so its game stops for good.
void gameabstract::pause() {
    closeInput();
    // Two owners have to end: the game itself holds what play started, pBuilt what build() bound.
    endLifetime();
    pBuilt.endLifetime();
}

// Tweens and both owners end before the items are destroyed, so that no callback of theirs can
// reach an item that is gone. The base class is torn down last.
void gameabstract::afterDestroy() {
    cancelAllTweens();
    endLifetime();
    pBuilt.endLifetime();
    destroyItem(pCharacterItem);
    destroyItem(pCheckButton);
    pSoundHandlers.clear();
    baseClassDestroy();
}

}  // namespace frostfin
