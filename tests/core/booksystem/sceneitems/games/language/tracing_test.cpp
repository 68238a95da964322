/*
 * Tests the tracing rules with hand-fed points, then traces the game's shapes with touches. The
 * rules turn touches and moves into events: the active checkpoint moves on when touched, a wrong
 * trace ends the stroke, and a later restart steps back. In the rules tests restart is called by
 * hand, while in the shape tests it falls due as time runs. The shape fixture drops the game's own
 * shape and collects the events of the ones it makes, so a test that counts them must know what
 * was recorded before.
 */
#include "players/language/tracing.h"
#include "core/booksystem/sceneitems/games/language/traceshapes.h"
#include "core/gametest.h"

namespace frostfin::language {
namespace {

using namespace testing;
using Type = TraceEvent::Type;

const TraceEvent kStart{Type::startpath}, kNext{Type::activatenextpoint}, kPathDone{Type::pathcompleted},
    kDone{Type::completed};
// The cause is part of the comparison, so a stroke that went wrong for another reason does not
// match.
TraceEvent wrong(WrongTrace cause) {
    return {Type::wrong, cause};
}

/// Moves the finger over the shape from one point towards another, in so many even steps.
TraceEvents moveAlong(TraceRules& rules, Point from, Point to, int steps) {
    TraceEvents events;
    // Counting from 1 leaves out the starting point: from 0 to 100 in 4 steps sends 25, 50, 75 and
    // 100, which makes exactly as many moves as steps.
    for (int i = 1; i <= steps; ++i)
        std::ranges::copy(rules.moveOnShape(from + (to - from) * i / steps).events, std::back_inserter(events));
    return events;
}

TEST(TraceRulesTest, CheckpointsLeadFromPathToPathAndOnlyLaterOnesAnnounceThemselves) {
    // The second path is a single point, so the touch that starts it also completes the whole
    // shape.
    TraceRules rules({{{0, 0}, {100, 0}, {200, 0}}, {{0, 100}}});
    EXPECT_THAT(rules.start(), IsEmpty());
    EXPECT_EQ(rules.activePoint(), 0u);
    EXPECT_THAT(rules.touchActivePoint(false, {}), IsEmpty()) << "a finger that comes from elsewhere starts nothing";
    EXPECT_THAT(rules.touchActivePoint(true, {}), ElementsAre(kStart, kNext));
    EXPECT_THAT(rules.touchActivePoint(false, {100, 0}), ElementsAre(kNext));
    EXPECT_THAT(rules.touchActivePoint(false, {200, 0}), ElementsAre(kPathDone));
    EXPECT_FALSE(rules.isTracing());
    EXPECT_EQ(rules.currentPath(), 1u);
    EXPECT_THAT(rules.touchActivePoint(false, {0, 100}), IsEmpty()) << "the next path begins with a touch";
    EXPECT_THAT(rules.touchActivePoint(true, {0, 100}), ElementsAre(kStart, kDone));
    EXPECT_TRUE(rules.isCompleted());
    EXPECT_FALSE(rules.activePoint());
    // A path without points and a shape without paths are both refused on construction, since
    // neither has a checkpoint to begin at.
    EXPECT_THROW(TraceRules(std::vector<TracePath>{{}}), std::invalid_argument);
    EXPECT_THROW(TraceRules(std::vector<TracePath>{}), std::invalid_argument);
}

TEST(TraceRulesTest, TheDirectionCountsFromTheThirtySecondMoveOnAndForTurnsOfMoreThanARightAngle) {
    struct Case {
        Point heading;
        int moves;
        bool isWrong;
    };
    // The segment runs to the right. The finger goes to (100, 0) first, then on in the heading.
    for (const auto& [heading, moves, isWrong] : std::vector<Case>{{{-1, 0}, 31, false},
                                                                   {{-1, 0}, 32, true},
                                                                   {{0, 1}, 60, false},
                                                                   {{-1, 0.9}, 60, true},
                                                                   {{1, 0.2}, 60, false}}) {
        SCOPED_TRACE(fmt::format("{} {} for {}", heading.x, heading.y, moves));
        TraceRules rules({{{0, 0}, {1000, 0}}});
        rules.start();
        rules.touchActivePoint(true, {});
        TraceEvents events = moveAlong(rules, {}, {100, 0}, 10);
        // The move count includes the ten moves to (100, 0), so 31 means 21 more, each ten times
        // the heading. Heading (0, 1) is exactly a right angle and passes, while (-1, 0.9) turns
        // by about 138 degrees and does not.
        std::ranges::copy(moveAlong(rules, {100, 0}, Point{100, 0} + heading * 10 * (moves - 10), moves - 10),
                          std::back_inserter(events));
        EXPECT_EQ(events == TraceEvents{wrong(WrongTrace::wrongDirection)}, isWrong);
        // The comparison above would also accept some other event in the passing cases, so those
        // must yield none at all. In the wrong cases there is exactly one event, even when moves
        // follow it.
        EXPECT_EQ(events.empty(), !isWrong);
    }
}

TEST(TraceRulesTest, AWrongTraceStepsBackOnceToTheLastCheckpointAndDropsWhatWasDrawnSince) {
    TraceRules rules({{{0, 0}, {100, 0}, {200, 0}, {300, 0}}});
    rules.start();
    rules.touchActivePoint(true, {});
    moveAlong(rules, {}, {100, 0}, 4);
    rules.touchActivePoint(false, {100, 0});
    moveAlong(rules, {100, 0}, {150, 0}, 3);
    // The checkpoint at 200 is active but not yet reached; it stays active after the wrong trace
    // until restart is called.
    EXPECT_EQ(rules.activePoint(), 2u);
    EXPECT_THAT(rules.moveOffShape(), ElementsAre(wrong(WrongTrace::movedOutside)));
    EXPECT_THAT(rules.liftOffShape(), IsEmpty()) << "no longer tracing";
    EXPECT_FALSE(rules.moveOnShape({160, 0}).draws);

    // In the wait the checkpoint still takes a new stroke; a second wrong trace replaces the first restart.
    EXPECT_THAT(rules.touchActivePoint(true, {200, 0}), ElementsAre(kStart, kNext));
    moveAlong(rules, {200, 0}, {230, 0}, 2);
    EXPECT_THAT(rules.liftOffShape(), ElementsAre(wrong(WrongTrace::liftedOutside)));
    const auto restart = rules.restart();
    ASSERT_TRUE(restart);
    // The 4 and 3 moves made before the checkpoint at 200 was touched are kept, and the 2 made
    // after it are dropped.
    EXPECT_EQ(restart->keptPieces, 7u) << "what was drawn up to the checkpoint stepped back to";
    EXPECT_THAT(restart->events, ElementsAre(kNext));
    // The new stroke had moved the active checkpoint on to 3, and the restart brings it back to 2
    // to be touched again.
    EXPECT_EQ(rules.activePoint(), 2u);
    EXPECT_FALSE(rules.restart()) << "one restart";

    rules.touchActivePoint(true, {200, 0});
    moveAlong(rules, {200, 0}, {250, 0}, 3);
    // Leaves a restart waiting, which the touch on the last checkpoint must cancel.
    rules.moveOffShape();
    EXPECT_THAT(rules.touchActivePoint(true, {300, 0}), ElementsAre(kStart, kDone));
    EXPECT_FALSE(rules.restart()) << "a completed path forgives the wrong trace before it";
}

/// Shapes made by hand on the game's page, traced through real touches.
class TracingTest : public GameTest {
protected:
    // The comma runs open before the reference is bound, because the game does not exist until its
    // page is open.
    TracingTest() : game((open("europe/traceshapes"), child.game<traceshapes>())) {
        child.waitFor([this] { return bool(game.pCurrentShape); }, "the first shape");
        game.pCurrentShape.reset();  // the game waits for it for ever
    }

