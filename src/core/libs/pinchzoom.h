// Moves, scales and turns an object with the fingers that are on it.
// Along an axis on which the object is larger than the screen, its edges never come into view.
#pragma once

#include "core/libs/multitouch.h"

namespace frostfin {

struct PinchOptions {
    bool suppressRotation = false, suppressScaling = false, suppressTranslation = false;
    std::optional<double> minScale{}, maxScale{};
};

class PinchZoom {
public:
    explicit PinchZoom(PinchOptions options = {}) : pOptions(options) {}

    /// Applies the fingers' change since the last step. Another number of fingers, or none, starts afresh.
    void doPinchZoom(DisplayObject& object, const std::vector<TouchPoint>& points);

private:
    struct Change {
        double factor = 1, rotation = 0;
    };

    Change changeTo(const std::vector<TouchPoint>& points) const;
    void limitScale(DisplayObject& object) const;

    PinchOptions pOptions;
    std::vector<TouchPoint> pPrevious;
};

/// Tracks the object's fingers and pinch-zooms it with them. `trackGroup` is that of activeMultitouch.
void makePinchable(const Ref<DisplayObject>& object, const Ref<Group>& trackGroup = {}, PinchOptions options = {});

}  // namespace frostfin
