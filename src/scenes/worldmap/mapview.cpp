/*
 * Lays the world picture out as tiles in one group and moves that group by drag or by animated
 * zoom. A touch takes the focus when it begins, and its later moves shift the map, held within the
 * picture's edges. While a zoom runs, drags are only recorded, and its end sets the drag offset
 * anew from the last touch.
 */
#include "scenes/worldmap/mapview.h"

#include <fmt/core.h>

#include "core/libs/autosizedimage.h"
#include "engine/input/input.h"
#include "scenes/worldmap/continenttable.h"

namespace frostfin {
namespace {

constexpr double kTileSize = 1024;
constexpr int kTileColumns = 4, kTileRows = 3;

}  // namespace

void MapView::init() {
    pinnedBounds = kMapBounds;
    layTiles();
    setPosition(screen().centre());
    setScale(pMinScaleFactor);
    alpha = 0;
}

void MapView::layTiles() {
    for (int index = 0; index < kTileColumns * kTileRows; ++index) {
        const int column = index % kTileColumns, row = index / kTileColumns;
        const Point corner{kMapBounds.left + column * kTileSize, kMapBounds.top + row * kTileSize};
        // The grid is larger than the picture, so the last tiles are cut: the fourth column is
        // 3574 - 3 * 1024 = 502 wide, the third row 2250 - 2 * 1024 = 202 high.
        const Rect tile = Rect::at(corner, {kTileSize, kTileSize}).intersected(kMapBounds);
        newAutoSizedImage(self<Group>(), fmt::format("{}map{}.jpg", kWorldMapFolder, index + 1), tile.size(),
                          tile.centre());
    }
}

bool MapView::pan(const Touch& touch) {
    if (touch.began()) {
        input().setFocus(self(), touch);
        pLastTouch = touch.position;
        pDragOffset = pLastTouch - position();
    }
    if (!touch.moved() || !touch.focused) return false;

    pLastTouch = touch.position;
    if (!pIsAnimating) setPosition(pLastTouch - pDragOffset);
    keepScreenCovered();
    return true;
}

// On a screen wider than the map, its right edge is the one that is kept.
void MapView::keepScreenCovered() {
    // The group's origin is the middle of the picture. At scale 0.5 half the width is 893.5, so on
    // a screen 1280 wide x stays between 386.5 and 893.5.
    const double halfWidth = totalMapWidth * xScale / 2, halfHeight = totalMapWHeight * xScale / 2;
    x = std::max(std::min(x, halfWidth), screen().content.width - halfWidth);
    y = std::max(std::min(y, halfHeight), screen().content.height - halfHeight);
}

void MapView::zoomTo(double scale, Point centre) {
    cancelTweens(self());
    pIsAnimating = true;
    const Point origin = screen().centre() - centre;
    animate({.x = origin.x, .y = origin.y, .scale = scale, .easing = easing::outCubic, .onComplete = [this] {
                 pDragOffset = pLastTouch - position();  // so that a drag that goes on does not jump
                 pIsAnimating = false;
             }});
}

}  // namespace frostfin
