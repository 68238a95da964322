/*
 * Checks text from layout to pixels: line breaking, alignment, rasterising at screen scale,
 * sharing rasters, choosing fonts and odd input. Widths are measured with the engine's own fonts
 * and not written down as numbers, so that most expectations do not depend on font metrics. Layout
 * is asked of the font directly, batching is read from a draw list, and the rest is judged by the
 * extent of what was drawn.
 */
#include "engine/display/text.h"

#include "engine/display/fonts.h"
#include "engine/picturetest.h"
#include "engine/render/painter.h"

namespace frostfin {
namespace {

using testing::ElementsAre;

class Texts : public PictureTest {
protected:
    // The base class has already made the engine when these files are written, so the tests rely
    // on fonts being read no earlier than their first use.
    Texts() {
        folder.write("resource/resource/fonts/broken.ttf", "not a font");
        folder.write("resource/resource/fonts/empty.ttf", "");
        for (const std::string name : {"Nunito-Bold.ttf", "Lobster.ttf"})
            std::filesystem::copy(BUILT_RESOURCES "/resource/fonts/" + name, folder.path() / "resource/resource/fonts");
        folder.write("resource/resource/fonts/fonts.json", R"({"default": "Nunito-Bold.ttf", "aliases": {
            "Script": "Lobster.ttf", "broken": "broken.ttf", "empty": "empty.ttf", "absent": "absent.ttf"}})");
    }

    // Removed at once, so that measuring leaves nothing on the stage to be drawn.
    static double widthOf(const std::string& text, const std::string& font = "") {
        const auto made = newText({}, {.text = text, .font = font, .fontSize = 20});
        made->removeSelf();
        return made->width();
    }

    static std::vector<std::string> linesOf(const std::string& text, Size box) {
        std::vector<std::string> lines;
        for (const auto& line : fonts().find("")->layOut(text, 20, box, Align::left).lines) lines.push_back(line.text);
        return lines;
    }

    // Reads the red channel alone, so it finds white or red text on black but would miss pure
    // green or blue.
    static Rect inked() { return Stencil(shown(), &Pixel::r).extent(); }

    // Gathers the draw commands of the stage without rendering them, so that batches and textures
    // can be inspected.
    static DrawList painted() {
        DrawList list{.area = kWindow};
        Painter(list, {}).drawObject(*stage());
        return list;
    }
};

TEST_F(Texts, BreakAtLineFeedsThenBlanksThenInsideWords) {
    // An empty box sets no limit to width or height. The carriage return vanishes and the blank
    // line is kept.
    EXPECT_THAT(linesOf("one two\r\n\nthree", {}), ElementsAre("one two", "", "three"));
    EXPECT_THAT(linesOf("one two three", {widthOf("one two")}), ElementsAre("one two", "three"));
    // The long word starts a line of its own, is cut after the three letters that fit, and its
    // rest shares a line with b.
    EXPECT_THAT(linesOf("a жжжжж b", {widthOf("жжж") + 1}), ElementsAre("a", "жжж", "жж b"));
    // Even a box narrower than any letter takes one letter a line, so the layout always gets
    // ahead.
    EXPECT_THAT(linesOf("ab", {1}), ElementsAre("a", "b"));
    // The height has room for two lines of this size and the third is dropped.
    EXPECT_THAT(linesOf("a\nb\nc", {0, 55}), ElementsAre("a", "b"));
}

TEST_F(Texts, AreAsWideAsTheirBoxAndAlignedInIt) {
    // The box reaches from 20 to 180. A letter about 32 wide therefore has its middle at 20 + 16 =
    // 36 on the left and at 180 - 16 = 164 on the right.
    for (const auto& [align, middle] : {std::pair{Align::left, 36}, {Align::center, 100}, {Align::right, 164}}) {
        const auto text = newText({}, {.text = "H", .x = 100, .y = 80, .width = 160, .fontSize = 40, .align = align});
        EXPECT_EQ(text->width(), 160);
        EXPECT_NEAR(inked().centre().x, middle, 2);
        EXPECT_NEAR(inked().centre().y, 80, 2);
        EXPECT_THAT(shown().pixels, testing::Contains(Looks(kWhite)));
        text->removeSelf();
    }
}

