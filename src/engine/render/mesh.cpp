/*
 * Appends vertices and 16-bit indices to a mesh and smooths edges with geometry. Fills and slanted
 * pictures get a ring of transparent vertices, while strokes carry in (u, v) and `reach` the
 * distances by which their ink fades. Strokes go through Pen, which lays pairs of vertices across
 * the path and joins a pair to the one before it while a strip lasts. GrowingStroke keeps its mesh
 * between calls, cuts off the old end cap and lets a new Pen carry on from the last pair. Strokes
 * come in local units with a transform, fills and pictures in pixels.
 */
#include "engine/render/mesh.h"

#include "engine/render/polygon.h"

namespace frostfin {
namespace {

using polygon::dot;

constexpr double kTiny = 1e-6;
constexpr int kDistortionCells = 8;  // a side; with two triangles alone a distorted picture would show a crease

// Keeps the length, so a unit direction gives a unit normal: (1, 0) becomes (0, -1).
Point normalOf(Point direction) {
    return {direction.y, -direction.x};
}

/// The offset of a corner that moves both its edges out by 1, shortened where the corner is very pointed.
Point mitre(Point in, Point out) {
    // Both directions have to be unit vectors. For a right angle, (1, 0) into (0, 1), the divisor
    // is 1 and the offset (1, -1), which is 1 away from either edge. The floor takes over below a
    // cosine of -0.75 and prevents a division by zero where the path doubles back.
    return normalOf(in + out) / std::max(1 + dot(in, out), 0.25);
}

Point between(Point a, Point b, double share) {
    return a + (b - a) * share;
}

/// Lays a stroke down as a strip of ribs across its path.
class Pen {
public:
    // `isDown` says that the mesh already ends with a rib, to which the next one is to be joined.
    Pen(Mesh& mesh, double width, Color color, const Transform& toPixels, bool isDown = false)
        : pMesh(mesh), pToPixels(toPixels), pIsDown(isDown) {
        // The transform must not be degenerate, as the local reach is divided by this scale.
        const double scale = std::sqrt(std::abs(toPixels.determinant())), pixels = width * scale;
        // A stroke thinner than a pixel gets paler instead of thinner.
        pColor = premultiplied(color.withAlpha(color.a * std::min(pixels, 1.0)));
        // The extra half pixel centres the fade on the true edge. A width of 3 at scale 2 is 6
        // pixels, so the reach is 3.5 pixels or 1.75 local units.
        pReach = std::max(pixels, 1.0) / 2 + 0.5;
        pLocalReach = pReach / scale;
    }

    // The cap is a rectangle one reach long. Its outer corners are farther than `reach` from the
    // end point and so get no ink, which makes the end round.
    void start(Point point, Point direction) {
        rib(point - direction * pLocalReach, normalOf(direction), -pReach);
        rib(point, normalOf(direction));
    }

    // A gentle corner shares one rib between both sides. At a sharper one the strip ends in a
    // round cap, which fills the gap on the outer side, and a new strip starts at the same point.
    void turn(Point point, Point in, Point out, double leastMitredCosine) {
        if (dot(in, out) >= leastMitredCosine) return rib(point, mitre(in, out));
        finish(point, in);
        rib(point, normalOf(out));
    }

    void finish(Point point, Point direction) {
        rib(point, normalOf(direction));
        rib(point + direction * pLocalReach, normalOf(direction), pReach);
        pIsDown = false;
    }

private:
    // At a mitre `across` is longer than 1, yet v stays at the reach, because it measures the
    // distance square to the path.
    void rib(Point point, Point across, double beyondEnd = 0) {
        const std::size_t first = pMesh.vertices.size();
        pMesh.addVertex(pToPixels(point + across * pLocalReach), pColor, {beyondEnd, pReach}, pReach);
        pMesh.addVertex(pToPixels(point - across * pLocalReach), pColor, {beyondEnd, -pReach}, pReach);
        // The two vertices before `first` have to be the previous rib, so nothing else may be
        // added to the mesh while a strip is being laid.
        if (pIsDown) pMesh.addQuad(first - 2, first - 1, first + 1, first);
        pIsDown = true;
    }

