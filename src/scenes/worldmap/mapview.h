// The picture of the world, as a group that is dragged and zoomed. All that lies on the map goes into it.
#pragma once

#include "core/libs/canvas.h"
#include "engine/display/displayobject.h"

namespace frostfin {

inline constexpr double totalMapWidth = 3574, totalMapWHeight = 2250;
inline constexpr Rect kMapBounds = Rect::around({}, {totalMapWidth, totalMapWHeight});

class MapView : public Group {
public:
    /// The whole world fits the canvas's height.
    static constexpr double pMinScaleFactor = kCanvas.height / totalMapWHeight;

    /// It starts at the whole world, transparent.
    void init();

    /// Returns whether the touch dragged the map.
    bool pan(const Touch& touch);
    /// `centre` is how far the screen's centre will lie from the map's origin.
    void zoomTo(double scale, Point centre);
    void showMap() { animate({.alpha = 1, .time = 300ms}); }
    void hideMap() { animate({.alpha = 0, .time = 300ms}); }

    bool pIsAnimating = false;

private:
    void layTiles();
    void keepScreenCovered();

    Point pDragOffset, pLastTouch;
};

}  // namespace frostfin
