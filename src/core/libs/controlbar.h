// The row of buttons that every game shares, along the top of the screen from its right-hand corner: back, then
// speech, then the playground. Book pages, the games that are whole scenes and the back button all stand here.
#pragma once

#include <optional>
#include <string_view>

#include "engine/base/geometry.h"

namespace frostfin {

enum class BarButton { back, speech, playground };

/// Its centre's distance from the right-hand edge that is always seen, and from the top.
Point barMargins(BarButton button);
/// Its centre, in content coordinates.
Point barPlace(BarButton button);
/// As the button stands on every page.
Size barButtonSize(BarButton button);
/// The bar's whole extent, in content coordinates: nothing else of a game belongs there.
Rect barBounds();

/// "back", "speech" or "playground", as pages name them in @controlbar.
std::optional<BarButton> barButtonNamed(std::string_view name);

}  // namespace frostfin
