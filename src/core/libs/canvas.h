// The design canvas on which every screen is laid out, and placing by margins from the edges that are really seen.
// The canvas is centred on the content area, so how much of it shows depends on the screen's shape.
#pragma once

#include "core/globals.h"
#include "core/libs/xmlparser.h"
#include "engine/display/displayobject.h"
#include "engine/display/screen.h"

namespace frostfin {

inline constexpr Size kCanvas{1332, 960};
inline constexpr Point kCanvasCentre{kCanvas.width / 2, kCanvas.height / 2};

/// The canvas's top-left corner in content coordinates: where a layer's group stands.
Point canvasOrigin();
/// The part of the canvas that is seen, between the side bars, in canvas coordinates. It never reaches beyond the
/// canvas, into the bands that a near-square screen leaves above and below it.
Rect visibleCanvas();

// Each sets one coordinate of an object that lies in a group placed like a layer.
void fromDeviceTop(const Ref<DisplayObject>& object, double margin);
void fromDeviceBottom(const Ref<DisplayObject>& object, double margin);
void fromDeviceLeft(const Ref<DisplayObject>& object, double margin);
void fromDeviceRight(const Ref<DisplayObject>& object, double margin);

/// Applies the element's @fromdevice… margins; right wins over left, and bottom over top. A @controlbar, which names
/// a button of the shared bar, wins over them all.
void applyDeviceMargins(const Ref<DisplayObject>& object, const XmlNode& element);

}  // namespace frostfin
