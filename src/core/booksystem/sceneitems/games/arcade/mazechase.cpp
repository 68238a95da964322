/*
 * Runs the maze chase from its first picture to the last lost life. Building lays out score,
 * lives, joystick, board and player; a play then registers a check for every frame, which stays
 * idle until a level's banner has ended and the player is active. Touches only write a push and an
 * intention into the player's state; the frame check reads them, tests for a catch and starts one
 * tweened step at a time. Player and excavators report each cell they reach to the same tree
 * check, and when that removes the last target the next level begins.
 */
#include "core/booksystem/sceneitems/games/arcade/mazechase.h"

#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/libs/localize.h"
#include "core/libs/advancedtext.h"
#include "core/libs/autosizedimage.h"
#include "core/libs/canvas.h"
#include "core/libs/instructions/drag.h"
#include "core/libs/tablehelper.h"
#include "core/libs/wallet/wallet.h"
#include "engine/input/input.h"

namespace frostfin::arcade {
namespace {

using namespace chase;

const ItemRegistration<mazechase> registration("arcade.pacman");

const std::string kFont = "PressStart2P";

constexpr Point kControlsCentre{1118, 683};
constexpr Size kPlayerSize{57, 48};
constexpr double kTreeScale = 1.5;  // so that a palm stands out from the hedges
// Fixed here, while the rows come from the page, so each maze needs a free cell in row 4, column
// 10.
constexpr Cell kStartCell{4, 10};
constexpr double kKnobReach = 70;
constexpr int kLives = 4, kTargets = 10, kCoinsPerTree = 3, kHintSteps = 5, kBlinks = 10;
// At 150 ms a cell the player outruns every excavator, since the quickest level gives them 200 ms.
constexpr Millis kStepTime = 150ms, kBlinkTime = 200ms, kExcavatorGap = 1000ms;

// Text of nothing but whitespace gives an empty string: min() turns the npos of the first search
// into the full length, and the npos of the second wraps to 0 when 1 is added.
std::string trim(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(kWhitespace), text.size()));
    return std::string(text.substr(0, text.find_last_not_of(kWhitespace) + 1));
}

}  // namespace

Ref<Group> mazechase::build(const ItemSource& source) {
    beforeBuild(source);
    buildScore();
    buildLives();
    buildControls();

    // The board comes before the player, whose picture is put into the board's group and placed by
    // its cells. resetPlayer() also moves the joystick, so the controls must exist by then.
    buildBoard();
    pPlayer.image = newPiece(pBoardRepresentation, "player.png",
                             {kPlayerSize.width * kFigureScale, kPlayerSize.height * kFigureScale});
    resetPlayer();

    // The hint's finger travels 100 units to either side of the joystick's centre, from x = 1218
    // to x = 1018.
    const Point sweep{100, 0};
    pInstructions = make<instructions::drag>(
        pGameGroup,
        instructions::DragPath{.from = kControlsCentre + sweep, .to = kControlsCentre - sweep, .backvisible = true});
    pInstructions->startAnimation();
    return pDisplayGroup;
}

Ref<Image> mazechase::newPiece(const Ref<Group>& parent, const std::string& file, Size size, Point place) const {
    return newAutoSizedImage(parent, pResourcePath + "mazechase/" + file, size, place);
}

// The board element holds the maze's rows and where its middle lies in the game.
void mazechase::buildBoard() {
    const XmlNode element = pItemXML.required("board");
    std::vector<std::string> rows;
    for (const XmlNode& row : element.children("row")) rows.push_back(trim(row.text()));
    // The rules know nothing of XML and report a bad maze as invalid_argument. It is turned into
    // an XmlError here, like other errors in the page's elements.
    try {
        pBoard = Board(std::move(rows), element.requiredNumber("cellsize"));
    } catch (const std::invalid_argument& error) {
        throw XmlError(error.what());
    }

    pBoardRepresentation = newGroup(pGameGroup);
    pBoardRepresentation->anchorChildren = true;
    // The group's origin is the middle of the top-left cell, so its bounds start half a cell
    // before it: with cells of 60 units, at (-30, -30).
    const double half = pBoard.cellSize() / 2;
    pBoardRepresentation->pinnedBounds = Rect::at({-half, -half}, pBoard.size());
    pBoardRepresentation->setPosition(element.position());
}

