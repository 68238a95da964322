// Which pixels of a picture count, at one bit each: the light ones of a mask, or the solid ones of a body.
#pragma once

#include <vector>

#include "engine/render/bitmap.h"

namespace frostfin {

/// Coordinates are pixels from the picture's top-left corner.
class Stencil {
public:
    /// The pixels in which this component is at least half full.
    Stencil(const Bitmap& bitmap, std::uint8_t Pixel::*component);

    bool contains(Point point) const;
    /// Round every pixel that has any of the component.
    const Rect& extent() const { return pExtent; }
    /// The outer edge of the largest patch, clockwise; empty when there is none.
    std::vector<Point> outline() const;

private:
    bool has(int x, int y) const { return x >= 0 && y >= 0 && x < pWidth && y < pHeight && pBits[y * pWidth + x]; }
    std::vector<Point> traceFrom(int x, int y, std::vector<bool>& tracedTops) const;

    int pWidth, pHeight;
    std::vector<bool> pBits;
    Rect pExtent;
};

}  // namespace frostfin
