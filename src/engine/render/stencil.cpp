/*
 * Reduces one component of a bitmap to a bit per pixel, for hit tests and outlines. The outline
 * search scans for top edges not yet passed and hands each to a walk along the gaps between
 * pixels. The walk marks the tops it passes, so no edge is followed twice.
 */
#include "engine/render/stencil.h"

#include <utility>

#include "engine/render/polygon.h"

namespace frostfin {

Stencil::Stencil(const Bitmap& bitmap, std::uint8_t Pixel::*component)
    : pWidth(bitmap.width), pHeight(bitmap.height), pBits(bitmap.pixels.size()), pExtent(bitmap.extentOf(component)) {
    for (std::size_t i = 0; i < pBits.size(); ++i) pBits[i] = bitmap.pixels[i].*component >= 128;
}

bool Stencil::contains(Point point) const {
    // The extent is tested first because the cast rounds towards zero: an x of -0.5 would
    // otherwise count as column 0.
    return pExtent.contains(point) && has(static_cast<int>(point.x), static_cast<int>(point.y));
}

std::vector<Point> Stencil::outline() const {
    std::vector<Point> largest;
    double largestArea = 0;
    std::vector<bool> tracedTops(pBits.size());
    for (int y = 0; y < pHeight; ++y) {
        for (int x = 0; x < pWidth; ++x) {
            if (!has(x, y) || has(x, y - 1) || tracedTops[y * pWidth + x]) continue;
            auto edge = traceFrom(x, y, tracedTops);
            const double area = polygon::signedArea(edge);  // negative round a hole
            if (area > largestArea) largestArea = area, largest = std::move(edge);
        }
    }
    return largest;
}

/// Walks between the pixels, from the top-left corner of one, with the patch on its right hand.
std::vector<Point> Stencil::traceFrom(int startX, int startY, std::vector<bool>& tracedTops) const {
    std::vector<Point> corners;
    int x = startX, y = startY, dx = 1, dy = 0;
    do {
        if (dx == 1) tracedTops[y * pWidth + x] = true;
        x += dx, y += dy;
        // Round a lone pixel at (0, 0), the first step reaches (1, 0) and looks at (1, 0) and (1,
        // -1). Both are clear, so the walk turns down.
        const bool aheadRight = has(x + (dx - dy - 1) / 2, y + (dy + dx - 1) / 2);
        const bool aheadLeft = has(x + (dx + dy - 1) / 2, y + (dy - dx - 1) / 2);
        if (aheadRight && !aheadLeft) continue;
        corners.push_back(Point(x, y));
        // With nothing ahead on the right it turns right even if the left pixel is set, so pixels
        // that touch only at a corner belong to separate patches.
        const int turn = aheadRight ? -1 : 1;
        dy = turn * std::exchange(dx, -turn * dy);
    } while (x != startX || y != startY || dx != 1);
    return corners;
}

}  // namespace frostfin
