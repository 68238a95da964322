// A pie clock that fills as time runs out. It gives no signal when it is full: the game times its own end.
#pragma once

#include "core/libs/instructions/hint.h"
#include "engine/display/shapes.h"

namespace frostfin::instructions {

class countdown : public Hint {
public:
    void init();

    void start(Millis time);
    void reset();

private:
    void showSector(double degrees);

    Ref<Group> pDial;
    Handle pTicking;
};

}  // namespace frostfin::instructions
