// A drag in which the piece swells a little while it is held and springs back when it is let go.
// A MagicMoveObject also tilts about the point at which it was grabbed.
#pragma once

#include "core/booksystem/sceneitems/games/common/drag.h"

namespace frostfin {

/// Where a tilting piece pivots once it has been let go.
enum class Pivot { staysAtGrab, backToCentre };

/// For a piece at scale 1. The rules' onDrop and onAbort are called once it has begun to shrink.
Ref<Drag> makeLiftable(const Ref<DisplayObject>& piece, DragRules rules, Pivot pivot = Pivot::staysAtGrab);

}  // namespace frostfin