TEST_F(Texts, AreRasterisedForTheScreenWhateverScalesThem) {
    const auto large = newText({}, {.text = "Fox", .x = 100, .y = 80, .fontSize = 80, .color = kRed});
    const Bitmap direct = shown();
    large->removeSelf();

    const auto group = newGroup();
    newText(group, {.text = "Fox", .x = 25, .y = 20, .fontSize = 20, .color = kRed});
    // Drawing once at the small size makes a raster that the scaled text must not go on using: 20
    // times 4 has to match the text made at 80 pixel for pixel.
    shown();
    group->setScale(4);
    step(2);
    EXPECT_TRUE(shown().pixels == direct.pixels);
}

TEST_F(Texts, ShareARasterAndKeepItThroughMostOfATween) {
    const auto group = newGroup();
    for (const double x : {20, 21, 22})
        newText(group, {.text = "Fox", .x = x, .y = 20, .color = kRed.withAlpha(x / 22)});
    // Position and opacity differ but the raster is the same, so the three texts fit into one
    // batch.
    EXPECT_EQ(painted().batches.size(), 1u);

    group->animate({.scale = 3, .time = 1s});
    // Holding the textures keeps them alive, so that a new one cannot reuse the address of an old
    // one and go uncounted.
    std::set<std::shared_ptr<Texture>> rasters;
    for (int frame = 0; frame < 35; ++frame, step()) rasters.insert(painted().batches.at(0).state.sampling.texture);
    EXPECT_LE(rasters.size(), 4u);
}

TEST_F(Texts, FontsGoByAliasAndFallBackOnTheDefault) {
    const double usual = widthOf("Walrus");
    EXPECT_NE(widthOf("Walrus", "Script"), usual);
    // The unknown name falls back silently, while the three aliases whose files cannot be used are
    // each reported.
    for (const auto* font : {"unknown", "broken", "empty", "absent"}) EXPECT_EQ(widthOf("Walrus", font), usual) << font;
    faults.expect(Fault::Kind::corruptFile, "broken.ttf");
    faults.expect(Fault::Kind::corruptFile, "empty.ttf");
    faults.expect(Fault::Kind::missingFile, "absent.ttf");

    // newText() goes through the constructor set here, which can change the options; with the font
    // cleared, Script measures like the default.
    setTextConstructor([](const Ref<Group>& parent, TextOptions options) {
        options.font = "";
        return make<Text>(parent, options);
    });
    EXPECT_EQ(widthOf("Walrus", "Script"), usual);
}

TEST_F(Texts, OddInputIsHarmless) {
    // The literal is split because b is a hexadecimal digit and would otherwise be read as part of
    // the escape.
    EXPECT_EQ(widthOf("a\xff"
                      "b"),
              widthOf("a?b"));
    widthOf("\u732b");
    faults.expect(Fault::Kind::missingGlyph, "U+732B");

    // Sizes of nothing, below nothing, far below a pixel and far beyond the screen; the test is
    // that drawing them all raises no fault.
    for (const double size : {0.0, -5.0, 0.01, 1e6}) newText({}, {.text = "ab", .fontSize = size});
    newText({}, {.text = ""});
    newText({}, {.text = " \n", .width = 1});
    shown();
}

TEST_F(Texts, ShrunkToNothingLeaveNoSpeck) {
    newText({}, {.text = "Once upon a time", .x = 100, .y = 80, .fontSize = 30})->setScale(0.0001);
    EXPECT_EQ(inked(), Rect{});
}

TEST_F(Texts, WithoutAnyFontKeepTheirBox) {
    // Replaces the list of fonts before any text is made, so not even a default is left. The width
    // asked for must hold although nothing can be drawn.
    folder.write("resource/resource/fonts/fonts.json", "{");
    EXPECT_EQ(newText({}, {.text = "Fox", .width = 50})->width(), 50);
    EXPECT_EQ(inked(), Rect{});
    faults.expect(Fault::Kind::corruptFile, "fonts.json");
}

}  // namespace
}  // namespace frostfin
