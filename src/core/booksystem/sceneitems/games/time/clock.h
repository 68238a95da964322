// The clock: a voice says an hour and a label shows it; the child turns the hour hand round the face of the page's
// clock, and the check button judges where it points. The hand clicks at each hour it passes and settles on the
// nearest one when let go.
#pragma once

#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "core/booksystem/sceneitems/games/time/hours.h"
#include "core/booksystem/sceneitems/simpletext.h"

namespace frostfin::time {

class clock : public gameabstract {
public:
    clock() : gameabstract("time.clock") {}
    Ref<Group> build(const ItemSource& source) override;

    Point pivot() const { return pHoursHand->position(); }

    /// Turns about the pivot, which is its origin; at rotation 0 it points at 12.
    Ref<Group> pHoursHand;
    int pHour = 12;                // where the hand pointed when it was last let go
    std::optional<int> pLastHour;  // the sector that the hand was last turned into
    Ref<simpletext> pHourLabel;
    std::optional<Hour> pAsked;
    std::unique_ptr<HourCycle> pSolutions;

private:
    void nextIteration() override;
    void checkResult() override;
    void repeatAudio();

    bool onHandTouch(const Touch& touch);
    double fingerAngle(const Touch& touch) const;
    void settle();

    std::string pVoices;  // the folder of the hours' voices
    double pGrab = 0;     // the angle between the finger and the hand
    double pRotationAtLift = 0;
};

}  // namespace frostfin::time
