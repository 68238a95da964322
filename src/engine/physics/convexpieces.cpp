/*
 * Triangulates a simplified outline and then merges triangles greedily into larger convex pieces.
 * Both the merging and the final filter use the same convexity test, which is stricter than
 * Box2D's shape needs for plain convexity. The test relies on one direction of turning, so
 * triangles are put in order first.
 */
#include "engine/physics/convexpieces.h"

#include <optional>

#include "engine/render/polygon.h"

namespace frostfin {
namespace {

using Piece = std::vector<Point>;

constexpr double kLeastBulge = 0.25;  // of a corner over the line between its neighbours

bool isConvex(const Piece& piece) {
    for (std::size_t i = 0; i < piece.size(); ++i) {
        const Point a = piece[i], b = piece[(i + 1) % piece.size()], c = piece[(i + 2) % piece.size()];
        // The cross product is the height of b over the line a-c times that line's length. With a
        // and c 10 apart it must exceed 2.5.
        if (polygon::cross(b - a, c - a) <= kLeastBulge * distance(a, c)) return false;
    }
    return true;
}

/// The piece with the triangle added, if they share an edge and stay convex. Both run clockwise.
std::optional<Piece> grown(Piece piece, const Piece& triangle) {
    for (std::size_t i = 0; i < piece.size(); ++i)
        for (std::size_t k = 0; k < 3; ++k) {
            // Two pieces that turn the same way run along a shared edge in opposite directions.
            // Edge A-B with triangle B, A, C becomes A, C, B.
            if (piece[i] != triangle[(k + 1) % 3] || piece[(i + 1) % piece.size()] != triangle[k]) continue;
            piece.insert(piece.begin() + i + 1, triangle[(k + 2) % 3]);
            return isConvex(piece) ? std::optional(piece) : std::nullopt;
        }
    return {};
}

std::vector<Piece> trianglesOf(std::span<const Point> outline) {
    const auto indices = polygon::triangulate(outline);
    std::vector<Piece> triangles;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        auto& triangle =
            triangles.emplace_back(Piece{outline[indices[i]], outline[indices[i + 1]], outline[indices[i + 2]]});
        if (polygon::signedArea(triangle) < 0) std::swap(triangle[0], triangle[1]);
    }
    return triangles;
}

}  // namespace

std::vector<Piece> convexPieces(std::span<const Point> outline, std::size_t mostCorners) {
    std::vector<Piece> pieces;
    for (auto triangles = trianglesOf(polygon::simplified(outline, kLeastBulge)); !triangles.empty();) {
        Piece piece = std::move(triangles.back());
        triangles.pop_back();
        // Going backwards, an erased triangle shifts only those already tried.
        for (std::size_t i = triangles.size(); i > 0 && piece.size() < mostCorners; --i) {
            const auto larger = grown(piece, triangles[i - 1]);
            if (!larger) continue;
            piece = *larger;
            triangles.erase(triangles.begin() + i - 1);
        }
        // A triangle that never grew has not been tested yet, so slivers drop out here.
        if (isConvex(piece)) pieces.push_back(std::move(piece));
    }
    return pieces;
}

}  // namespace frostfin
