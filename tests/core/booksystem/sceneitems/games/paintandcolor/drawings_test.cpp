// The shipped drawings to colour: each area is closed, no two overlap, and every edge lies under the line art.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/libs/vectorimporter.h"
#include "engine/render/bitmap.h"
#include "engine/render/polygon.h"

namespace frostfin::vectorimporter {
namespace {

// Each JSON shape file in the folder is read together with the PNG of the same name, and the
// outlines are checked against the pixels by sampling. Edges are tried at their midpoints and
// overlaps on a grid over the picture. The folder is listed at run time, so a newly shipped
// drawing is checked without being named here.
const std::filesystem::path kFolder =
    std::filesystem::path(BUILT_RESOURCES) / "books/africa/colourasreference/drawings";

std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ShippedDrawings, CloseDoNotOverlapAndLieUnderTheirLines) {
    constexpr double kGrid = 4.37;  // off the round numbers, so that no sample lies on a shared edge
    constexpr int kReach = 3;       // pixels from an edge point to the nearest ink
    int drawings = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kFolder)) {
        if (entry.path().extension() != ".json") continue;
        ++drawings;
        SCOPED_TRACE(entry.path().filename().string());
        const auto drawing = readShapes(Json::parse(contents(entry.path())).value());
        // A failed ASSERT returns from the whole test, so later drawings go unchecked, while a
        // failed EXPECT below lets the loops go on.
        ASSERT_TRUE(drawing);
        ASSERT_THAT(drawing->shapes, testing::SizeIs(testing::Ge(3u)));
        const Bitmap lines =
            decodeImage(contents(std::filesystem::path(entry.path()).replace_extension(".png"))).value();

        for (const ShapeData& area : drawing->shapes) {
            EXPECT_TRUE(area.isClosed && !area.isLine && area.color("fill"))
                << "every area is a closed, filled outline";
            for (std::size_t i = 0; i < area.points.size(); ++i) {
                // The modulo closes the outline: with 4 points, the last edge runs from point 3
                // back to point 0.
                const Point from = area.points[i], to = area.points[(i + 1) % area.points.size()];
                const Point point = from + (to - from) * 0.5;
                bool inked = false;
                for (int dy = -kReach; dy <= kReach && !inked; ++dy)
                    for (int dx = -kReach; dx <= kReach && !inked; ++dx) {
                        const int x = int(point.x) + dx, y = int(point.y) + dy;
                        // The bounds come before the pixel read, because the 7 by 7 window around
                        // an edge near the border reaches outside the picture.
                        inked = x >= 0 && y >= 0 && x < lines.width && y < lines.height && lines.at(x, y).a > 128;
                    }
                EXPECT_TRUE(inked) << "an edge at " << point.x << ", " << point.y << " has no line over it";
            }
        }
        for (double x = 0; x < lines.width; x += kGrid)
            for (double y = 0; y < lines.height; y += kGrid) {
                const auto covering = std::ranges::count_if(drawing->shapes, [&](const ShapeData& area) {
                    return polygon::contains(area.points, {x, y});
                });
                // Zero is allowed, since a sample may fall outside all areas.
                EXPECT_LE(covering, 1) << "areas overlap at " << x << ", " << y;
            }
    }
    // Without this, a folder with no JSON files would pass, as the loop would check nothing.
    EXPECT_GE(drawings, 7);
}

}  // namespace
}  // namespace frostfin::vectorimporter
