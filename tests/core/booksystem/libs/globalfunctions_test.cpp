/*
 * Checks colour parsing, overlap tests and images built from XML at their edge cases, the latter
 * two with an app running on generated resources.
 */
#include "core/booksystem/libs/globalfunctions.h"

#include "core/apptest.h"
#include "engine/display/shapes.h"

namespace frostfin {
namespace {

using GlobalFunctionsTest = BareAppTest;

// Digits that are missing or not hexadecimal count as zero: "FFz" is pure red. No text at all
// gives transparent.
TEST(Conversions, Colours) {
    EXPECT_EQ(hex2rgb("#fF8000"), (Color{1, 128 / 255.0, 0}));
    EXPECT_EQ(hex2rgb("FFz"), (Color{1, 0, 0}));
    EXPECT_EQ(hex2rgb({}), kTransparent);
}

// Shapes that share only an edge overlap until a margin of 1 is asked for. For points the right
// edge is outside: x = 99 is in, 100 is not.
TEST_F(GlobalFunctionsTest, EdgesOverlapButHoldNoPoint) {
    start();
    const auto a = newRect({}, {0, 0, 100, 100}), touching = newRect({}, {100, 0, 200, 100});
    EXPECT_TRUE(objectsOverlap(a, touching));
    EXPECT_FALSE(objectsOverlap(a, touching, 1, 0));
    EXPECT_FALSE(objectsOverlap(a, newRect({}, {0, 101, 100, 200})));
    EXPECT_FALSE(objectsOverlap(a, {}));
    EXPECT_TRUE(isPointInside({99, 50}, a));
    EXPECT_FALSE(isPointInside({100, 50}, a));
}

TEST_F(GlobalFunctionsTest, AnImageFromXMLTakesItsSizeFromTheFileUnlessBothSidesAreGiven) {
    writePicture("art/sun.png", 40, 30);
    start();
    const auto boundsOf = [](const std::string& attributes) {
        const auto element = xmlparser::ParseXmlText("<image " + attributes + ">sun.png</image>").required("image");
        return newImageFromXML(element, "art/", {})->contentBounds();
    };
    // Width alone is ignored, so the file's 40 by 30 stands.
    EXPECT_EQ(boundsOf(R"(left="5" top="7" width="80")"), Rect::around({5, 7}, {40, 30}));
    EXPECT_EQ(boundsOf(R"(width="8" height="6" fromdeviceright="6" fromdeviceleft="1" fromdevicetop="20")"),
              Rect::around({1300, 100}, {8, 6}));
}

}  // namespace
}  // namespace frostfin
