/*
 * Runs a throwing game in which the basket must get an exact number of each kind of ball. The
 * basket is built once and the floor at the first start; each deal then clears the board, draws
 * the targets and puts one ball of each kind at its home. A throw launches the ball and schedules
 * another of its kind, while sensors in the basket count the balls that arrive. The check compares
 * the counts with the targets, and a wrong answer deals again. Kinds, targets and scores share one
 * index.
 */
#include "core/booksystem/sceneitems/games/maths/countbasketballs.h"

#include "core/booksystem/itembuilder.h"
#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/sceneitems/games/common/bodies.h"
#include "core/booksystem/sceneitems/games/common/label.h"
#include "core/booksystem/sceneitems/games/maths/baskettargets.h"
#include "core/libs/canvas.h"
#include "core/libs/instructions/drag.h"
#include "core/libs/tablehelper.h"
#include "engine/display/shapes.h"

namespace frostfin::maths {
namespace {

const ItemRegistration<countbasketballs> registration("maths.countbasketballs");

constexpr double kAudibleBounce = 150, kFloorThickness = 20;
constexpr double kAlwaysSeenBottom = 830;  // with room for a turned ball's corners
constexpr double kArrowRadius = 10;
constexpr Millis kNewBallAfter = 1000ms, kRetryAfter = 1000ms;

}  // namespace

Ref<Group> countbasketballs::build(const ItemSource& source) {
    beforeBuild(source);
    physics().start();
    physics().setGravity(BasketThrow::gravity);
    pArrowXML = pItemXML.required("arrow");
    pKinds = requiredList("balls", "ball");
    buildBasket(pItemXML.required("basket"));
    // The hint starts at the home of the first ball and shows the pull from there.
    const Point firstHome = pKinds.front().position();
    pInstructions =
        make<instructions::drag>(pGameGroup, instructions::DragPath{firstHome, firstHome + BasketThrow::hintPull});
    return pDisplayGroup;
}

// The basket is unseen bodies, and a front picture that the balls pass behind.
void countbasketballs::buildBasket(const XmlNode& element) {
    const Point reference = element.position();
    for (const XmlNode& piece : element.required("physics").children("item")) {
        // This reference holds only within the turn, since the next emplace_back may move the
        // items; the collision callback therefore keeps an index.
        BasketItem& item = pBasketItems.emplace_back(BasketItem{.object = newUnseenBox(pGameGroup, piece),
                                                                .pIsSensor = piece.flag("issensor"),
                                                                .pAudioFile = piece.attribute("audiofile")});
        // The pieces and the front picture are placed relative to the basket, so moving the basket
        // element moves them all.
        item.object->setPosition(reference + piece.position());
        physics()
            .addBody(item.object, {.type = BodyType::fixed, .isSensor = item.pIsSensor})
            ->onCollision([this, index = pBasketItems.size() - 1](const Collision& collision) {
                basketItemCollision(pBasketItems[index], collision);
            });
    }
    if (pBasketItems.size() < 2) throw XmlError("a basket needs two pieces or more");
    if (const auto front = element.child("front")) {
        pFront = newPicture(*front);
        pFront->setPosition(reference + front->position());
    }
}

// The floor waits until the page has placed the game, and spans what the child sees. It lies no lower than every
// screen shows, so that the balls that rest on it are seen on a tall screen too.
void countbasketballs::customStartGame() {
    // A floor that exists is kept, so another start does not lay a second one.
    if (pFloor) return;
    const Rect seen = visibleArea(pGameGroup);
    // Since y grows downwards, the smaller value is the higher floor: a visible bottom of 900
    // gives 830, and one of 768 gives 768.
    const double top = std::min(seen.bottom, kAlwaysSeenBottom);
    pFloor = newWall(pGameGroup, {seen.left, top, seen.right, top + kFloorThickness});
    pFloor->onImpact([this](const Impact& impact) {
        // Weak impacts, such as those of a ball settling, make no sound.
        if (isInputOpen() && impact.force > kAudibleBounce) playSound("basketbounce");
    });
}

// A retry deals the same round again, with new targets.
void countbasketballs::deal(bool retry) {
    // A retry only reopens input and skips beforeNextIteration, as the round has not moved on.
    if (retry)
        openInput();
    else
        beforeNextIteration();
    clearBoard();

    const XmlNode& puzzle = currentPuzzle();
    // A puzzle may bring balls of its own kinds, so that a replay throws other things.
    if (!retry) {
        // Kinds given by the puzzle replace those of the game for this round; a puzzle without
        // them goes back to the game's own.
        const XmlNode& kinds = puzzle.child("balls") ? puzzle : pItemXML;
        // The results are not used: the calls demand at least one ball before pKinds is replaced.
        kinds.required("balls").required("ball");
        pKinds = kinds.children("balls", "ball");
    }
    pSolution =
        drawBasketTargets(getLength(pKinds), puzzle.requiredInteger("maxperball"), puzzle.requiredInteger("maxballs"));
    const XmlNode& style = pItemXML.required("textstyle");
    for (std::size_t kind = 0; kind < pKinds.size(); ++kind) {
        // The balls are made in the order of the kinds, and each numeral shows the target at the
        // same index.
        createBall(kind);
        const Point place{pKinds[kind].requiredNumber("scoreleft"), pKinds[kind].requiredNumber("scoretop")};
        pScore.push_back({newLabel(pGameGroup, style, std::to_string(pSolution[kind]), place)});
    }
    activeBasket();
    if (pInstructions) {
        // The balls just made would otherwise lie over the hint.
        pInstructions->toFront();
        pInstructions->startAnimation();
    }
}

void countbasketballs::clearBoard() {
    // Cancelled before anything else, or a ball due from the last deal would turn up in the new
    // one, with a kind that the new pKinds may not have.
    for (const Handle& pending : pNewBalls) pending.cancel();
    pNewBalls.clear();
    resetDisplayObjectsTable(pArrows);
    for (const auto& ball : pBalls) ball->picture->removeSelf();
    pBalls.clear();
    for (const Score& score : pScore) destroyItem(score.numeral);
    pScore.clear();
}

void countbasketballs::createBall(std::size_t kind) {
    auto ball = std::make_unique<Ball>(Ball{.picture = newPicture(pKinds[kind]), .kind = kind});
    ball->body = physics().addBody(ball->picture, {.shape = CircleShape{ball->picture->width() / 2},
                                                   .density = 1,
                                                   .friction = 1,
                                                   .bounce = 0,
                                                   .isSleepingAllowed = false});
    // Inactive, so that the ball waits at its home instead of falling under gravity.
    ball->body->setActive(false);
    // The callbacks below hold this reference. It stays valid when pBalls grows, because the
    // vector moves the pointers and not the balls.
    Ball& made = *ball;
    made.pull =
        std::make_unique<PullThrow>(*this, made.picture,
                                    PullThrow::Rules{.canThrow = [this] { return pUserCanPlay; },
                                                     .onAim = [this, &made](Point pull) { showArrows(made, pull); },
                                                     .onThrow = [this, &made](Point pull) { throwBall(made, pull); }});
    pBalls.push_back(std::move(ball));
    // A new picture is drawn above the older ones, so the front of the basket has to be raised
    // again after each ball.
    if (pFront) pFront->toFront();
}

// Called for each deal and after each throw, so the whistle sounds both times.
void countbasketballs::activeBasket() {
    pUserCanPlay = true;
    physics().start();
    playSound("whistle");
}

void countbasketballs::showArrows(const Ball& ball, Point pull) {
    // The old dots go before the input test, so none are left on the screen when input closes in
    // the middle of a pull.
    resetDisplayObjectsTable(pArrows);
    if (!isInputOpen()) return;
    const Color first = hex2rgb(pArrowXML.requiredAttribute("color1")),
                last = hex2rgb(pArrowXML.requiredAttribute("color2"));
    for (const auto& [place, color] : BasketThrow::dots(ball.picture->position(), pull, first, last))
        pArrows.push_back(newCircle(pGameGroup, place, kArrowRadius, color));
}

// A ball let go while the round is being judged stays where it is, unthrown.
void countbasketballs::throwBall(Ball& ball, Point pull) {
    resetDisplayObjectsTable(pArrows);
    if (!isInputOpen()) return;
    BasketThrow::launch(ball.body, pull);
    // The callback takes the kind and not the ball, which may be gone by then. The handle is kept
    // so that clearBoard can cancel it.
    pNewBalls.push_back(after(kNewBallAfter, [this, kind = ball.kind] { createBall(kind); }));
    activeBasket();
    // Once a ball has been thrown the hint is no longer needed.
    destroyInstructions();
}

// Gives null for an object that is not a ball, and the collision handler relies on that.
countbasketballs::Ball* countbasketballs::ballOf(const Ref<DisplayObject>& object) {
    for (const auto& ball : pBalls)
        if (ball->picture == object) return ball.get();
    return nullptr;
}

void countbasketballs::basketItemCollision(const BasketItem& item, const Collision& collision) {
    Ball* ball = ballOf(collision.other);
    // The null test has to stand before pScored is read. A ball that has scored is ignored from
    // then on, so it counts once even if it meets a sensor again, and it makes no more basket
    // sounds.
    if (!isInputOpen() || !collision.began || !ball || ball->pScored) return;
    if (item.pAudioFile) playSound(*item.pAudioFile);
    if (item.pIsSensor) {
        ball->pScored = true;
        // Adds to the score of the ball's kind; the numeral is left alone because it shows the
        // target.
        ++pScore[ball->kind].pValue;
    }
}

void countbasketballs::checkResult() {
    bool allMet = true;
    // The counts must match exactly. With targets 3 and 0, scores of 3 and 1 are wrong, just as 2
    // and 0 are.
    for (std::size_t kind = 0; kind < pScore.size(); ++kind) allMet = allMet && pScore[kind].pValue == pSolution[kind];
    if (allMet)
        goodAnswer();
    else
        badAnswer([this] { deal(true); }, kRetryAfter);
}

}  // namespace frostfin::maths
