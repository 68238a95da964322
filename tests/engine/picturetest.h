// The fixture of tests that look at pixels: a small window, and pictures made by the test itself.
#pragma once

#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/enginetest.h"
#include "engine/render/renderer.h"

namespace frostfin {

inline constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kGrey{0.5, 0.5, 0.5};

// GoogleTest finds this by the namespace of Pixel, so it has to stay beside that type.
inline void PrintTo(const Pixel& pixel, std::ostream* out) {
    *out << fmt::format("rgba({}, {}, {}, {})", pixel.r, pixel.g, pixel.b, pixel.a);
}

// Colours are given plain and compared premultiplied, as pixels hold them: blue at alpha 0.5 is
// wanted as about (0, 0, 128, 128). Each channel may be off by 3 of 255.
MATCHER_P(Looks, color, "looks like " + testing::PrintToString(premultiplied(color))) {
    const Pixel wanted = premultiplied(color);
    return std::max({std::abs(arg.r - wanted.r), std::abs(arg.g - wanted.g), std::abs(arg.b - wanted.b),
                     std::abs(arg.a - wanted.a)}) <= 3;
}

class PictureTest : public EngineTest {
protected:
    static constexpr Rect kWindow{0, 0, 200, 160};

    // Has to agree with kWindow, which the tests use for the same size.
    PictureTest() : EngineTest({}, {200, 160}) {}

    /// Writes a PNG among the resources and returns its name.
    std::string paint(const std::string& name, int width, int height, const std::function<Color(int x, int y)>& color) {
        Bitmap bitmap(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) bitmap.at(x, y) = premultiplied(color(x, y));
        folder.write("resource/" + name, encodeImage(bitmap, ImageFormat::png).value());
        return name;
    }

    Ref<Image> plainImage(const Rect& rect, Color color, const Ref<Group>& parent = {}) {
        // The name holds the colour alone, so equal colours write the same file again with the
        // same pixels, whatever the size on screen.
        const auto name = fmt::format("{}-{}-{}-{}.png", color.r, color.g, color.b, color.a);
        const auto image = newImage(parent, paint(name, 4, 4, [&](int, int) { return color; }), rect.size());
        image->setPosition(rect.centre());
        return image;
    }

    /// 80 by 80, and light in its left half.
    Mask leftHalfMask() {
        return loadMask(paint("left.png", 80, 80, [](int x, int) { return x < 40 ? kWhite : kBlack; })).value();
    }

    static Bitmap shown() { return engine().renderer().snapshot(); }
    // Takes a whole snapshot for one pixel; to read many, take shown() once.
    static Pixel shownAt(int x, int y) { return shown().at(x, y); }

    // collectHits() fills a list given to it, so each call starts from an empty one.
    static std::vector<Ref<DisplayObject>> hitsAt(Point point) {
        std::vector<Ref<DisplayObject>> hits;
        stage()->collectHits(point, hits);
        return hits;
    }
};

}  // namespace frostfin
