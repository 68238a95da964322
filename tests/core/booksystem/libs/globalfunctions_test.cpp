#include "core/booksystem/libs/globalfunctions.h"

#include "core/apptest.h"
#include "engine/display/shapes.h"

namespace frostfin {
namespace {

using GlobalFunctionsTest = BareAppTest;

TEST(Conversions, ColoursNumbersAndKeys) {
    EXPECT_EQ(hex2rgb("#fF8000"), (Color{1, 128 / 255.0, 0}));
    EXPECT_EQ(hex2rgb("FFz"), (Color{1, 0, 0}));
    EXPECT_EQ(hex2rgb({}), kTransparent);
    EXPECT_EQ(rgb2hex(hex2rgb("#0a80ff")), "#0A80FF");
    EXPECT_EQ(formatNumber(1234567), "1.234.567");
    EXPECT_EQ(formatNumber(-123456), "-123.456");
    EXPECT_EQ(getValidKey(std::set<std::string>{"a", "a1"}, "a"), "a2");
}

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
    EXPECT_EQ(boundsOf(R"(left="5" top="7" width="80")"), Rect::around({5, 7}, {40, 30}));
    EXPECT_EQ(boundsOf(R"(width="8" height="6" fromdeviceright="6" fromdeviceleft="1" fromdevicetop="20")"),
              Rect::around({1300, 100}, {8, 6}));
}

TEST_F(GlobalFunctionsTest, AColourFadesToItsEnd) {
    start();
    const auto box = newRect({}, {0, 0, 9, 9});
    transitionColor(box, box->fill, kBlack, {1, 0, 0}, 200ms);
    run(100ms);
    EXPECT_NEAR(box->fill.r, 0.5, 0.01);
    run(100ms);
    EXPECT_EQ(box->fill, (Color{1, 0, 0}));
}

TEST_F(GlobalFunctionsTest, CopiesAFileOrSaysThatItCouldNot) {
    const std::string bytes("a\0\r\n", 4);
    writeResource("source", bytes);
    start();
    EXPECT_TRUE(copyFile("source", Directory::resource, "copy", Directory::documents));
    EXPECT_EQ(document("copy"), bytes);
    EXPECT_FALSE(copyFile("absent", Directory::resource, "copy", Directory::documents));
    EXPECT_FALSE(copyFile("source", Directory::resource, "../copy", Directory::documents));
}

}  // namespace
}  // namespace frostfin
