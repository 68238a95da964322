/*
 * Each sum is a row with a given ball, a hole and a ball in the mix of the given colour and the
 * missing one, and the loose balls in the missing colours are dragged to the holes. The build step
 * reads the places and checks the counts, each round then clears the board and deals new colours,
 * and the check compares what lies in each hole with the id that the deal gave it. The board, the
 * list of sums and the list of objects to remove describe the same round, so they are filled and
 * emptied together.
 */
#include "core/booksystem/sceneitems/games/paintandcolor/coloraddition.h"

#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/sceneitems/games/common/effects.h"
#include "core/libs/tablehelper.h"

namespace frostfin::paintandcolor {
namespace {

const ItemRegistration<coloraddition> registration("paintandcolor.coloraddition");

constexpr double kShineAlpha = 0.5;

}  // namespace

// Averages each channel, so 200 and 100 give 150; the order of the two colours makes no
// difference.
Color coloraddition::fadeColors(Color a, Color b) {
    return {(a.r + b.r) / 2, (a.g + b.g) / 2, (a.b + b.b) / 2};
}

// A ball lies in a hole until the check; the check, not the drop, tells a right ball from a wrong one. The nearest
// hole decides, and a taken one sends the ball home even when another free hole is within reach.
coloraddition::coloraddition()
    : gameabstract("paintandcolor.coloraddition"),
      pBoard(*this, {.reach = kReach,
                     .takenTargetsCount = true,
                     .judge = [](const auto&, const auto&) { return Verdict::seated; },
                     .onDrop = [this](auto&, auto&, Verdict) { playSound("snap"); },
                     .heldScale = 1.1,
                     .snapTime = kSnapTime,
                     .homeTime = kHomeTime}) {}

Ref<Group> coloraddition::build(const ItemSource& source) {
    beforeBuild(source);
    for (const XmlNode& position : requiredList("initialpositions", "position"))
        pInitialPositions.push_back({position.requiredNumber("x"), position.requiredNumber("y")});
    const std::size_t sums = requiredList("operations", "operation").size();
    const std::size_t colours = explode(pItemXML.required("colors").requiredAttribute("values"), ",").size();
    // Spare places and colours are allowed: with 3 sums and 5 colours, two colours get no loose
    // ball but can still turn up as given ones.
    if (pInitialPositions.size() < sums || colours < sums)
        throw XmlError(
            fmt::format("{} sums need as many places ({}) and colours ({})", sums, pInitialPositions.size(), colours));
    pItemXML.required("image");
    pItemXML.required("shine");
    return pDisplayGroup;
}

void coloraddition::nextIteration() {
    beforeNextIteration();
    clearBoard();
    std::vector<Color> colours;
    for (const std::string& value : explode(pItemXML.required("colors").requiredAttribute("values"), ","))
        colours.push_back(hex2rgb(value));
    // The order decides the answers: the first colours, one for each sum, become the loose balls.
    colours = unsortTable(colours);
    // These numbers count from 1, hence the subtraction below: a 3 puts the ball on the place at
    // index 2.
    const std::vector<int> homes = unsortedTable(getLength(pInitialPositions));

    const std::vector<XmlNode> operations = requiredList("operations", "operation");
    for (std::size_t i = 0; i < operations.size(); ++i) {
        const XmlNode& operation = operations[i];
        const std::string id = std::to_string(i + 1);
        const Color answer = colours[i];
        // Drawn from the whole list, so it can repeat between rows or equal the row's own answer,
        // in which case the mix is that same colour.
        const Color given = colours[rng().between(0, getLength(colours) - 1)];

        const Ref<Group> hole = newGroup(pGameGroup);
        hole->setPosition({operation.requiredNumber("operatorbx"), operation.requiredNumber("operatorby")});
        // The sum keeps a pointer into the board, so it must not outlive the board's targets.
        pSums.push_back({.given = createBall(
                             given, {operation.requiredNumber("operatorax"), operation.requiredNumber("operatoray")}),
                         .mixed = createBall(fadeColors(given, answer), {operation.requiredNumber("resultx"),
                                                                         operation.requiredNumber("resulty")}),
                         .hole = &pBoard.addTarget(hole, id)});
        pTrashObjects.push_back(hole);
    }
    // The loose balls come last, so that they lie over the rows that they are dragged across.
    for (std::size_t i = 0; i < operations.size(); ++i)
        pBoard.addPiece(createBall(colours[i], pInitialPositions[homes[i] - 1]), std::to_string(i + 1));
}

// Serves fixed and loose balls alike; only those handed to the board as pieces can be dragged.
Ref<Group> coloraddition::createBall(Color colour, Point place) {
    const Ref<Group> ball = newGroup(pGameGroup);
    const Ref<Image> picture = newPicture(pItemXML.required("image"), ball);
    picture->setPosition({0, 0});
    picture->tint = colour;
    const Ref<Image> shine = newPicture(pItemXML.required("shine"), ball);
    shine->setPosition({0, 0});
    shine->alpha = kShineAlpha;
    ball->setPosition(place);
    pTrashObjects.push_back(ball);
    return ball;
}

void coloraddition::clearBoard() {
    pBoard.clear();
    pSums.clear();
    for (const Ref<Group>& object : std::exchange(pTrashObjects, {})) object->removeSelf();
}

// An empty hole fails, and a ball in another sum's hole fails and goes home; the right ones stay.
void coloraddition::checkResult() {
    bool isRight = true;
    for (const Sum& sum : pSums) {
        if (sum.hole->held.empty()) {
            isRight = false;
            continue;
        }
        // The hole is known to be held here, so there is a first ball to take. Ids are compared,
        // not colours.
        DropTargets::Piece& ball = *sum.hole->held.front();
        if (ball.pId == sum.hole->pId) continue;
        isRight = false;
        pBoard.sendHome(ball);
    }
    if (!isRight) return badAnswer(reopenInput(), kRetryPause);
    playSound("completed");
    goodAnswer();
    // The hole's position can be used as it is, because the hole is a direct child of the group
    // that gets the stars.
    for (const Sum& sum : pSums) starBurst(pGameGroup, sum.hole->object->position());
}

}  // namespace frostfin::paintandcolor
