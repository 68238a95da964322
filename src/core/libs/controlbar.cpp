#include "core/libs/controlbar.h"

#include "core/globals.h"
#include "engine/display/screen.h"

namespace frostfin {
namespace {

struct Slot {
    std::string_view name;
    Point margins;
    Size size;
};

// The speech button's place is that of the whole-scene games, whose back button it stands beside; the playground
// button keeps the same gap on its other side.
constexpr Slot kSlots[] = {
    {"back", {55, 55}, {93, 93}},
    {"speech", {170, 60}, {98, 98}},
    {"playground", {285, 55}, {93, 93}},
};

constexpr const Slot& slotOf(BarButton button) {
    return kSlots[static_cast<int>(button)];
}

}  // namespace

Point barMargins(BarButton button) {
    return slotOf(button).margins;
}

Point barPlace(BarButton button) {
    const Point margins = barMargins(button);
    return {screen().content.width - gWideScreenCorrection - margins.x, margins.y};
}

Size barButtonSize(BarButton button) {
    return slotOf(button).size;
}

Rect barBounds() {
    Rect bounds = Rect::around(barPlace(BarButton::back), barButtonSize(BarButton::back));
    for (const BarButton button : {BarButton::speech, BarButton::playground})
        bounds = bounds.united(Rect::around(barPlace(button), barButtonSize(button)));
    return bounds;
}

std::optional<BarButton> barButtonNamed(std::string_view name) {
    for (int i = 0; i < static_cast<int>(std::size(kSlots)); ++i)
        if (kSlots[i].name == name) return static_cast<BarButton>(i);
    return {};
}

}  // namespace frostfin
