// An icon that speaks one recording, when it is built and at each tap, and shows whether it is speaking.
#pragma once

#include "core/booksystem/sceneitems/speakingitem.h"

namespace frostfin {

class speechbutton : public speakingitem {
public:
    speechbutton() { pType = "speechbutton"; }

    /// The recording lies in the language's folder under its @custompath, or else under "books/common/speech/".
    Ref<Group> build(const ItemSource& source) override;

    /// Interrupts any other voice.
    void play();

private:
    Handle pTimer;
};

}  // namespace frostfin
