// The overlay that ends every game: play it again, or go back to the world map.
#pragma once

#include "core/gameitem.h"

namespace frostfin {

/// Takes the place of the overlay that is shown.
void showPlayAgainPopup(GameLink game);

}  // namespace frostfin
