/*
 * Checks the way from JSON shape records to outlines and on to display objects. readShapes turns
 * each inner array into one shape, joining its segments and deciding whether it is a line or a
 * polygon and whether it is closed; show then builds a group with one piece per shape. The first
 * tests look only at the data, and those on ShownDrawing look at the objects drawn from it.
 */
#include "core/libs/vectorimporter.h"

#include <gmock/gmock.h>

#include "engine/picturetest.h"

namespace frostfin::vectorimporter {
namespace {

using namespace testing;

// Both value calls demand success, so a test of refused input has to call readShapes itself.
Drawing read(std::string_view text, const Options& options = {}) {
    return readShapes(Json::parse(text).value(), options).value();
}

MATCHER_P2(IsNear, x, y, "") {
    return std::abs(arg.x - x) < 1e-9 && std::abs(arg.y - y) < 1e-9;
}

TEST(VectorImporter, CurvesAreSampledAtEqualStepsAndSegmentsJoinEndToEnd) {
    const auto curve = sampleCubicBezier({0, 0, 0, 60, 60, 60, 60, 0}, 5);
    // Five inner samples and the two ends make seven points, 1/6 apart in t. The fourth is
    // therefore at t = 1/2, where x = (3*60 + 60)/8 = 30 and y = (3*60 + 3*60)/8 = 45.
    ASSERT_THAT(curve, SizeIs(7));
    EXPECT_THAT(curve[3], IsNear(30, 45));  // t = 1/2
    EXPECT_THAT(sampleCubicBezier({0, 0, 5, 5, 6, 6, 9, 9}, 0), ElementsAre(IsNear(0, 0), IsNear(9, 9)));

    const Drawing two = read(R"([[{"bezier":[0,0,0,60,60,60,60,0]},{"bezier":[60,0,60,-60,0,-60,0,1]}]])");
    // Seven points from the first curve and six from the second, as the joint is stored once. The
    // second ends at (0, 1) because an end that meets the start would not be stored again.
    EXPECT_THAT(two.shapes[0].points, SizeIs(13));
    // A later segment's own start is not read: the outline runs on from where it is.
    const Drawing lines = read(R"([[{"line":[0,0,10,0]},{"line":[99,99,10,10]}]])");
    EXPECT_THAT(lines.shapes[0].points, ElementsAre(IsNear(0, 0), IsNear(10, 0), IsNear(10, 10)));
}

TEST(VectorImporter, AFilledOutlineIsAPolygonAndAnythingElseALine) {
    const char* closedSquare = R"({"line":[0,0,10,0]},{"line":[0,0,10,10]},{"line":[0,0,0,10]},{"line":[0,0,0,0]})";
    const char* openSquare = R"({"line":[0,0,10,0]},{"line":[0,0,10,10]},{"line":[0,0,0,10]})";
    const char* fill = R"({"fill":[255,0,0]})";
    // A closed outline with a fill is a polygon under either option. An open one is a polygon too,
    // unless makeOpenShapesLines turns it into a line and takes its fill away. Two points make a
    // line whatever the option, and so does a missing fill. The closed square has five corners
    // with its return to the start, but keeps four.
    struct Case {
        std::string shape;
        bool makeOpenShapesLines;
        bool isLine, isClosed, keepsFill;
        std::size_t points;
    } cases[] = {
        {fmt::format("{},{}", fill, closedSquare), false, false, true, true, 4},
        {fmt::format("{},{}", fill, closedSquare), true, false, true, true, 4},
        {fmt::format("{},{}", fill, openSquare), false, false, false, true, 4},
        {fmt::format("{},{}", fill, openSquare), true, true, false, false, 4},
        {fmt::format("{},{{\"line\":[0,0,10,0]}}", fill), false, true, false, true, 2},
        {fmt::format("{{\"stroke\":[0,0,0]}},{}", closedSquare), false, true, true, false, 4},
        // The smallest step from the start leaves it open.
        {fmt::format("{},{},{{\"line\":[0,0,1e-9,0]}}", fill, openSquare), true, true, false, false, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        const ShapeData shape =
            read("[[" + c.shape + "]]", {.makeOpenShapesLines = c.makeOpenShapesLines}).shapes.at(0);
        EXPECT_EQ(shape.isLine, c.isLine);
        EXPECT_EQ(shape.isClosed, c.isClosed);
        EXPECT_EQ(!shape.property("fill").isNull(), c.keepsFill);
        EXPECT_THAT(shape.points, SizeIs(c.points));
    }
}

TEST(VectorImporter, ShapesTooSmallToDrawAreLeftOutAndTheRestKeepTheirOrder) {
    // Only the first and last arrays survive. The second has no points, the third never leaves (7,
    // 7), and the fourth goes out and back, which leaves a closed shape of two points. In the
    // last, the records with too few numbers are skipped and the valid line still counts.
    const Drawing drawing = read(R"([
        [{"line":[0,0,5,5]},{"colorId":1}],
        [{"colorId":2}],
        [{"fill":[1,2,3]},{"line":[7,7,7,7]}],
        [{"fill":[1,2,3]},{"line":[0,0,4,4]},{"line":[0,0,0,0]}],
        [{"line":[1,2,3]},{"bezier":[1]},{"line":[0,0,1,1]},{"colorId":3},{"colorId":4}]
    ])");
    ASSERT_THAT(drawing.shapes, SizeIs(2));
    EXPECT_EQ(drawing.shapes[0].colorId(), 1);
    EXPECT_EQ(drawing.shapes[1].colorId(), 4);  // the later record wins
    // The top level has to be an array of shapes; a lone record is refused as a whole.
    EXPECT_FALSE(readShapes(Json::parse(R"({"line":[0,0,1,1]})").value()));

    // Without points there is no box to centre on, so the bounds must stay at their empty value.
    const Drawing empty = read("[]", {.autoCenter = true});
    EXPECT_EQ(empty.bounds, Drawing::kEmptyBounds);
    EXPECT_EQ(empty.centre(), (Point{}));
}

TEST(VectorImporter, CentringMovesThePointsAndTheBoxes) {
    const Drawing drawing = read(R"([[{"line":[100,50,300,50]}],[{"line":[150,150,200,100]}]])", {.autoCenter = true});
    // The box runs from (100, 50) to (300, 150), so its centre (200, 100) is taken from every
    // point: (150, 150) becomes (-50, 50).
    EXPECT_EQ(drawing.bounds, (Rect{-100, -50, 100, 50}));
    EXPECT_EQ(drawing.centre(), (Point{}));
    EXPECT_EQ(drawing.size(), (Size{200, 100}));
    EXPECT_THAT(drawing.shapes[1].points, ElementsAre(IsNear(-50, 50), IsNear(0, 0)));
    EXPECT_EQ(drawing.shapes[1].bounds, (Rect{-50, 0, 0, 50}));
}

using ShownDrawing = PictureTest;

TEST_F(ShownDrawing, TakesItsColoursWidthsAndOpacityFromTheFile) {
    const Drawing drawing = read(R"([
        [{"fill":[255,0,51]},{"stroke":[0,0,255]},{"strokeWidth":3},{"opacity":50},
         {"line":[0,0,40,0]},{"line":[0,0,40,40]},{"line":[0,0,0,0]}],
        [{"stroke":[0,255,0]},{"line":[100,0,140,0]},{"line":[0,0,140,40]},{"line":[0,0,100,0]}],
        [{"fill":[0,0,0]},{"line":[200,0,240,0]},{"line":[0,0,240,40]}]
    ])",
                                 {.strokeWidthScalar = 2});
    const auto parent = newGroup();
    const Shown shown = show(parent, drawing, {.strokeWidthScalar = 2}, {.position = {10, 20}, .scale = 2});
    EXPECT_EQ(shown.group->position(), (Point{10, 20}));
    ASSERT_THAT(shown.pieces, SizeIs(3));

