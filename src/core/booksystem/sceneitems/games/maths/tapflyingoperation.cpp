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

constexpr double kLaunchY = 1400;
constexpr int kHighestPeak = 200, kLowestPeak = 300;
constexpr int kProbStep = 5;  // per cent
constexpr Millis kFirstLaunch = 1000ms, kPopTime = 700ms, kWrongPause = 100ms;

double drawX() {
    return rng().between(1, static_cast<int>(kCanvas.width));
}

}  // namespace

Ref<Group> tapflyingoperation::build(const ItemSource& source) {
    beforeBuild(source);
    pStatement = newGroup(pGameGroup);
    if (const auto background = pItemXML.child("operationbg")) newPicture(*background, pStatement);
    pOperation = newPlacedItem<simpletext>(pStatement, pItemXML.required("operation"));
    pStatement->isVisible = false;  // an empty bubble would wait behind the play button
    return pDisplayGroup;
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

    pOperation->changeText(pLevel == 1 ? pSolution.givenResult : pSolution.text());
    pStatement->isVisible = true;
    popIn(*this, pOperation->pDisplayGroup);
    scheduleLaunch(kFirstLaunch);
    gSoundManager->directPlayVoiceOff(fmt::format("ES_05_0{}.mp3", pSolution.c), "books/common/speech/");
}

void tapflyingoperation::scheduleLaunch(Millis delay) {
    pCreationTimer.cancel();
    pCreationTimer = after(delay, [this] { createFlyingObject(); });
}

void tapflyingoperation::createFlyingObject() {
    scheduleLaunch(drawTime("mincreationtime", "maxcreationtime"));
    if (!isInputOpen()) return;  // nothing is launched between rounds
    const int number = rng().between(1, currentPuzzle().requiredInteger("max"));
    toss(isSolutionDue() ? newFlyingObject(pSolution.c, pSolution.givenResult)
                         : newFlyingObject(number, std::to_string(number)));
}

bool tapflyingoperation::isSolutionDue() {
    pProb += kProbStep;
    if (rng().between(1, 100) >= pProb) return false;
    pProb = 0;
    return true;
}

Ref<tapflyingoperation::FlyingObject> tapflyingoperation::newFlyingObject(int value, const std::string& text) {
    const std::vector<XmlNode> pictures = requiredList("objects", "item");
    const XmlNode style = pItemXML.required("textstyle");
    const std::vector<Color> colors = colorsOf(style);

    const auto object = make<FlyingObject>(pGameGroup);
    pStatement->toFront();
    newPicture(rng().pick(pictures), object);
    object->pValue = value;
    object->number = newLabel(object, style, text, {}, rng().pick(colors));
    onTouch(object,
            [this, object](const Touch& touch) {
                if (touch.began()) onTouchObject(object);
                return true;
            },
            {.once = true});
    return pFlyingObjects.emplace_back(object);
}

void tapflyingoperation::toss(const Ref<FlyingObject>& object) {
    const Millis time = drawTime("minspeed", "maxspeed");
    object->setPosition({drawX(), kLaunchY});
    tween(object, {.x = drawX(), .time = time, .onComplete = [this, object] { destroyFlyingObject(object); }});
    tween(object, {.y = rng().between(kHighestPeak, kLowestPeak), .time = time / 2, .easing = easing::outQuad});
    tween(object, {.y = kLaunchY, .time = time / 2, .delay = time / 2, .easing = easing::inQuad});
}

void tapflyingoperation::destroyFlyingObject(const Ref<FlyingObject>& object) {
    removeItem(pFlyingObjects, object);
    removeItem(pCaught, object);
    object->removeSelf();
}

void tapflyingoperation::onTouchObject(const Ref<FlyingObject>& object) {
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
        playSound("gamewrong");
        badAnswer(reopenInput(), kWrongPause);
    }
}

Millis tapflyingoperation::drawTime(const std::string& least, const std::string& most) const {
    return Millis(rng().between(currentPuzzle().requiredInteger(least), currentPuzzle().requiredInteger(most)));
}

}  // namespace frostfin::maths
