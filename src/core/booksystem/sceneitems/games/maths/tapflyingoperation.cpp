/*
 * Tosses numbered objects up from below the screen and judges the one that the child taps by its
 * value. Building lays out the statement and the lanes; each round then draws an operation and
 * starts a chain of launches in which createFlyingObject books its own successor. A tapped object
 * moves from pFlyingObjects to pCaught, where it stays until it is removed. The lanes are laid
 * once and serve all rounds, and a lane counts as free again when its object has been removed.
 */
#include "core/booksystem/sceneitems/games/maths/tapflyingoperation.h"

#include "core/booksystem/itembuilder.h"
#include "core/booksystem/sceneitems/games/common/effects.h"
#include "core/booksystem/sceneitems/games/common/label.h"
#include "core/booksystem/sceneitems/games/common/layout.h"
#include "core/booksystem/soundmanager.h"
#include "core/libs/canvas.h"
#include "core/libs/tablehelper.h"

namespace frostfin::maths {
namespace {

const ItemRegistration<tapflyingoperation> registration("maths.tapflyingoperation");

// Flights start and end here. The y axis points down, so the smaller of the peaks below is the
// higher one.
constexpr double kLaunchY = 1400;
// The top of a flight stays below the progress bar, which stands under the top edge that the widest screen shows.
constexpr int kHighestPeak = 340, kLowestPeak = 440;
constexpr double kSideMargin = 60;  // of the canvas that every screen shows
constexpr double kLaneGap = 20;
constexpr int kProbStep = 5;  // per cent
constexpr Millis kFirstLaunch = 1000ms, kPopTime = 700ms, kWrongPause = 100ms, kLaneWait = 200ms;

}  // namespace

Ref<Group> tapflyingoperation::build(const ItemSource& source) {
    beforeBuild(source);
    pStatement = newGroup(pGameGroup);
    if (const auto background = pItemXML.child("operationbg")) newPicture(*background, pStatement);
    pOperation = newPlacedItem<simpletext>(pStatement, pItemXML.required("operation"));
    pStatement->isVisible = false;  // an empty bubble would wait behind the play button
    layLanes();
    return pDisplayGroup;
}

// Each object rises and falls in a lane of its own, right of the statement, so that none hides another or the
// statement, and none is cut by the edge of a narrow screen.
void tapflyingoperation::layLanes() {
    // The statement is measured here, so this must run after build has filled it. For example,
    // with 400 to 1040 free and pictures 130 wide, a lane is 150, four fit, and the 40 left over
    // is split between both sides: the lanes stand at 495, 645, 795 and 945.
    double widest = 0;
    for (const XmlNode& picture : requiredList("objects", "item"))
        widest = std::max(widest, picture.number("width").value_or(0));
    const Rect statement = pStatement->contentBounds();
    const double from = pGameGroup->contentToLocal({statement.right, statement.top}).x;
    const double to = kCanvas.width - kSideMargin;
    const double lane = widest + kLaneGap;
    // At least one lane is laid even where the space is narrower than a lane, or nothing could
    // ever be launched.
    const int count = std::max(1, static_cast<int>((to - from) / lane));
    const double start = from + (to - from - count * lane) / 2 + lane / 2;
    pLanes.clear();
    for (int i = 0; i < count; ++i) pLanes.push_back({start + i * lane, {}});
}

// The flights of the last play end with it, so its objects go too.
void tapflyingoperation::customStartGame() {
    pGenerator.clear();
    for (auto* objects : {&pFlyingObjects, &pCaught})
        for (const auto& object : std::exchange(*objects, {})) object->removeSelf();
}

void tapflyingoperation::nextIteration() {
    beforeNextIteration();
    pSolution = pGenerator.createComplexOperation(readOperationsAndResultTypes(currentPuzzle()));
    pProb = 0;

    // At level 1 the statement shows the very text that the solution's object carries; at other
    // levels it shows the operation.
    pOperation->changeText(pLevel == 1 ? pSolution.givenResult : pSolution.text());
    pStatement->isVisible = true;
    popIn(*this, pOperation->pDisplayGroup);
    scheduleLaunch(kFirstLaunch);
    gSoundManager->directPlayVoiceOff(fmt::format("ES_05_0{}.mp3", pSolution.c), "books/common/speech/");
}

// Cancelling first keeps a single launch pending, so the first launch of a round replaces one
// still booked from the round before.
void tapflyingoperation::scheduleLaunch(Millis delay) {
    pCreationTimer.cancel();
    pCreationTimer = after(delay, [this] { createFlyingObject(); });
}

// Every way out of here must have booked the next launch, or no more objects would come in this
// round.
void tapflyingoperation::createFlyingObject() {
    // Nothing is launched between rounds.
    if (!isInputOpen()) return scheduleLaunch(drawTime("mincreationtime", "maxcreationtime"));
    // These pointers hold because pLanes does not change after layLanes. A caught object keeps its
    // lane taken until it has been removed.
    std::vector<Lane*> free;
    for (Lane& lane : pLanes)
        if (!lane.object || lane.object->isRemoved()) free.push_back(&lane);
    if (free.empty()) return scheduleLaunch(kLaneWait);
    // Booked before the object is chosen, since the choice may come to nothing and return early.
    scheduleLaunch(drawTime("mincreationtime", "maxcreationtime"));

    // No two objects in the air show the same.
    const auto isShown = [&](const std::string& text) {
        // Texts are compared, not values, so an expression and a plain number of equal value may
        // fly together.
        return std::ranges::any_of(pFlyingObjects, [&](const auto& object) { return object->number->text() == text; });
    };
    // With a max of 5 and 2 and 4 in the air, the choice is 1, 3 or 5. The right result can be
    // among these numbers and counts when caught.
    std::vector<int> numbers;
    for (int number = 1; number <= currentPuzzle().requiredInteger("max"); ++number)
        if (!isShown(std::to_string(number))) numbers.push_back(number);
    Ref<FlyingObject> object;
    if (isSolutionDue() && !isShown(pSolution.givenResult))
        object = newFlyingObject(pSolution.c, pSolution.givenResult);
    else if (!numbers.empty())
        object = newFlyingObject(rng().pick(numbers), {});
    if (!object) return;
    Lane& lane = *rng().pick(free);
    lane.object = object;
    toss(object, lane.x);
}

// The chance grows with each call: the first needs a draw below 5, the second below 10, and by the
// 21st the bar is 105 and any draw passes. Success resets it, even if the caller then finds the
// solution already in the air and launches another number.
bool tapflyingoperation::isSolutionDue() {
    pProb += kProbStep;
    if (rng().between(1, 100) >= pProb) return false;
    pProb = 0;
    return true;
}

// An empty text means that the object shows its value in figures.
Ref<tapflyingoperation::FlyingObject> tapflyingoperation::newFlyingObject(int value, const std::string& text) {
    const std::vector<XmlNode> pictures = requiredList("objects", "item");
    const XmlNode style = pItemXML.required("textstyle");
    const std::vector<Color> colors = colorsOf(style);

    const auto object = make<FlyingObject>(pGameGroup);
    pStatement->toFront();
    newPicture(rng().pick(pictures), object);
    object->pValue = value;
    object->number = newLabel(object, style, text.empty() ? std::to_string(value) : text, {}, rng().pick(colors));
    onTouch(object,
            [this, object](const Touch& touch) {
                if (touch.began()) onTouchObject(object);
                return true;
            },
            {.once = true});
    return pFlyingObjects.emplace_back(object);
}

// The x tween moves nothing, as x is already set; it spans the whole flight, and its end removes
// the object. The two y tweens take half the time each, slowing towards the peak and speeding up
// after it like a thrown ball.
void tapflyingoperation::toss(const Ref<FlyingObject>& object, double x) {
    const Millis time = drawTime("minspeed", "maxspeed");
    object->setPosition({x, kLaunchY});
    tween(object, {.x = x, .time = time, .onComplete = [this, object] { destroyFlyingObject(object); }});
    tween(object, {.y = rng().between(kHighestPeak, kLowestPeak), .time = time / 2, .easing = easing::outQuad});
    tween(object, {.y = kLaunchY, .time = time / 2, .delay = time / 2, .easing = easing::inQuad});
}

// Reached from the end of a flight and from the end of a pop, so both lists are tried.
void tapflyingoperation::destroyFlyingObject(const Ref<FlyingObject>& object) {
    removeItem(pFlyingObjects, object);
    removeItem(pCaught, object);
    object->removeSelf();
}

void tapflyingoperation::onTouchObject(const Ref<FlyingObject>& object) {
    // Leaving this list frees the object's text for a later launch.
    removeItem(pFlyingObjects, object);
    pCaught.push_back(object);
    gSoundManager->stopVoiceOff();
    popIn(*this, object, 0.5, kPopTime);
    tween(object, {.scale = kTinyScale, .delay = kPopTime, .easing = easing::outElastic, .onComplete = [this, object] {
                       destroyFlyingObject(object);
                   }});

    if (object->pValue == pSolution.c) {
        starBurst(pGameGroup, object->position());
        playSound("gameok");
        goodAnswer();
    } else {
        // A miss keeps the same operation: the callback reopens the input and does not start
        // another round.
        playSound("gamewrong");
        badAnswer(reopenInput(), kWrongPause);
    }
}

// Names two whole-number attributes of the current puzzle, in milliseconds, and draws anew on each
// call.
Millis tapflyingoperation::drawTime(const std::string& least, const std::string& most) const {
    return Millis(rng().between(currentPuzzle().requiredInteger(least), currentPuzzle().requiredInteger(most)));
}

}  // namespace frostfin::maths