void mazechase::buildScore() {
    const Ref<Group> panel = newGroup(pGameGroup);
    newPiece(panel, "scorebg.png", {305, 174});
    panel->x = 1120;
    fromDeviceTop(panel, 320);

    const auto newLabel = [&](double x) {
        return newText(panel, {.text = "0",
                               .x = x,
                               .y = 50,
                               .width = 100,
                               .font = kFont,
                               .fontSize = 24,
                               .align = Align::center,
                               .color = hex2rgb("#EAE89D")});
    };
    pSavedTrees.label = newLabel(-85);
    pNotSavedTrees.label = newLabel(90);
}

void mazechase::buildLives() {
    const Ref<Group> lives = newGroup(pGameGroup);
    lives->anchorChildren = true;
    lives->x = kControlsCentre.x;
    fromDeviceTop(lives, 180);
    // Only the spare lives have an icon: three for four lives, at x = 0, 90 and 180. The life
    // being played is not shown.
    for (int spare = 0; spare < kLives - 1; ++spare)
        pLivesRepresentation.push_back(newPiece(lives, "player.png", kPlayerSize, {90.0 * spare, 0}));
}

void mazechase::buildControls() {
    pControls = newGroup(pGameGroup);
    pControls->setPosition(kControlsCentre);
    newPiece(pControls, "controlsbg.png", {306, 310});
    pJoystick = newPiece(pControls, "joystick.png", {125, 125});
    // Returns true even while the player is inactive, so that touches on the controls go no
    // further during a banner or a death.
    onTouch(pControls, [this](const Touch& touch) {
        if (pPlayer.pActive) touchControls(touch);
        return true;
    });
}

// Clears what an earlier play left on the board. The frame check can be started here already,
// because resetPlayer() leaves the player inactive and update() then returns at once.
void mazechase::customStartGame() {
    pLivesLeft = kLives;
    for (const auto& life : pLivesRepresentation) life->isVisible = true;
    for (const Target& target : std::exchange(pTrees, {})) target.object->removeSelf();
    killEnemies();
    resetPlayer();
    pSavedTrees.set(0);
    pNotSavedTrees.set(0);
    everyFrame([this] { update(); });
}

void mazechase::nextIteration() {
    beforeNextIteration();
    // nextLevel() counts up before it reads the level, so 0 leads to level 1.
    pLevel = 0;
    nextLevel();
}

// Called for the first level and, through checkTreeCollision(), whenever the last target goes,
// possibly from within an excavator's own arrival. Excavators are removed and the player is made
// inactive first, so nothing moves under the banner; nextLevel2() fills the board when it ends.
void mazechase::nextLevel() {
    playSound("startgame");
    killEnemies();
    resetPlayer();
    showBanner(fmt::format(fmt::runtime(_->t("LEVEL {}")), ++*pLevel), 150, [this] { nextLevel2(); });
}

void mazechase::nextLevel2() {
    plantTrees();
    const Level& level = levelData(*pLevel);
    for (const Kind kind : level.excavators) {
        // The number of excavators so far is the index of the next berth, so each starts from its
        // own place in the depot.
        pEnemies.push_back(make<enemy>(pBoardRepresentation, *this, berth(pEnemies.size()), kind, level.timePerCell));
        // The new one is already counted, so they set out after 1000, 2000 and 3000 ms and do not
        // meet on the shared way out.
        pEnemies.back()->activate(kExcavatorGap * getLength(pEnemies));
    }
    // Trees and excavators have just been added to the same group and would otherwise cover the
    // player.
    pPlayer.image->toFront();
    pPlayer.pActive = true;
}

// Each target takes its own entry of the cell list, so two never share a cell, and the maze needs
// at least ten free cells. When a card is due it replaces the first tree, which leaves nine trees
// in that level.
void mazechase::plantTrees() {
    const std::vector<Cell> cells = unsortTable(pBoard.freeCells());
    for (int id = 1; id <= kTargets; ++id) {
        Ref<DisplayObject> object;
        if (id == 1 && isCardDue()) {
            object = dealCard(pBoardRepresentation, {.faceScale = 0.5, .scale = 0.2, .rotation = 10});
        } else {
            object = newPiece(pBoardRepresentation, "palmera.png", {27, 43});
            object->setScale(kTreeScale);
        }
        object->setPosition(pBoard.place(cells[id - 1]));
        pTrees.push_back({id, cells[id - 1], object});
    }
}

