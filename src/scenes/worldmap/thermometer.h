// How warm the world is, told by a thermometer that shows for a moment and by the map's red tint.
// A level is the number of continents that are still polluted, 0 to 6.
#pragma once

#include "engine/display/displayobject.h"

namespace frostfin {

class Thermometer {
public:
    Thermometer(const Ref<Group>& parent, Ref<DisplayObject> tint);

    /// Without `from`, bar and tint move from where they stand. Without `animate` only the tint changes.
    void setTermometer(std::optional<int> from, int to, bool animate = true);

    const Ref<Group> pGroup, pBar;

private:
    void showReading(std::optional<int> from, int to);

    Ref<DisplayObject> pTint;
};

}  // namespace frostfin
