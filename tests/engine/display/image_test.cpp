/*
 * Checks pictures from file to screen: loading and its failures, decoding ahead of need, sharing
 * and replacing textures, showing a part of one, tracing an outline, and capturing what is drawn.
 * Files are written into the test's own folder, loaded as images, and then judged by the pixels
 * shown, the faults reported or the saved result. Damage can surface at three points, when the
 * header is read, when pixels are first drawn, or when a decoding made ahead is taken, and the
 * tests fix which one applies.
 */
#include <thread>

#include "engine/picturetest.h"
#include "engine/render/polygon.h"
#include "engine/render/texture.h"

namespace frostfin {
namespace {

using Images = PictureTest;
using enum Fault::Kind;

TEST_F(Images, AnUnusableFileGivesNoImageAndAReport) {
    const std::string png = encodeImage(Bitmap(8, 8), ImageFormat::png).value();
    const std::string jpeg = encodeImage(Bitmap(8, 8), ImageFormat::jpeg).value();
    // Each entry fails while the image is being created. In huge.png byte 16 is the highest byte
    // of the width in the PNG header, so the picture claims to be over two billion pixels wide.
    const std::map<std::string, std::string> damaged{{"empty.png", ""},
                                                     {"words.png", "not a picture"},
                                                     {"short.png", png.substr(0, 20)},
                                                     {"short.jpg", jpeg.substr(0, 30)},
                                                     {"huge.png", std::string(png).replace(16, 1, "\x7f")}};
    for (const auto& [name, bytes] : damaged) {
        folder.write("resource/" + name, bytes);
        EXPECT_FALSE(newImage({}, name) || readImageSize(name)) << name;
        faults.expect(corruptFile, name);
    }
    // The second name leads out of the resource directory and is reported just like a file that
    // does not exist.
    for (const std::string name : {"absent.png", "../outside.png"}) {
        EXPECT_FALSE(newImage({}, name) || loadMask(name));
        faults.expect(missingFile, name);
    }
}

TEST_F(Images, DamageBehindTheHeaderShowsOnlyWhenDrawn) {
    // The first 45 bytes keep the header, so the size is known and the image is created, but the
    // pixel data is cut off.
    folder.write("resource/cut.png", encodeImage(Bitmap(30, 20), ImageFormat::png)->substr(0, 45));
    newRect({}, kWindow, kGreen);
    EXPECT_EQ(newImage({}, "cut.png")->size, (Size{30, 20}));
    EXPECT_TRUE(faults.take().empty());

    // The damaged picture draws nothing and leaves the green behind it visible; only this drawing
    // brings the report.
    EXPECT_THAT(shownAt(5, 5), Looks(kGreen));
    faults.expect(corruptFile, "cut.png");
}

// Whole or halved, whichever is asked for first: a decoding that was not the one wanted is thrown away.
TEST_F(Images, APictureDecodedAheadIsTheOneThatWouldBeDecodedWhenAsked) {
    // Odd sides make halving deal with a leftover row and column. There are 35 pixels, so i * 7
    // ends at 238 without wrapping and no two pixels are alike.
    Bitmap painted(7, 5);
    for (std::size_t i = 0; i < painted.pixels.size(); ++i)
        painted.pixels[i] = {static_cast<std::uint8_t>(i * 7), 40, static_cast<std::uint8_t>(255 - i), 255};
    const std::string bytes = encodeImage(painted, ImageFormat::png).value();
    const Bitmap whole = decodeImage(bytes).value(), halved = whole.halved();
    for (const bool isAheadHalved : {false, true}) {
        for (const bool isHalved : {false, true}) {
            SCOPED_TRACE(fmt::format("ahead halved {}, asked halved {}", isAheadHalved, isHalved));
            int reads = 0;
            Texture texture(Size(whole.width, whole.height), "painted.png", [&] { return ++reads, bytes; });
            while (!texture.decodeAhead(isAheadHalved)) std::this_thread::yield();
            // decodeAhead() is polled until it returns true, and however often that takes the file
            // is read once.
            EXPECT_EQ(reads, 1);
            EXPECT_EQ((isHalved ? texture.halvedPixels() : texture.pixels()).pixels,
                      (isHalved ? halved : whole).pixels);
            // A decoding of the wanted size is used as it is; the other size costs a second read.
            EXPECT_EQ(reads, isAheadHalved == isHalved ? 1 : 2);
        }
    }
}

TEST_F(Images, APictureDecodedAheadIsReportedDamagedWhenItIsTaken) {
    Texture damaged({8, 8}, "cut.png", [] { return encodeImage(Bitmap(8, 8), ImageFormat::png)->substr(0, 45); });
    while (!damaged.decodeAhead(false)) std::this_thread::yield();
    // The decoding ahead has already failed here, but the fault is held back until pixels() asks
    // for the result.
    EXPECT_TRUE(faults.take().empty());
    const Bitmap transparent = damaged.pixels();
    // A single transparent pixel takes the place of the damaged picture, so callers still get a
    // bitmap to work with.
    EXPECT_EQ(std::pair(transparent.width, transparent.height), std::pair(1, 1));
    faults.expect(corruptFile, "cut.png");

    // Those that are let go in the meantime are given up, under way or waiting their turn.
    const std::string picture = encodeImage(Bitmap(600, 600), ImageFormat::png).value();
    // Each texture is a temporary that dies within its own iteration, perhaps before its decoding
    // has begun. The readers refer to picture, so it is declared outside the loop.
    for (int count = 0; count < 8; ++count) Texture({600, 600}, "big.png", [&] { return picture; }).decodeAhead(true);
}

// Both references stay in scope to the end, so it is the removal of the images, not their
// destruction, that has to let the texture go.
TEST_F(Images, ShareATextureUntilTheLastIsRemoved) {
    const auto first = plainImage(kWindow, kRed), second = newImage({}, first->file());
    const std::weak_ptr texture = loadTexture(first->file());
    engine().draw();
    first->removeSelf();
    EXPECT_FALSE(texture.expired());
    second->removeSelf();
    engine().draw();
    EXPECT_TRUE(texture.expired());
}

TEST_F(Images, APhotoSavedOverAnotherIsReadAnew) {
    const auto savedAndLoaded = [&](Color color, double x) {
        const auto source = plainImage({}, color);
        EXPECT_TRUE(source->save("photo.JPG"));
        // The second call loads the same name while the first image is still on the stage, so a
        // texture shared by name alone would show red twice.
        newImage({}, "photo.JPG", Size{20, 20}, Directory::documents)->x = x;
    };
    savedAndLoaded(kRed, 20);
    savedAndLoaded(kBlue, 60);
    // These two bytes open a JPEG file: the format follows the extension, even in capitals.
    EXPECT_THAT(files().read("photo.JPG", Directory::documents).value(), testing::StartsWith("\xff\xd8"));
    EXPECT_EQ(readImageSize("photo.JPG", Directory::documents), (Size{4, 4}));

    // The file is gone before the images are looked at, so both must already have what they show.
    files().remove("photo.JPG");
    EXPECT_THAT(shownAt(20, 5), Looks(kRed));
    EXPECT_THAT(shownAt(60, 5), Looks(kBlue));
}

// A picture red on its left half and blue on its right: each half fills the whole image that shows it alone.
TEST_F(Images, ShowsThePartOfItsTextureThatItsUvNames) {
    Bitmap halves(8, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) halves.at(x, y) = x < 4 ? premultiplied(kRed) : premultiplied(kBlue);
    folder.write("resource/halves.png", *encodeImage(halves, ImageFormat::png));
    const auto left = newImage({}, "halves.png", Size{40, 40}), right = newImage({}, "halves.png", Size{40, 40});
    left->uv = {0, 0, 0.5, 1};
    right->uv = {0.5, 0, 1, 1};
    left->setPosition({50, 80});
    right->setPosition({150, 80});
    // At 50 + 10 = 60 the left image would be blue if it showed the whole texture, and at 150 - 10
    // = 140 the right one would be red.
    for (const int dx : {-10, 0, 10}) {
        EXPECT_THAT(shownAt(50 + dx, 80), Looks(kRed)) << dx;
        EXPECT_THAT(shownAt(150 + dx, 80), Looks(kBlue)) << dx;
    }
}

TEST_F(Images, TheOutlineRunsRoundTheLargestPatch) {
    // An L of 600 pixels, a column of 10 by 20 on a foot of 40 by 10, with a hole in it and a
    // single pixel apart from it. Neither may add to the outline.
    paint("ell.png", 40, 40, [](int x, int y) {
        const bool speck = x == 35 && y == 1, ell = y >= 10 && (x < 10 || y >= 30), hole = x == 5 && y == 20;
        return (speck || ell) && !hole ? kBlack : kTransparent;
    });
    const auto outline = newImage({}, "ell.png", Size{80, 40})->outline();
    EXPECT_EQ(outline.size(), 6u);
    // The image is shown twice as wide as its picture, so x runs from -40 to 40 while y keeps the
    // picture's 10 to 40, less the middle at 20. The area doubles likewise, from 600 to 1200.
    EXPECT_EQ(polygon::boundsOf(outline), (Rect{-40, -10, 40, 20}));
    EXPECT_DOUBLE_EQ(polygon::signedArea(outline), 1200);
    EXPECT_TRUE(plainImage(kWindow, kTransparent)->outline().empty());
}

TEST_F(Images, ARegionIsCapturedAsItIsNowInScreenPixels) {
    headless.window.resize({400, 320});
    step();
    const auto picture = plainImage({0, 0, 100, 40}, kRed);
    const auto piece = captureRegion({60, 0, 140, 80});
    // The source is removed before the piece is drawn, so the piece must hold pixels of its own.
    picture->removeSelf();
    // The region of 80 by 80 units covers two pixels a unit. At half scale the piece is 80 units
    // wide again and returns to x from 60 to 140.
    EXPECT_EQ(piece->size, (Size{160, 160}));

    newRect({}, kWindow, kBlue)->toBack();
    piece->setPosition({100, 80});
    piece->setScale(0.5);
    piece->mask = leftHalfMask();
    piece->mask->xScale = piece->mask->yScale = 2;
    EXPECT_THAT(shownAt(130, 100), Looks(kRed));
    // Below the red the capture took in the black background, which hides the blue now behind it.
    EXPECT_THAT(shownAt(130, 200), Looks(kBlack));
    // The mask leaves out the right half, so blue shows through, and the hit test below must agree
    // with what is seen.
    EXPECT_THAT(shownAt(270, 100), Looks(kBlue));
    EXPECT_EQ(hitsAt({65, 50}).front(), piece);
    EXPECT_NE(hitsAt({135, 50}).front(), piece);
}

TEST_F(Images, AnObjectIsCapturedAloneEvenOffScreenAndSavedWithItsAlpha) {
    newRect({}, kWindow, kBlue);
    const auto group = newGroup();
    // Far outside the window, and apart from the blue that must not get into the capture.
    group->x = 5000;
    newRect(group, {0, 0, 30, 10}, kRed.withAlpha(0.5));
    newRect(group, {0, 10, 10, 20}, kGreen);
    ASSERT_TRUE(captureObject(group)->save("alone.png"));

    const Bitmap saved = loadTexture("alone.png", Directory::documents)->pixels();
    // The bitmap is exactly as large as both children together; the corner that neither covers
    // stays transparent.
    ASSERT_EQ(std::pair(saved.width, saved.height), std::pair(30, 20));
    EXPECT_THAT(saved.at(20, 5), Looks(kRed.withAlpha(0.5)));
    EXPECT_THAT(saved.at(5, 15), Looks(kGreen));
    EXPECT_THAT(saved.at(20, 15), Looks(kTransparent));
    // A group without extent can still be captured and saved.
    EXPECT_TRUE(captureObject(newGroup())->save("nothing.png"));
}

}  // namespace
}  // namespace frostfin