// Also drops a step in progress: its tween is cancelled before the figure is moved, and
// pPlayerMoving is cleared by hand, or update() would wait for an arrival that no longer comes.
// Every field that is not named in the new Player falls back to its default, so the player ends up
// inactive, vulnerable and without a push.
void mazechase::resetPlayer() {
    cancelTweens(pPlayer.image);
    pPlayer = {.image = pPlayer.image, .pPosition = kStartCell};
    pPlayer.image->setPosition(pBoard.place(kStartCell));
    pPlayer.image->alpha = 1;
    pPlayerMoving = false;
    pJoystick->setPosition({});
}

// Continues the level after a lost life. Trees stay as they are, and the excavators go on from
// where they stopped, not from the depot; only the player returns to the start. An excavator may
// be standing there, so the player can move but not be caught until the blinking ends.
void mazechase::restartLevel() {
    resetPlayer();
    for (const auto& excavator : pEnemies) excavator->activate();
    pPlayer.pActive = pPlayer.pInmortal = true;
    blink(pPlayer.image, [this] { pPlayer.pInmortal = false; });
}

void mazechase::endGame() {
    input().releaseAllFocus();
    showBanner(_->t("GAME OVER"), 130, [this] { gameOver(pSavedTrees.count); });
}

void mazechase::killEnemies() {
    resetDisplayObjectsTable(pEnemies);
}

// Each excavator's timers and tweens belong to its own pDriving, which ends when it is removed, so
// they are dealt with apart from the game's tweens.
void mazechase::pause() {
    killEnemies();
    cancelAllTweens();
    cardgame::pause();
}

void mazechase::showBanner(const std::string& text, double fontSize, Callback then) {
    discard(pBanner);
    TextEffects outlined;
    outlined.stroke = {hex2rgb("#3b3355"), 6};
    pBanner = newAdvancedText(
        pGameGroup, {.text = text, .font = kFont, .fontSize = fontSize, .color = hex2rgb("#ffdc36")}, outlined);
    pBanner->setPosition(kCanvasCentre);
    blink(pBanner, [this, then] {
        // Discarded before then() runs, so that a banner put up by then() would not be thrown away
        // in place of this one.
        discard(pBanner);
        then();
    });
}

// The continuous loop brings alpha back to its starting value in each iteration, so the object is
// visible again at the end.
void mazechase::blink(const Ref<DisplayObject>& object, Callback then) {
    tween(object, {.alpha = 0,
                   .time = kBlinkTime,
                   .easing = easing::continuousLoop,
                   .iterations = kBlinks,
                   .onComplete = std::move(then)});
}

// A finger that came down during a banner, or slid onto the joystick, is first heard of by a move.
void mazechase::touchControls(const Touch& touch) {
    if (touch.released())
        releaseControls();
    else if (!pFinger || pFinger->id != touch.id)
        pressControls(touch);
    else
        moveControls(touch.position);
}

void mazechase::pressControls(const Touch& touch) {
    input().setFocus(pControls, touch);
    // An earlier release may still be pulling the knob back to the middle, which would work
    // against the new finger.
    cancelTweens(pJoystick);
    pFinger = Finger{touch.id, Gesture(touch.position)};
}

// The push is measured from where the finger came down, the intention from its latest moves only.
// The knob follows the push up to 70 units: a push of (120, 160) is 200 long and puts it at (42,
// 56), while the player still gets the full push.
void mazechase::moveControls(Point finger) {
    Gesture& gesture = pFinger->gesture;
    gesture.moveTo(finger);
    pPlayer.pLastIntention = gesture.intention();
    pPlayer.pDirection = gesture.push();
    pJoystick->setPosition(gesture.push().normalized() * std::min(gesture.push().length(), kKnobReach));
}

