// The earlier bath: the same stages without coins or music, the panda dried by rubbing the dryer over it like the
// sponge, and then on to the dress-up, where the bath is won.
#pragma once

#include "specialgames/bathtime/bathtime.h"

namespace frostfin {

class bathtime_old : public bathtime {
public:
    static constexpr char kName[] = "specialgames.bathtime.bathtime_old";

    bathtime_old();
    /// Playing again starts the bath of today.
    void startGame(std::optional<int> level = {}) override;

private:
    void finish() override;
};

}  // namespace frostfin
