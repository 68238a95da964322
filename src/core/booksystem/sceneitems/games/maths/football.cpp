/*
 * Runs a sum game in which a ball is sent into the goal with the right number. build sets up the
 * picture, body and hold of the ball once; customStartGame adds the walls, and nextIteration draws
 * a sum and a fresh set of goals. A goal's sensor reports the ball to scoreGoal, which closes
 * input and pauses the physics before it judges the goal by its id. A wrong goal leads through
 * afterWrongGoal back to play with the same sum.
 */
#include "core/booksystem/sceneitems/games/maths/football.h"

#include "core/booksystem/itembuilder.h"
#include "core/booksystem/sceneitems/games/common/effects.h"
#include "core/booksystem/sceneitems/games/common/label.h"
#include "core/booksystem/sceneitems/games/maths/goalnumbers.h"
#include "core/libs/canvas.h"
#include "core/libs/tablehelper.h"

namespace frostfin::maths {
namespace {

const ItemRegistration<football> registration("maths.football");

constexpr double kWallThickness = 20;
constexpr double kGoalMouth = 0.8;  // of a goal's size, where the ball counts as in
constexpr Millis kIntoTheNet = 500ms, kBackAfterMiss = 2600ms, kHomeTime = 10ms;

}  // namespace

Ref<Group> football::build(const ItemSource& source) {
    beforeBuild(source);
    physics().start();
    physics().setGravity({0, 0});

    pBall = newPicture(pItemXML.required("ball"));
    pHome = pBall->position();
    // Sleep is off, so a ball that lies still stays active in the simulation.
    pBallBody = physics().addBody(pBall, {.shape = CircleShape{pBall->width() / 2},
                                          .density = 0,
                                          .friction = 0,
                                          .bounce = 0.5,
                                          .isSleepingAllowed = false});
    pHold.emplace(*this, pBall, pBallBody, HoldRules{.lockRotation = true});

    pOperation = newPlacedItem<simpletext>(pGameGroup, pItemXML.required("operation"));
    return pDisplayGroup;
}

// The walls wait until the page has placed the game. All four meet round what the child sees of the pitch, whatever
// the screen's shape, so the ball never leaves it nor rolls off into the bars beside it.
void football::customStartGame() {
    pGenerator.clear();
    // The first wall tells whether the set exists, so a later start keeps the walls it has.
    if (!pWalls.front())
        pWalls = newWallsAround(pGameGroup, visibleArea(pGameGroup).intersected(Rect::at({}, kCanvas)), kWallThickness);
}

void football::nextIteration() {
    beforeNextIteration();
    clearGoals();

    const XmlNode& puzzle = currentPuzzle();
    const OperationSettings settings = readOperationsAndResultTypes(puzzle);
    const DrawnOperation operation = pGenerator.createComplexOperation(settings);
    pOperation->changeText(operation.text());
    popIn(*this, pOperation->pDisplayGroup);
    returnHome();

    const std::vector<XmlNode> goals = requiredList("solutions", "solution");
    std::vector<std::string> numbers{operation.givenResult};
    for (const int number : drawOtherGoalNumbers(operation.c, getLength(goals), settings.maximum))
        numbers.push_back(std::to_string(number));
    // Both number and id come from the same shuffled entry, so id 1 marks the result wherever it
    // lands. With numbers 7, 2, 5 and the order 3, 1, 2, the goals show 5, 7, 2 and the middle one
    // is right.
    const std::vector<int> order = unsortedTable(getLength(goals));
    for (std::size_t i = 0; i < goals.size(); ++i) addGoal(goals[i], numbers[order[i] - 1], order[i]);

    physics().start();
    playSound("whistle");
}

void football::clearGoals() {
    for (const Goal& goal : pSolutions) goal.group->removeSelf();
    pSolutions.clear();
}

void football::addGoal(const XmlNode& element, const std::string& number, int id) {
    Goal& goal = pSolutions.emplace_back(Goal{.group = newGroup(pGameGroup), .pId = id});
    goal.group->setPosition(element.position());
    const Ref<Image> frame = newPicture(element, goal.group);
    // The group already stands at the element's place, so the frame goes to the group's origin.
    frame->setPosition({});
    const XmlNode& style = pItemXML.required("solutiontextstyle");
    goal.number = newLabel(goal.group, style, number, style.position());

    const Size mouth{frame->width() * kGoalMouth, frame->height() * kGoalMouth};
    physics()
        .addBody(goal.group, {.type = BodyType::fixed, .shape = BoxShape{Rect::around({}, mouth)}, .isSensor = true})
        ->onCollision([this, group = goal.group](const Collision& collision) {
            // The callback holds the group, since a reference into pSolutions could dangle once
            // the vector grows. scoreGoal closes input, so a further contact in the same shot is
            // ignored.
            if (!collision.began || collision.other != pBall || !isInputOpen()) return;
            for (const Goal& entered : pSolutions)
                if (entered.group == group) return scoreGoal(entered);
        });
}

void football::returnHome() {
    pBallBody->setVelocity({});
    pBall->setScale(1);
    pBall->setPosition(pHome);
}

void football::scoreGoal(const Goal& goal) {
    // The hold ends and the physics pauses before the tween starts, so that neither pulls the ball
    // off its way into the net.
    pHold->letGo();
    closeInput();
    physics().pause();
    tween(
        pBall,
        {.x = goal.group->x, .y = goal.group->y, .xScale = kTinyScale * 10, .yScale = kTinyScale, .time = kIntoTheNet});
    popIn(*this, goal.group);
    if (goal.pId == 1) {
        playSound("goal");
        goodAnswer();
    } else {
        badAnswer([this] { afterWrongGoal(); }, kBackAfterMiss);
    }
}

// The same sum and goals stay for another try.
void football::afterWrongGoal() {
    tween(pBall, {.x = pHome.x, .y = pHome.y, .scale = 1, .time = kHomeTime, .onComplete = [this] {
                      // returnHome also clears the speed left from the shot; without that the ball
                      // would fly on once the physics starts again.
                      returnHome();
                      openInput();
                      physics().start();
                  }});
}

}  // namespace frostfin::maths
