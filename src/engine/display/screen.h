// The content area: fixed at start from the window's shape, then letterboxed into whatever size the window takes.
#pragma once

#include "engine/base/geometry.h"

namespace frostfin {

struct Screen {
    Size content;  // in content units; its top-left corner is (0, 0)
    Size pixels;   // the window now

    Rect area() const { return Rect::at({}, content); }
    Point centre() const { return area().centre(); }
    /// Content units a screen pixel.
    double contentScale() const { return std::max(content.width / pixels.width, content.height / pixels.height); }
    Point toContent(Point pixel) const { return centre() + (pixel - Rect::at({}, pixels).centre()) * contentScale(); }
    Point toPixels(Point point) const { return Rect::at({}, pixels).centre() + (point - centre()) / contentScale(); }
};

const Screen& screen();

}  // namespace frostfin
