/*
 * Turns margins from the visible edges into canvas coordinates. The helpers all measure from
 * visibleCanvas, so they take account of the side bars and the screen's shape when called; an
 * object placed earlier does not move by itself if these change.
 */
#include "core/libs/canvas.h"

#include "core/libs/controlbar.h"
#include "engine/base/log.h"

namespace frostfin {

Point canvasOrigin() {
    // With the content centre at (600, 450) the origin is (-66, -30): the canvas overhangs on the
    // left and at the top.
    return screen().centre() - kCanvasCentre;
}

// On a screen squarer than the canvas the content area reaches above and below it, where there is no scenery.
Rect visibleCanvas() {
    // Content of 1332 by 1000 would span -20 to 980 in height and is cut to 0 to 960; side bars of
    // 50 leave 50 to 1282 in width.
    return Rect::around(kCanvasCentre, screen().content)
        .inset(gWideScreenCorrection, 0)
        .intersected(Rect::at({}, kCanvas));
}

void fromDeviceTop(const Ref<DisplayObject>& object, double margin) {
    object->y = visibleCanvas().top + margin;
}

void fromDeviceBottom(const Ref<DisplayObject>& object, double margin) {
    object->y = visibleCanvas().bottom - margin;
}

void fromDeviceLeft(const Ref<DisplayObject>& object, double margin) {
    object->x = visibleCanvas().left + margin;
}

void fromDeviceRight(const Ref<DisplayObject>& object, double margin) {
    object->x = visibleCanvas().right - margin;
}

void applyDeviceMargins(const Ref<DisplayObject>& object, const XmlNode& element) {
    // Each helper overwrites its coordinate, so the order of these lines decides which margin
    // wins.
    if (const auto margin = element.number("fromdeviceleft")) fromDeviceLeft(object, *margin);
    if (const auto margin = element.number("fromdeviceright")) fromDeviceRight(object, *margin);
    if (const auto margin = element.number("fromdevicetop")) fromDeviceTop(object, *margin);
    if (const auto margin = element.number("fromdevicebottom")) fromDeviceBottom(object, *margin);
    if (const auto name = element.attribute("controlbar")) {
        const auto button = barButtonNamed(*name);
        // An unknown name is reported, and the margins applied above stay in force.
        if (!button) return reportFault(Fault::Kind::badContent, fmt::format("The control bar has no \"{}\"", *name));
        fromDeviceRight(object, barMargins(*button).x);
        fromDeviceTop(object, barMargins(*button).y);
    }
}

}  // namespace frostfin
