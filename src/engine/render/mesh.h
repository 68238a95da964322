// Triangles in pixels, and the making of them from outlines, strokes and pictures.
// Slanted edges get a fringe of one pixel that fades out, which smooths them without multisampling.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/bitmap.h"

namespace frostfin {

/// Without a texture, (u, v) is the offset from the middle of a stroke, whose ink fades out over the last pixel
/// before `reach`. The defaults give full ink.
struct DrawVertex {
    float x = 0, y = 0;
    float u = 0, v = 0, reach = 1;
    Pixel color;

    bool operator==(const DrawVertex&) const = default;
};

enum class Path { open, closed };

struct Mesh {
    static constexpr std::size_t kMostVertices = 65536;  // as indices have 16 bits

    void addVertex(Point position, Pixel color, Point uv = {}, double reach = 1);
    /// Corners in order round the quadrilateral.
    void addQuad(std::size_t a, std::size_t b, std::size_t c, std::size_t d);
    void append(const Mesh& other);
    void clear();
    Rect bounds() const;

    bool operator==(const Mesh&) const = default;

    std::vector<DrawVertex> vertices;
    std::vector<std::uint16_t> indices;
};

Pixel premultiplied(Color color);
bool isUprightRectangle(std::span<const Point> outline);

void addFill(Mesh& mesh, std::span<const Point> outline, std::span<const std::uint16_t> triangles, Color color);
/// Points and width are in the units that `toPixels` takes. Ends are round, and so are the corners of an open path.
void addStroke(Mesh& mesh, std::span<const Point> points, Path path, double width, Color color,
               const Transform& toPixels);
/// An open stroke that grows at its end, kept between frames as the triangles that `addStroke` gives for all of its
/// points. New points lay down only what they add, and the end cap that they replace; anything else starts afresh.
class GrowingStroke {
public:
    /// `points` begins with those laid down already, unless they were another stroke's.
    void extend(std::span<const Point> points, double width, Color color, const Transform& toPixels);
    const Mesh& mesh() const { return pMesh; }

private:
    Mesh pMesh;
    std::size_t pPoints = 0;  // laid down
    std::size_t pVerticesBeforeCap = 0, pIndicesBeforeCap = 0;
    Point pIn;  // the way into the last point
    double pWidth = 0;
    Color pColor;
    Transform pToPixels;
    Point pFirst, pLast;
};

/// Corners are top-left, bottom-left, bottom-right, top-right.
void addPicture(Mesh& mesh, const std::array<Point, 4>& corners, const Rect& uv, Color tint);

}  // namespace frostfin
