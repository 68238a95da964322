/*
 * Draws small scenes through the renderer and compares pixels, draw calls and the number of times
 * that pictures are loaded. Expected colours come from blending worked out by hand over a black
 * window. Many pictures get their pixels from callbacks that count, which shows when the renderer
 * loads, keeps or lets go of them. Order matters: what one frame loaded decides what later ones
 * still hold.
 */
#include <GLES2/gl2.h>

#include <thread>

#include "engine/picturetest.h"
#include "engine/render/texture.h"
#include "engine/widgets/scrollview.h"

namespace frostfin {
namespace {

using testing::Each;
class Rendering : public PictureTest {
protected:
    /// Over the whole window, of one colour, and counting each time that its pixels are asked for.
    static Ref<Image> countedPicture(int side, int& loads, Color color = kRed) {
        // The size is known before the pixels are, and the callback runs when they are wanted. It
        // refers to the caller's counter, so it must not run after that has gone.
        const auto texture = std::make_shared<Texture>(Size(side, side), [side, &loads, color] {
            ++loads;
            Bitmap bitmap(side, side);
            std::ranges::fill(bitmap.pixels, premultiplied(color));
            return bitmap;
        });
        const auto image = make<Image>({}, texture, kWindow.size());
        image->setPosition(kWindow.centre());
        return image;
    }
};

/// In whole pixels' worth of red.
double inkIn(const Bitmap& bitmap) {
    // A pixel half covered by an edge adds about half, so the sum is the area in pixels.
    double ink = 0;
    for (const Pixel pixel : bitmap.pixels) ink += pixel.r / 255.0;
    return ink;
}

bool isHalfInked(Pixel pixel) {
    return pixel.r > 64 && pixel.r < 192;
}

// A loop that paces the frames rests on the count: only a drawing or the user ends it, and a steady tilt does not.
TEST_F(Rendering, AScreenStandsStillUntilItDrawsOrIsTouched) {
    const auto rect = newRect({}, {20, 20, 40, 40}, kRed);
    Engine& running = engine();
    EXPECT_TRUE(running.draw());
    EXPECT_EQ(running.stillSteps(), 0);
    // Each reading also passes a step, hence the count of 3; the scene is unchanged, so draw()
    // reports that it drew nothing.
    for (int reading = 0; reading < 3; ++reading) tilt(0, 0);
    EXPECT_FALSE(running.draw());
    EXPECT_EQ(running.stillSteps(), 3);

    rect->x += 10;
    EXPECT_TRUE(running.draw());
    EXPECT_EQ(running.stillSteps(), 0);

    const std::pair<const char*, std::function<void()>> users[] = {
        {"a touch", [&] { press(kWindow.centre()); }},
        {"a key", [&] { pressKey(Key::enter); }},
        {"typing", [&] { type("a"); }},
    };
    for (const auto& [user, act] : users) {
        // Builds the count up first, so that the zero below shows the act's own effect.
        step(5);
        act();
        EXPECT_EQ(running.stillSteps(), 0) << user;
    }
}

TEST_F(Rendering, BlendsTintsAndFadesThroughGroups) {
    newRect({}, kWindow, {0.4, 0.4, 0.4});
    const auto group = newGroup();
    group->alpha = 0.5;
    // The tint turns the yellow into (1, 0.5, 0), and the group's alpha halves it. Normal blending
    // in red: 0.4 * 0.5 + 1 * 0.5 = 0.7.
    plainImage(kWindow, {1, 1, 0}, group)->tint = {1, 0.5, 1};

    using enum BlendMode;
    // In red, add gives 0.4 + 0.5 = 0.9, and screen 0.4 + 0.5 * 0.6 = 0.7. Multiply is weakened by
    // the alpha: in green 0.4 * (0.5 * 0.5 + 0.5) = 0.3.
    for (const auto& [mode, result] : {std::pair{normal, Color{0.7, 0.45, 0.2}},
                                       {add, {0.9, 0.65, 0.4}},
                                       {multiply, {0.4, 0.3, 0.2}},
                                       {screen, {0.7, 0.55, 0.4}}}) {
        group->blendMode = mode;
        EXPECT_THAT(shownAt(9, 9), Looks(result));
    }
}

TEST_F(Rendering, OnlyANewScreenMakesHiddenPicturesLoadAgain) {
    const auto newPicture = [](int side, int& loads) { return countedPicture(side, loads); };
    int coveredLoads = 0, backgroundLoads = 0, loads = 0;
    // Made first, it lies under the opaque background and must not load while that hides it.
    newPicture(1200, coveredLoads);
    const auto background = newPicture(8, backgroundLoads), blinking = newPicture(8, loads);
    const auto blink = [&] {
        // One frame at alpha 0 and one at 0.5: a picture out of sight for just a frame must keep
        // its pixels.
        for (const double alpha : {0.0, 0.5}) blinking->alpha = alpha, engine().draw();
    };
    blink(), blink();
    EXPECT_EQ(coveredLoads, 0);
    EXPECT_EQ(loads, 1);

    // The large picture now loads in the frame in which the blinking one is at alpha 0, so the
    // latter is let go and has to load a second time.
    background->isVisible = false;
    blink();
    EXPECT_EQ(coveredLoads, 1);
    EXPECT_EQ(loads, 2);
}

TEST_F(Rendering, AScreenLaidOverTheLastOneHidesItsPicturesUntilUncovered) {
    int lastLoads = 0, coverLoads = 0, smallLoads = 0, veilLoads = 0;
    countedPicture(1000, lastLoads);
    const auto drawnAt = [](int x, int y) {
        engine().draw();
        return engine().renderer().windowPixels().at(x, y);
    };
    EXPECT_THAT(drawnAt(5, 5), Looks(kRed));

    // A screenful of new pictures over it: the last screen's are let go.
    const auto cover = countedPicture(1000, coverLoads, kGreen);
    EXPECT_THAT(drawnAt(5, 5), Looks(kGreen));
    cover->isVisible = false;
    EXPECT_THAT(drawnAt(5, 5), Looks(kRed));
    // Loaded for the first frame, and again once the green cover that had pushed it out was
    // hidden.
    EXPECT_EQ(lastLoads, 2);

    // A small one keeps them.
    const auto small = countedPicture(8, smallLoads, kBlue);
    EXPECT_THAT(drawnAt(5, 5), Looks(kBlue));
    small->isVisible = false;
    EXPECT_THAT(drawnAt(5, 5), Looks(kRed));
    EXPECT_EQ(lastLoads, 2);

    // A large one that turns out to be translucent shows them still.
    countedPicture(1000, veilLoads, kBlue.withAlpha(0.5));
    // Blue at half alpha over the red: were the veil taken for opaque because of its size, the red
    // would be missing.
    EXPECT_THAT(drawnAt(5, 5), Looks(Color{0.5, 0, 0.5}));
    EXPECT_EQ(coverLoads, 1);
    EXPECT_EQ(veilLoads, 1);
}

TEST_F(Rendering, APictureIsSmoothWhenSmallAndSharpWhenWhole) {
    const auto stripes = std::make_shared<Texture>(Size{64, 64}, [] {
        Bitmap bitmap(64, 64);
        // The width is even, so every second pixel makes whole columns: even ones red, odd ones
        // left as they were.
        for (std::size_t i = 0; i < bitmap.pixels.size(); i += 2) bitmap.pixels[i] = {255, 0, 0, 255};
        return bitmap;
    });
    const auto image = make<Image>({}, stripes, stripes->size());
    image->setPosition({32, 32});
    // The order matters: after a small drawing the whole one must still get sharp pixels, and
    // going back to small must smooth again, with more than three columns to a pixel.
    image->setScale(0.3);
    EXPECT_TRUE(isHalfInked(shown().at(32, 32)));
    image->setScale(1);
    EXPECT_THAT(shownAt(32, 32), Looks(kRed));
    EXPECT_THAT(shownAt(33, 32), Looks(kBlack));
    image->setScale(0.3);
    const Bitmap small = shown();
    for (int x = 28; x < 36; ++x) EXPECT_THAT(small.at(x, 32), Looks(Color{0.5, 0, 0})) << x;
}

TEST_F(Rendering, APictureReadiedLoadsOnceForEverySize) {
    int loads[3] = {};
    const auto stripes = [&](int& count, Point at) {
        const auto texture = std::make_shared<Texture>(Size{64, 64}, [&count] {
            ++count;
            Bitmap bitmap(64, 64);
            for (std::size_t i = 0; i < bitmap.pixels.size(); i += 2) bitmap.pixels[i] = {255, 0, 0, 255};
            return bitmap;
        });
        const auto image = make<Image>({}, texture, texture->size());
        image->setPosition(at);
        image->setScale(0.3);
        image->isVisible = false;
        return image;
    };
    // One readied while hidden, one as it first shows.
    const auto plain = stripes(loads[0], {32, 32}), hidden = stripes(loads[1], {100, 32}),
               showing = stripes(loads[2], {168, 32});
    // ready() is given the group and must reach the hidden picture inside it.
    const auto holder = newGroup();
    holder->insert(hidden);
    engine().renderer().ready(*holder);
    engine().draw();
    EXPECT_THAT(loads, testing::ElementsAre(0, 1, 0));

    // All show small and then whole: only the one that was not readied has to be loaded again.
    plain->isVisible = hidden->isVisible = showing->isVisible = true;
    engine().renderer().ready(*showing);
    engine().draw();
    for (const int x : {32, 100, 168}) EXPECT_TRUE(isHalfInked(shownAt(x, 32))) << x;
    // The plain one was loaded for its small size alone, so full size costs it a second load. At x
    // = 100 the picture's column 32 is shown, which is red.
    plain->setScale(1), hidden->setScale(1), showing->setScale(1);
    const Bitmap whole = shown();
    for (const int x : {100, 168}) {
        EXPECT_THAT(whole.at(x, 32), Looks(kRed)) << x;
        EXPECT_THAT(whole.at(x + 1, 32), Looks(kBlack)) << x;
    }
    EXPECT_THAT(loads, testing::ElementsAre(2, 1, 1));
}

// A row that is about to scroll into sight is readied a picture a frame, in frames that draw nothing new too, and what
// has scrolled far away is let go, to be read again when it comes back.
TEST_F(Rendering, AScrollViewReadiesWhatComesIntoSightAndLetsGoOfWhatIsFar) {
    const auto view = newScrollView({}, kWindow);
    std::vector<int> reads(6);
    // Rows are 60 high and 90 apart, so rows 0 and 1 are within the window's 160 and row 2, from
    // 180, is next.
    for (int row = 0; row < 6; ++row) {
        Bitmap plain(4, 4);
        std::ranges::fill(plain.pixels, premultiplied(row % 2 ? kGreen : kBlue));
        const auto texture = std::make_shared<Texture>(
            Size(4, 4), fmt::format("row{}.png", row),
            [&reads, row, bytes = encodeImage(plain, ImageFormat::png).value()] { return ++reads[row], bytes; });
        make<Image>(view->content(), texture, Size{200, 60})->setPosition({100, 30 + 90.0 * row});
    }
    const auto drawAndLookAt = [](double y) {
        engine().draw();
        return engine().renderer().windowPixels().at(100, static_cast<int>(y));
    };

    EXPECT_THAT(drawAndLookAt(120), Looks(kGreen));
    const int uploads = engine().renderer().uploads();
    // Frames are drawn with short waits until one more upload appears; the limit keeps a failure
    // from hanging the test.
    for (int frame = 0; frame < 10000 && engine().renderer().uploads() == uploads; ++frame) {
        engine().draw();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_THAT(reads, testing::ElementsAre(1, 1, 1, 0, 0, 0));

    // Row 2 now stands from 90 to 150. One upload more than before means that showing it used the
    // pixels already readied.
    view->scrollTo(-90);
    EXPECT_THAT(drawAndLookAt(120), Looks(kBlue));
    EXPECT_EQ(engine().renderer().uploads(), uploads + 1);

    // Row 4 now stands from 10 to 70, and rows 0 and 1 are far above; both have to be read again
    // on the return.
    view->scrollTo(-350);
    EXPECT_THAT(drawAndLookAt(40), Looks(kBlue));
    view->scrollTo(0);
    EXPECT_THAT(drawAndLookAt(30), Looks(kBlue));
    EXPECT_THAT(reads, testing::ElementsAre(2, 2, 1, 1, 1, 1));
}

// Some are decoded on another thread while the rest are decoded here.
TEST_F(Rendering, AFramesNewPicturesAreEachReadOnceWhoeverDecodesThem) {
    const Color colors[] = {kRed, kGreen, kBlue, kGrey, kWhite};
    std::vector<int> reads(std::size(colors));
    for (std::size_t i = 0; i < std::size(colors); ++i) {
        Bitmap plain(300, 300);
        std::ranges::fill(plain.pixels, premultiplied(colors[i]));
        // Each callback counts in its own element of reads, so callbacks on different threads
        // would not share a counter.
        const auto texture = std::make_shared<Texture>(
            Size(300, 300), fmt::format("plain{}.png", i),
            [&reads, i, bytes = encodeImage(plain, ImageFormat::png).value()] { return ++reads[i], bytes; });
        make<Image>({}, texture, Size{40, 40})->setPosition({20 + 40.0 * i, 80});
    }
    engine().draw();
    const Bitmap drawn = engine().renderer().windowPixels();
    for (std::size_t i = 0; i < std::size(colors); ++i)
        EXPECT_THAT(drawn.at(20 + 40 * static_cast<int>(i), 80), Looks(colors[i])) << i;
    EXPECT_THAT(reads, Each(1));
}

TEST_F(Rendering, APictureDrawnSmallAndWholeInOneFrameLoadsOnce) {
    int loads = 0;
    const auto stripes = std::make_shared<Texture>(Size{64, 64}, [&loads] {
        ++loads;
        Bitmap bitmap(64, 64);
        for (std::size_t i = 0; i < bitmap.pixels.size(); i += 2) bitmap.pixels[i] = {255, 0, 0, 255};
        return bitmap;
    });
    // One load has to serve both drawings, so the smoothed sizes and the full one must come from
    // the same pixels.
    const auto small = make<Image>({}, stripes, stripes->size()), whole = make<Image>({}, stripes, stripes->size());
    small->setPosition({32, 32});
    small->setScale(0.3);
    whole->setPosition({132, 32});
    engine().draw();
    EXPECT_EQ(loads, 1);
    const Bitmap shownNow = engine().renderer().windowPixels();
    EXPECT_TRUE(isHalfInked(shownNow.at(32, 32)));
    EXPECT_THAT(shownNow.at(132, 32), Looks(kRed));
    EXPECT_THAT(shownNow.at(133, 32), Looks(kBlack));
}

// Drawing a mask needs its stencil, which is made from its pixels in the same frame as they are uploaded.
TEST_F(Rendering, AMaskIsDecodedOnceForItsStencilAndItsDrawing) {
    int loads = 0;
    const auto leftHalf = std::make_shared<Texture>(Size{64, 64}, [&loads] {
        ++loads;
        Bitmap bitmap(64, 64);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 32; ++x) bitmap.pixels[y * 64 + x] = {255, 255, 255, 255};
        return bitmap;
    });
    const auto image = plainImage(Rect::around({}, {64, 64}), kRed);
    // The picture spans 68 to 132 across and its mask is light up to 100: 80 is seen, 120 is not,
    // and touches follow the same line.
    image->setPosition({100, 80});
    image->mask = Mask{leftHalf};
    const Bitmap frame = shown();
    EXPECT_EQ(loads, 1);
    EXPECT_THAT(frame.at(80, 80), Looks(kRed));
    EXPECT_THAT(frame.at(120, 80), Looks(kBlack));
    EXPECT_EQ(hitsAt({80.5, 80.5}).size(), 1u);
    EXPECT_TRUE(hitsAt({120.5, 80.5}).empty());
}

TEST_F(Rendering, FiltersChangeColourButNotCoverage) {
    const auto image = plainImage(kWindow, {0.8, 0.2, 0.4, 0.5});
    using enum Filter::Kind;
    // Filters act on the plain colour, before alpha halves it over black: red 0.8 + 0.4 is held at
    // 1 and shows as 0.5, green 0.2 - 0.3 is held at 0. Without saturation all parts become 0.2126
    // * 0.8 + 0.7152 * 0.2 + 0.0722 * 0.4 = 0.342, shown as 0.171.
    for (const auto& [filter, result] : {std::pair{Filter{brightness, 0.4}, Color{0.5, 0.3, 0.4}},
                                         {{brightness, -0.3}, {0.25, 0, 0.05}},
                                         {{saturation, 0}, {0.171, 0.171, 0.171}},
                                         {{saturation, 1}, {0.4, 0.1, 0.2}}}) {
        image->filter = filter;
        EXPECT_THAT(shownAt(9, 9), Looks(result));
    }
}

TEST_F(Rendering, NestedMasksCutPixelsAndHitsAlike) {
    const auto group = newGroup();
    group->setPosition({100, 80});
    group->mask = leftHalfMask();
    group->mask->x = 10;
    const auto image = plainImage(Rect::around({}, {200, 160}), kRed, group);
    image->mask = leftHalfMask();
    image->mask->rotation = 135;

    const Bitmap frame = shown();
    for (int y = 3; y < frame.height; y += 10) {
        for (int x = 5; x < frame.width; x += 10) {
            // The pixel's centre, measured from the group at (100, 80). Turning the point back by
            // 135 degrees lets the picture's own mask be tested as an upright rectangle.
            const Point local{x - 99.5, y - 79.5}, inTurned = rotated(local, -135);
            const bool isLit = Rect{-30, -40, 10, 40}.contains(local) && Rect{-40, -40, 0, 40}.contains(inTurned);
            EXPECT_THAT(frame.at(x, y), Looks(isLit ? kRed : kBlack)) << x << ", " << y;
            EXPECT_EQ(hitsAt({x + 0.5, y + 0.5}).size(), isLit) << x << ", " << y;
        }
    }
}

TEST_F(Rendering, ShapesCoverTheirAreaOnceWithSmoothEdges) {
    // The area is 4000 by the shoelace formula. The outline has notches and a point on a straight
    // edge, and it is drawn in both directions round.
    const std::vector<Point> comb{{10, 10}, {90, 10}, {90, 90}, {70, 30}, {50, 90}, {50, 60}, {50, 30}, {10, 90}};
    const auto drawn = [](const Ref<DisplayObject>& shape, double area) {
        shape->alpha = 0.8;  // so that overlaps would show
        const Bitmap frame = shown();
        EXPECT_NEAR(inkIn(frame) / 0.8, area, area * 0.01);
        // At alpha 0.8 a pixel covered once is 0.8 * 255 = 204; covered twice it would be 245.
        EXPECT_LE(std::ranges::max(frame.pixels, {}, &Pixel::r).r, 205);
        EXPECT_TRUE(std::ranges::any_of(frame.pixels, isHalfInked));
        shape->removeSelf();
    };
    drawn(newPolygon({}, comb), 4000);
    drawn(newPolygon({}, {comb.rbegin(), comb.rend()}), 4000);

    const auto ring = newCircle({}, {100, 80}, 50, kTransparent);
    ring->strokeWidth = 8;
    drawn(ring, 2 * std::numbers::pi * 50 * 8);

    const auto line = newLine({}, {20, 20}, {100, 80});
    line->append({180, 140});
    line->strokeWidth = 20;
    // Two pieces of length 100 at width 20, and round ends that together make a circle of radius
    // 10.
    drawn(line, 200 * 20 + std::numbers::pi * 100);
}

TEST_F(Rendering, ALineOfAnyLengthIsWholeAndRoundAtItsCorners) {
    const auto line = newLine({}, {20, 100}, {100, 100});
    line->strokeWidth = 20;
    for (int i = 1; i <= 40'000; ++i) line->append({100, 100 - i / 500.0});
    const Bitmap frame = shown();
    EXPECT_THAT((std::array{frame.at(12, 100), frame.at(105, 105), frame.at(100, 12)}), Each(Looks(kWhite)));
    // A round corner reaches 10 from (100, 100): (105, 105) lies inside, but (109, 109) is about
    // 13 away, where a pointed corner would still cover it.
    EXPECT_THAT(frame.at(109, 109), Looks(kBlack));
}

TEST_F(Rendering, DegenerateShapesAreHarmless) {
    for (const std::vector<Point>& outline : std::vector<std::vector<Point>>{
             {}, {{5, 5}}, {{0, 0}, {9, 9}}, {{0, 0}, {9, 9}, {9, 0}, {0, 9}}, {{0, 0}, {NAN, 1}, {4, 4}}})
        newPolygon({}, outline)->strokeWidth = 2;
    newLine({}, {5, 5}, {5, 5});
    newCircle({}, {5, 5}, -1);
    // At its usual place and scale this would cover the window; a position or scale that is not
    // finite must leave it black.
    newRect({}, kWindow)->x = NAN;
    newRect({}, kWindow)->setScale(INFINITY);
    EXPECT_THAT(shownAt(100, 80), Looks(kBlack));
}

TEST_F(Rendering, ADistortedPictureFollowsItsCornersWithoutACrease) {
    const auto door = newImage({}, paint("door.png", 100, 100, [](int, int y) { return y < 50 ? kRed : kGreen; }));
    door->setPosition({100, 80});
    // Corner 0 is the top left and corner 1 the bottom left: they go from (50, 30) and (50, 130)
    // to (70, 0) and (70, 160).
    door->corners[0] = {20, -30};
    door->corners[1] = {20, 30};
    const Bitmap frame = shown();
    // By symmetry the border of the colours stays at y = 80. Two flat triangles would put it at 95
    // or 65 where x is 110, depending on the diagonal.
    EXPECT_THAT((std::array{frame.at(75, 8), frame.at(110, 77)}), Each(Looks(kRed)));
    EXPECT_THAT((std::array{frame.at(75, 152), frame.at(110, 83)}), Each(Looks(kGreen)));
    EXPECT_THAT((std::array{frame.at(60, 80), frame.at(145, 20)}), Each(Looks(kBlack)));
}

TEST_F(Rendering, AFinePatternDrawnSmallBecomesItsAverage) {
    // The wider one is kept at 16 bits, even at half size, and its mipmaps too: it may be a step of five bits off.
    for (const auto& [width, height, scale, leeway] : {std::tuple{256, 192, 0.13, 3}, {1100, 200, 0.05, 8}}) {
        const auto image = newImage({}, paint(fmt::format("fine{}.png", width), width, height,
                                              [](int x, int) { return x % 2 ? kWhite : kBlack; }));
        image->setPosition({100.3, 80});
        image->setScale(scale);
        const Bitmap frame = shown();
        for (int x = 90; x < 110; ++x)
            for (const int part : {frame.at(x, 80).r, frame.at(x, 80).g, frame.at(x, 80).b})
                EXPECT_NEAR(part, 128, leeway) << width << ", " << x;
        image->removeSelf();
    }
}

TEST_F(Rendering, ALargeOpaquePictureKeepsItsColoursInEveryFewPixels) {
    // Flat blocks of many shades, and an odd width, whose rows end between the words of 16-bit pixels.
    const auto shade = [](int x, int y) { return (x / 4 * 4 + y / 4 * 52) % 256; };
    const auto wanted = [&](int x, int y) {
        const int value = shade(x, y);
        return std::array<double, 3>{value * 1.0, 255.0 - value, value % 64 * 255 / 63.0};
    };
    newImage({}, paint("sky.png", 601, 160,
                       [&](int x, int y) {
                           const auto [r, g, b] = wanted(x, y);
                           return Color{r / 255, g / 255, b / 255};
                       }))
        ->setPosition({300.5, 80});

    const Bitmap frame = shown();
    double worstPixel = 0, worstBlock = 0;
    for (int top = 0; top < frame.height; top += 4) {
        for (int left = 0; left < frame.width; left += 4) {
            std::array<double, 3> mean{};
            for (int y = top; y < top + 4; ++y) {
                for (int x = left; x < left + 4; ++x) {
                    const Pixel pixel = frame.at(x, y);
                    const std::array<double, 3> got{1.0 * pixel.r, 1.0 * pixel.g, 1.0 * pixel.b};
                    for (int part = 0; part < 3; ++part) {
                        worstPixel = std::max(worstPixel, std::abs(got[part] - wanted(x, y)[part]));
                        // The mean of a block's 16 pixels must come far closer than a single pixel
                        // may, so rounding errors have to cancel out among neighbours.
                        mean[part] += got[part] / 16;
                    }
                }
            }
            for (int part = 0; part < 3; ++part)
                worstBlock = std::max(worstBlock, std::abs(mean[part] - wanted(left, top)[part]));
        }
    }
    EXPECT_LE(worstPixel, 9);  // a step of five bits
    EXPECT_LE(worstBlock, 1.5);
}

TEST_F(Rendering, TilesShowNoSeams) {
    const auto map = newGroup();
    for (int i = 0; i < 16; ++i) plainImage(Rect::at({i % 4 * 97.0, i / 4 * 83.0}, {97, 83}), kGreen, map);
    // At these scales tile edges fall between pixels; if both neighbours were faded there, the
    // black behind would show through.
    for (const double scale : {0.613, 1.0, 1.37}) {
        map->setScale(scale);
        map->setPosition({-10.5 * scale, -3.5 * scale});
        EXPECT_THAT(shown().pixels, Each(Looks(kGreen)));
    }
}

TEST_F(Rendering, BatchesWhatIsApartAndKeepsTheOrderOfWhatOverlaps) {
    // The pairs do not overlap one another, so the reds can go in one call and the greens in the
    // next, though they were added by turns.
    for (int i = 0; i < 9; ++i) {
        plainImage(Rect::at({i * 20.0, 0}, {18, 18}), kRed);
        plainImage(Rect::at({i * 20.0, 0}, {9, 9}), kGreen);
    }
    plainImage({900, 0, 950, 50}, kBlue);
    plainImage(kWindow, kBlue)->alpha = 0;
    engine().draw();
    EXPECT_EQ(engine().renderer().drawCalls(), 2);

    // It overlaps the green at the corner, so joining the earlier batch of reds would hide it.
    plainImage({0, 0, 5, 5}, kRed);
    EXPECT_THAT(shownAt(2, 2), Looks(kRed));
    EXPECT_THAT(shownAt(7, 7), Looks(kGreen));
}

TEST_F(Rendering, SkipsOnlyWhatAnOpaquePictureHidesEntirely) {
    newRect({}, {0, 0, 9, 9}, kRed);
    plainImage(kWindow, kBlue.withAlpha(0.5));
    EXPECT_THAT(shownAt(5, 5), Looks(Color{0.5, 0, 0.5}));

    const auto cover = plainImage(kWindow, kGreen);
    engine().draw();
    // The opaque cover hides all the rest, so it alone is drawn.
    EXPECT_EQ(engine().renderer().drawCalls(), 1);
    cover->x += 1;
    EXPECT_THAT(shownAt(0, 5), Looks(Color{0.5, 0, 0.5}));
}

TEST_F(Rendering, SkippingALargePicturesEmptyMarginsLosesNothing) {
    const auto layer =
        newImage({},
                 paint("layer.png", 50, 40,
                       [](int x, int y) { return x >= 10 && x < 20 && y >= 25 && y < 30 ? kRed : kTransparent; }),
                 kWindow.size());
    layer->setPosition(kWindow.centre());
    // Stretched by 4, the patch of 10 by 5 covers 40 by 20 pixels. The skipped margins must be
    // mirrored and turned with the picture, or part of the patch is cut off.
    for (const auto& [rotation, xScale] : {std::pair{0, 1}, {0, -1}, {90, 1}}) {
        layer->rotation = rotation;
        layer->xScale = xScale;
        EXPECT_NEAR(inkIn(shown()), 40 * 20, 2);
    }
}

TEST_F(Rendering, DrawsAgainOnlyAfterAChangeOrALoss) {
    const auto box = newRect({}, {0, 0, 9, 9});
    EXPECT_TRUE(engine().draw());
    EXPECT_FALSE(engine().draw());
    box->fill = kRed;
    EXPECT_TRUE(engine().draw());

    headless.window.push(platform::WindowEvent::exposed);
    step();
    EXPECT_TRUE(engine().draw());
    // Of the four draws, the one that returned false presented nothing.
    EXPECT_EQ(headless.window.framesPresented, 3);
}

TEST_F(Rendering, TheWindowIsLetterboxedAndUprightAndAScreenshotEqualsIt) {
    // Reaches far beyond the window's area, so green would show in the bars if they were not kept
    // clear.
    plainImage(kWindow.inset(-500, -500), kGreen);
    newRect({}, {0, 0, 200, 10}, kRed);
    engine().draw();
    headless.window.resize({100, 200});
    step();
    engine().draw();

    Bitmap window(100, 200);
    // OpenGL counts rows from the bottom, so each is read into its place from the top.
    for (int y = 0; y < 200; ++y) glReadPixels(0, 199 - y, 100, 1, GL_RGBA, GL_UNSIGNED_BYTE, &window.at(0, y));
    // 200 by 160 fits into 100 by 200 at half size, 100 by 80, which leaves bars of 60 above and
    // below.
    for (const auto& [y, color] : {std::pair{59, kBlack}, {60, kRed}, {139, kGreen}, {140, kBlack}})
        EXPECT_THAT(window.at(50, y), Looks(color)) << y;

    ASSERT_TRUE(engine().renderer().screenshot(folder.path() / "resource/shot.png"));
    EXPECT_TRUE(loadTexture("shot.png")->pixels().pixels == window.pixels);
    EXPECT_FALSE(engine().renderer().screenshot(folder.path() / "absent/shot.png"));
}

}  // namespace
}  // namespace frostfin