    const auto polygon = shown.pieces[0].object.as<Shape>();
    ASSERT_TRUE(polygon);
    EXPECT_EQ(polygon->fill, (Color{1, 0, 0.2}));
    EXPECT_EQ(polygon->stroke, (Color{0, 0, 1}));
    // The file's 3 times the scalar 2. The scalar is given to both read and show, yet must count
    // only once.
    EXPECT_EQ(polygon->strokeWidth, 6);
    EXPECT_EQ(polygon->alpha, 0.5);
    // Corners 0 to 40 are doubled and moved by (10, 20), giving 10 to 90 and 20 to 100; the stroke
    // does not widen the box.
    EXPECT_EQ(polygon->contentBounds(), (Rect{10, 20, 90, 100}));
    EXPECT_EQ(shown.pieces[1].object.as<Line>()->strokeWidth, 0);  // a stroke without a width
    EXPECT_EQ(shown.pieces[2].object->alpha, 1);
}

TEST_F(ShownDrawing, AClosedLineIsDrawnRoundToItsStart) {
    const Drawing drawing = read(R"([[{"stroke":[0,0,0]},{"strokeWidth":4},
        {"line":[0,0,100,0]},{"line":[0,0,100,100]},{"line":[0,0,0,0]}]])");
    EXPECT_THAT(drawing.shapes[0].points, SizeIs(3));
    const Shown shown = show(newGroup(), drawing, {});
    const auto hit = [&](Point point) {
        std::vector<Ref<DisplayObject>> hits;
        shown.group->collectHits(point, hits);
        return !hits.empty();
    };
    // The closing side, from (100, 100) back to (0, 0), is there to be hit.
    EXPECT_TRUE(hit({50, 50}));
    EXPECT_FALSE(hit({20, 60}));
}

}  // namespace
}  // namespace frostfin::vectorimporter
