#include "engine/render/mesh.h"

#include <gtest/gtest.h>

#include "engine/render/painter.h"

namespace frostfin {
namespace {

std::vector<Mesh> meshesOf(const DrawList& list) {
    std::vector<Mesh> meshes;
    for (const Batch& batch : list.batches) meshes.push_back(batch.mesh);
    return meshes;
}

/// A wavy path with sharp turns among the gentle ones, so that both kinds of corner are laid down.
std::vector<Point> path(std::size_t count) {
    std::vector<Point> points;
    for (std::size_t i = 0; i < count; ++i)
        points.push_back({i * 0.7, 50 + 30 * std::sin(i * 0.05) + (i % 97 == 0 ? 9 : 0)});
    return points;
}

const Transform kToPixels = Transform::of({40, 30}, 20, 1.5, 1.5);

std::vector<Mesh> drawnAfresh(std::span<const Point> points, double width, Color color,
                              const Transform& toPixels = kToPixels) {
    std::vector<GrowingStroke> kept;
    DrawList list;
    Painter(list, toPixels).stroke(kept, points, width, color);
    return meshesOf(list);
}

// A stroke that grows a point at a time, past the length at which it is cut into pieces, is at every step the one
// that its points would give at once; and below that length, the plain stroke's.
TEST(GrowingStrokes, GrowAsIfLaidDownAtOnce) {
    const std::vector<Point> points = path(4200);
    std::vector<GrowingStroke> kept;
    for (std::size_t count = 1; count <= points.size(); ++count) {
        const auto shown = std::span(points).first(count);
        DrawList list;
        Painter(list, kToPixels).stroke(kept, shown, 6, kWhite);
        if (count % 97 != 0 && count < 4090 && count != points.size()) continue;
        ASSERT_EQ(meshesOf(list), drawnAfresh(shown, 6, kWhite)) << count << " points";
        if (count > 4096) continue;
        DrawList plain;
        Painter(plain, kToPixels).stroke(shown, Path::open, 6, kWhite);
        ASSERT_EQ(meshesOf(list), meshesOf(plain)) << count << " points";
    }
}

// Whatever else changes, the stroke is laid down again.
TEST(GrowingStrokes, StartAfreshWhenTheyChange) {
    const std::vector<Point> points = path(300);
    std::vector<Point> other = path(300);
    for (Point& point : other) point.y += 1;
    const struct {
        const char* change;
        std::span<const Point> points;
        double width;
        Color color;
        Transform toPixels;
    } cases[]{
        {"a wider pen", points, 9, kWhite, kToPixels},
        {"another colour", points, 6, kBlack, kToPixels},
        {"a move", points, 6, kWhite, Transform::of({41, 30}, 20, 1.5, 1.5)},
        {"fewer points", std::span(points).first(150), 6, kWhite, kToPixels},
        {"other points", other, 6, kWhite, kToPixels},
    };
    for (const auto& [change, shown, width, color, toPixels] : cases) {
        std::vector<GrowingStroke> kept;
        DrawList before, after;
        Painter(before, kToPixels).stroke(kept, std::span(points).first(200), 6, kWhite);
        Painter(after, toPixels).stroke(kept, shown, width, color);
        EXPECT_EQ(meshesOf(after), drawnAfresh(shown, width, color, toPixels)) << change;
    }
}

}  // namespace
}  // namespace frostfin
