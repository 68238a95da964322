// Drawing only what changed must leave the window as drawing everything would: this plays screens and games with
// motion of every kind, and after each frame holds the window against the frame drawn whole.
#include <gmock/gmock.h>

#include "drive/commands.h"
#include "engine/display/screen.h"
#include "engine/render/renderer.h"

namespace frostfin {
namespace {

constexpr int kFrames = 240;

struct Case {
    std::string place;
    platform::PixelSize size;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.place << " at " << c.size.width << "x" << c.size.height;
}

std::optional<std::pair<int, int>> firstDifference(const Bitmap& shown, const Bitmap& whole) {
    for (int y = 0; y < whole.height; ++y)
        for (int x = 0; x < whole.width; ++x)
            if (!(shown.at(x, y) == whole.at(x, y))) return std::pair{x, y};
    return {};
}

class PartialRedraw : public testing::TestWithParam<Case> {};

TEST_P(PartialRedraw, EqualsAWholeRedrawPixelForPixel) {
    const Case& c = GetParam();
    const DriveOptions options{.size = c.size, .resources = BUILT_RESOURCES};
    const Place place = choose(listPlaces(options.resources), {c.place}).front();
    // Counted once the place is open; the way there is checked too.
    int drawn = 0, frames = 0, inPart = 0;
    bool isOpen = false;
    const bool isWell = attempt(options, place.name, [&](Child& child) {
        child.frame = [&] {
            engine().step();
            if (!engine().draw()) return;
            Renderer& renderer = engine().renderer();
            const Bitmap shown = renderer.windowPixels();
            renderer.rasteriseWhole();
            const Bitmap whole = renderer.windowPixels();
            ++drawn;
            if (const auto at = firstDifference(shown, whole))
                throw Failure(fmt::format("drawing {} differs at ({}, {}), with {} draw calls over {:.0f} pixels",
                                          drawn, at->first, at->second, renderer.drawCalls(), renderer.drawnArea()));
            if (!isOpen) return;
            inPart += renderer.drawnArea() < shown.width * shown.height;
            if (++frames == kFrames) throw Enough();
        };
        try {
            open(child, place);
            isOpen = true;
            if (place.isGame()) autoplay(child, place);
            child.step(2 * kFrames);
        } catch (const Enough&) {
        }
    });
    EXPECT_TRUE(isWell);
    EXPECT_GE(frames, kFrames / 4) << "the place moves";
    EXPECT_GE(inPart, frames / 2) << "most frames change in part";
}

// The title's animals breathe, the map's sea and animals move, the album scrolls its cards; the games move
// all over the screen, fade and change scenes.
INSTANTIATE_TEST_SUITE_P(Screens, PartialRedraw, testing::ValuesIn([] {
                             std::vector<Case> cases;
                             for (const platform::PixelSize size : {platform::PixelSize{1280, 800}, {1024, 768}})
                                 for (const char* place :
                                      {"scenes.licensesplash", "scenes.mainmenu", "scenes.album.album", "asia/findit",
                                       "africa/choosedoor", "europe/simplecatchfallingobjects"})
                                     cases.push_back({place, size});
                             return cases;
                         }()));

}  // namespace
}  // namespace frostfin