void mazechase::releaseControls() {
    pFinger.reset();
    pPlayer.pDirection = {};
    pPlayer.pLastIntention = Way::stopped;
    tween(pJoystick, {.x = 0, .y = 0, .time = 300ms, .easing = easing::outQuad});
}

// The catch is tested before pPlayerMoving, so the player can be caught between two cells as well.
// The player's centre has to lie inside the excavator; touching edges are not enough. A new way is
// chosen only once a step has arrived, so a held joystick leads to step after step.
void mazechase::update() {
    if (!pPlayer.pActive) return;
    const auto touchesPlayer = [centre = pPlayer.image->localToContent({})](const Ref<enemy>& excavator) {
        return isPointInside(centre, excavator);
    };
    if (!pPlayer.pInmortal && std::ranges::any_of(pEnemies, touchesPlayer)) return playerCollision();
    if (pPlayerMoving) return;

    const Way way = playerWay(pBoard, pPlayer.pPosition, pPlayer.pDirection, pPlayer.pLastIntention);
    if (way != Way::stopped) step(way);
}

// Must not be called while a step is running. The position changes at the start of the step, so a
// killer already aims at the cell ahead, but a tree there is caught only on arrival.
void mazechase::step(Way way) {
    pPlayerMoving = true;
    pPlayer.pPosition = pPlayer.pPosition.towards(way);
    face(*pPlayer.image, way);
    playSound("move");
    // pSteps is never reset, so the hint goes once, at the fifth step, and not again in later
    // plays.
    if (++pSteps == kHintSteps) destroyInstructions();

    const auto arrive = [this] {
        pPlayerMoving = false;
        checkTreeCollision(pPlayer.pPosition, Mover::player);
    };
    const Point place = pBoard.place(pPlayer.pPosition);
    tween(pPlayer.image, {.x = place.x, .y = place.y, .time = kStepTime, .onComplete = arrive});
}

// The pointer leads into pTrees and holds only until that list next changes, so keep the id
// instead.
const mazechase::Target* mazechase::getTreeById(int id) const {
    const auto found = std::ranges::find(pTrees, id, &Target::pId);
    return found == pTrees.end() ? nullptr : &*found;
}

void mazechase::checkTreeCollision(Cell cell, Mover mover) {
    const auto found = std::ranges::find(pTrees, cell, &Target::pPosition);
    if (found == pTrees.end()) return;
    // The target is a reference into pTrees, so it is dealt with before it is erased. nextLevel()
    // comes last, because it removes the excavators, perhaps the very one that is calling.
    catchTree(*found, mover);
    pTrees.erase(found);
    if (pTrees.empty()) nextLevel();
}

void mazechase::catchTree(const Target& target, Mover mover) {
    // The card counts for neither side and brings no coins, but it does leave pTrees like a tree,
    // so a level is not over while it lies there.
    if (target.object == pCard) return mover == Mover::player ? takeCard() : discard(pCard);

    if (mover == Mover::player) {
        pSavedTrees.addOne();
        gWallet->addCoins(kCoinsPerTree, target.object->localToContent({}),
                          {.oneIconPerCoin = true, .scale = 0.5, .mute = true});
        playSound("taketree");
    } else {
        pNotSavedTrees.addOne();
        playSound("losetree");
    }
    // Removed last, because the coins start from the tree's place on the screen.
    target.object->removeSelf();
}

void mazechase::takeCard() {
    awardCard();
    revealCard({.point = {pBoard.size().width / 2, pBoard.size().height / 2}, .golden = true, .burst = false});
}

void mazechase::playerCollision() {
    // Without this, update() would find the same collision in the next frame and take another
    // life.
    pPlayer.pActive = false;
    cancelTweens(pPlayer.image);
    for (const auto& excavator : pEnemies) excavator->stop();
    playSound("death");

    // Of four lives, the first catch leaves 3 and hides icon 2, the next two hide icons 1 and 0,
    // and the fourth leaves 0 and ends the game.
    if (--pLivesLeft > 0) {
        pLivesRepresentation[pLivesLeft - 1]->isVisible = false;
        blink(pPlayer.image, [this] { restartLevel(); });
    } else {
        blink(pPlayer.image, {});
        endGame();
    }
}

}  // namespace frostfin::arcade