    Mesh& pMesh;
    Transform pToPixels;
    bool pIsDown;
    Pixel pColor;
    double pReach, pLocalReach;
};

// Turns of up to about 26 and 107 degrees. The second lets a closed rectangle keep its pointed
// corners.
constexpr double kGentleTurn = 0.9, kBeyondRightAngle = -0.3;  // cosines

/// A picture cut into cells, within a ring of fading cells one pixel wide.
void addPictureGrid(Mesh& mesh, const std::array<Point, 4>& corners, const Rect& uv, Pixel tint, int cells) {
    const auto [topLeft, bottomLeft, bottomRight, topRight] = corners;
    // Rows and columns run from -1 to cells + 1. One cell thus takes 4 by 4 vertices, and eight
    // take 11 by 11.
    const std::size_t first = mesh.vertices.size(), stride = cells + 3;
    const auto outwards = [cells](int index) { return index < 0 ? -1 : index > cells ? 1 : 0; };
    // Clamping gives a fringe vertex the place and texture coordinates of its neighbour on the
    // edge; `fringe` alone moves it outwards.
    const auto shareAt = [cells](int index) { return std::clamp(1.0 * index / cells, 0.0, 1.0); };

    for (int row = -1; row <= cells + 1; ++row) {
        for (int column = -1; column <= cells + 1; ++column) {
            const double s = shareAt(column), t = shareAt(row);
            const Point left = between(topLeft, bottomLeft, t), right = between(topRight, bottomRight, t);
            const Point down = between(bottomLeft - topLeft, bottomRight - topRight, s);
            const Point fringe = (right - left).normalized() * outwards(column) + down.normalized() * outwards(row);
            mesh.addVertex(between(left, right, s) + fringe, outwards(column) || outwards(row) ? Pixel{} : tint,
                           {std::lerp(uv.left, uv.right, s), std::lerp(uv.top, uv.bottom, t)});
            const std::size_t here = first + (row + 1) * stride + (column + 1);
            if (row >= 0 && column >= 0) mesh.addQuad(here - stride - 1, here - 1, here, here - stride);
        }
    }
}

}  // namespace

void Mesh::addVertex(Point position, Pixel color, Point uv, double reach) {
    vertices.push_back({static_cast<float>(position.x), static_cast<float>(position.y), static_cast<float>(uv.x),
                        static_cast<float>(uv.y), static_cast<float>(reach), color});
}

// Indices are cut to 16 bits, so callers have to keep the mesh within kMostVertices.
void Mesh::addQuad(std::size_t a, std::size_t b, std::size_t c, std::size_t d) {
    for (const std::size_t index : {a, b, c, a, c, d}) indices.push_back(static_cast<std::uint16_t>(index));
}

void Mesh::append(const Mesh& other) {
    const std::size_t firstVertex = vertices.size(), firstIndex = indices.size();
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    indices.insert(indices.end(), other.indices.begin(), other.indices.end());
    // After 4 vertices, appended indices 0, 1, 2 become 4, 5, 6.
    for (std::uint16_t& index : std::span(indices).subspan(firstIndex)) index += firstVertex;
}

void Mesh::clear() {
    vertices.clear();
    indices.clear();
}

Rect Mesh::bounds() const {
    if (vertices.empty()) return {};
    Rect all = Rect::at({vertices.front().x, vertices.front().y}, {});
    for (const DrawVertex& vertex : vertices) all = all.united(Rect::at({vertex.x, vertex.y}, {}));
    return all;
}

Pixel premultiplied(Color color) {
    // NaN fails the comparison and counts as 0, like negative values.
    const auto unit = [](double value) { return value > 0 ? std::min(value, 1.0) : 0; };
    const double alpha = unit(color.a);
    const auto byte = [&](double value) { return static_cast<std::uint8_t>(unit(value) * alpha * 255 + 0.5); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

bool isUprightRectangle(std::span<const Point> outline) {
    if (outline.size() != 4) return false;
    const Point a = outline[1] - outline[0], b = outline[2] - outline[1];
    // The fourth corner has to complete a parallelogram. Its sides may then be horizontal and
    // vertical in either order, so quarter turns and mirrored rectangles pass too.
    const Point skew = outline[3] - outline[0] - b;
    return std::abs(skew.x) + std::abs(skew.y) < kTiny &&
           std::min(std::abs(a.x) + std::abs(b.y), std::abs(a.y) + std::abs(b.x)) < kTiny;
}

void addFill(Mesh& mesh, std::span<const Point> outline, std::span<const std::uint16_t> triangles, Color color) {
    const std::size_t first = mesh.vertices.size(), count = outline.size();
    // Upright rectangles keep hard edges, so that those which lie side by side show no seam.
    if (isUprightRectangle(outline)) {
        for (const Point point : outline) mesh.addVertex(point, premultiplied(color));
        return mesh.addQuad(first, first + 1, first + 2, first + 3);
    }

    const Rect bounds = polygon::boundsOf(outline);
    // A shape thinner than a pixel gets paler: 10 by 0.3 pixels keeps 0.3 of its alpha.
    const Pixel ink = premultiplied(color.withAlpha(color.a * std::min({bounds.width(), bounds.height(), 1.0})));
    // The sign follows the winding, so that the inked vertex is the inner one either way round.
    const double halfFringe = polygon::signedArea(outline) < 0 ? -0.5 : 0.5;
    Point in = (outline.front() - outline.back()).normalized();
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t next = (i + 1) % count;
        const Point out = (outline[next] - outline[i]).normalized(), offset = mitre(in, out) * halfFringe;
        mesh.addVertex(outline[i] - offset, ink);
        mesh.addVertex(outline[i] + offset, {});
        // Inner vertices are even and outer ones odd. The quad names the next corner's pair before
        // it is added, and the last quad wraps round to the first pair.
        mesh.addQuad(first + 2 * i, first + 2 * i + 1, first + 2 * next + 1, first + 2 * next);
        in = out;
    }
    for (const std::uint16_t index : triangles) mesh.indices.push_back(static_cast<std::uint16_t>(first + 2 * index));
}

void addStroke(Mesh& mesh, std::span<const Point> points, Path path, double width, Color color,
               const Transform& toPixels) {
    const std::size_t count = points.size();
    const auto leaving = [&](std::size_t i) { return (points[(i + 1) % count] - points[i % count]).normalized(); };
    Pen pen(mesh, width, color, toPixels);

    if (path == Path::closed) {
        // One turn more than there are points: a triangle turns at 1, 2, 0 and 1 again, which
        // closes the strip without caps.
        for (std::size_t i = 1; i <= count + 1; ++i)
            pen.turn(points[i % count], leaving(i - 1), leaving(i), kBeyondRightAngle);
        return;
    }
    // A single point has no direction; any will do, as its two caps make a round dot.
    Point in = count > 1 ? leaving(0) : Point{1, 0};
    pen.start(points.front(), in);
    for (std::size_t i = 1; i + 1 < count; ++i) {
        const Point out = leaving(i);
        pen.turn(points[i], in, out, kGentleTurn);
        in = out;
    }
    pen.finish(points.back(), in);
}

void GrowingStroke::extend(std::span<const Point> points, double width, Color color, const Transform& toPixels) {
    const std::size_t count = points.size();
    if (count == 0) {
        pMesh.clear();
        pPoints = 0;
        return;
    }
    // The points in between are not compared, so the caller must not alter them. A single point
    // does not go on, as its direction was made up.
    const bool goesOn = pPoints >= 2 && count >= pPoints && width == pWidth && color == pColor &&
                        toPixels == pToPixels && points.front() == pFirst && points[pPoints - 1] == pLast;
    if (goesOn && count == pPoints) return;
    const auto leaving = [&](std::size_t i) { return (points[i + 1] - points[i]).normalized(); };
    Point in;
    std::size_t next = 1;
    if (goesOn) {
        // The cap at the old end gives way to the corner there.
        pMesh.vertices.resize(pVerticesBeforeCap);
        pMesh.indices.resize(pIndicesBeforeCap);
        in = pIn;
        // With 3 points laid and 5 given, work resumes at point 2, which was the end and is now a
        // corner.
        next = pPoints - 1;
    } else {
        pMesh.clear();
        in = count > 1 ? leaving(0) : Point{1, 0};
    }
    Pen pen(pMesh, width, color, toPixels, goesOn);
    if (!goesOn) pen.start(points.front(), in);
    for (std::size_t i = next; i + 1 < count; ++i) {
        const Point out = leaving(i);
        pen.turn(points[i], in, out, kGentleTurn);
        in = out;
    }
    // Noted before the cap is laid, so that the next call can cut the mesh back to its last rib.
    pVerticesBeforeCap = pMesh.vertices.size();
    pIndicesBeforeCap = pMesh.indices.size();
    pen.finish(points.back(), in);
    pPoints = count;
    pIn = in;
    pWidth = width;
    pColor = color;
    pToPixels = toPixels;
    pFirst = points.front();
    pLast = points.back();
}

void addPicture(Mesh& mesh, const std::array<Point, 4>& corners, const Rect& uv, Color tint) {
    const Pixel color = premultiplied(tint);
    if (!isUprightRectangle(corners)) {
        // The diagonals of a parallelogram share their middle. Its two triangles map the picture
        // alike, so one cell shows no crease.
        const bool isParallelogram = distance(corners[0] + corners[2], corners[1] + corners[3]) < kTiny;
        return addPictureGrid(mesh, corners, uv, color, isParallelogram ? 1 : kDistortionCells);
    }
    const std::size_t first = mesh.vertices.size();
    const auto uvCorners = polygon::cornersOf(uv);
    for (std::size_t i = 0; i < corners.size(); ++i) mesh.addVertex(corners[i], color, uvCorners[i]);
    mesh.addQuad(first, first + 1, first + 2, first + 3);
}

}  // namespace frostfin
