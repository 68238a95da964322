// The polar bear who rises from the bottom of the world map, and the voice that tells the map's story.
#pragma once

#include "engine/display/displayobject.h"

namespace frostfin {

class Narrator {
public:
    /// The bear starts out of view.
    explicit Narrator(const Ref<Group>& parent);

    void showBear();
    void hideBear();

    /// `then` follows this line and no other sound, and also a line that cannot be played or that something stops.
    /// A new line takes the place of the one before, whose `then` is dropped.
    void say(const std::string& line, Owner::Callback then);
    void stopWaiting() { pLine.cancelOwned(); }

private:
    double hiddenY() const { return pOriginalPos + pBear->height() * pBear->yScale; }

    Ref<Group> pBear;
    double pOriginalPos;
    Owner pLine;
};

}  // namespace frostfin
