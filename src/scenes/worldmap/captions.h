// Where the captions of a continent's games stand once its icons have spread: each at the one size, clear of the
// other captions, of every icon and of the screen's edge.
#pragma once

#include "scenes/worldmap/icons.h"

namespace frostfin {

/// Places the caption of each game that has a place of its own.
void arrangeCaptions(const ContinentPlan& plan, const std::vector<Ref<GameIcon>>& games);

}  // namespace frostfin