    // The caller owns the shape. Its callback writes into this fixture, so the shape must be gone
    // before the fixture is.
    std::unique_ptr<traceableshape> make(const XmlNode& element) {
        auto shape = std::make_unique<traceableshape>(game, game.sourceOf(element));
        game.pGameGroup->insert(shape->pDisplayGroup);
        shape->pDisplayGroup->setPosition(element.position());
        // Set before init and startTracing so that events sent by either are recorded too.
        shape->onEvent = [this](const traceableshape::ShapeEvent& event) {
            // The cast relies on the shape's event types having the same values as
            // TraceEvent::Type.
            events.push_back(static_cast<Type>(event.type));
        };
        shape->init();
        shape->startTracing();
        return shape;
    }
    std::vector<XmlNode> everyShape() const {
        std::vector<XmlNode> shapes;
        for (const XmlNode& puzzle : game.pItemXML.children("puzzles", "puzzle"))
            std::ranges::copy(game.shapesOf(puzzle), std::back_inserter(shapes));
        return shapes;
    }
    std::size_t count(Type type) const { return std::ranges::count(events, type); }

    traceshapes& game;
    std::vector<Type> events;
};

TEST_F(TracingTest, EveryShapeIsTracedToItsEndAndAStrokeOffItIsWrong) {
    const auto shapes = everyShape();
    ASSERT_GE(shapes.size(), 36u);
    for (const XmlNode& element : shapes) {
        SCOPED_TRACE(element.requiredAttribute("id"));
        // The list is shared by all shapes, so it is emptied before each one for the counts to
        // hold.
        events.clear();
        const auto shape = make(element);
        strayOffShape(child, *shape);
        EXPECT_EQ(count(Type::wrong), 1u);
        // Lets the restart take place, so that tracing begins again from the checkpoint stepped
        // back to.
        child.run(1200ms);
        traceShape(child, *shape);
        EXPECT_EQ(count(Type::completed), 1u);
        EXPECT_EQ(count(Type::wrong), 1u);
        // The last path reports completed instead of pathcompleted: three paths give two of these
        // events.
        EXPECT_EQ(count(Type::pathcompleted) + 1, shape->pPaths.size());
        EXPECT_TRUE(shape->pRules->isCompleted());
    }
}

TEST_F(TracingTest, ARestartThatIsDueEndsWithTheShape) {
    const XmlNode element = everyShape().front();
    auto shape = make(element);
    strayOffShape(child, *shape);
    // Holding the image keeps it available for the question below, after the shape itself is gone.
    const auto first = shownCheckpoint(*shape)->image;
    shape.reset();
    // Runs past the moment the restart would fall due; it must not touch the destroyed shape.
    child.run(1500ms);
    EXPECT_TRUE(first->isRemoved());
    EXPECT_EQ(count(Type::wrong), 1u);

    // Traced again at once, the path is done before the restart would fall due, and it stays done.
    shape = make(element);
    strayOffShape(child, *shape);
    traceShape(child, *shape);
    child.run(1500ms);
    EXPECT_TRUE(shape->pRules->isCompleted());
    EXPECT_FALSE(shownCheckpoint(*shape));
    for (const auto& pieces : shape->pKidLines)
        for (const auto& piece : pieces)
            if (const auto line = piece.as<Line>()) {
                // A late restart would disturb the finished drawing, so each remaining line must
                // still have the green part of the done colour.
                EXPECT_EQ(line->stroke.g, traceableshape::kDoneColour.g);
            }
}

}  // namespace
}  // namespace frostfin::language
