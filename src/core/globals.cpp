/*
 * Keeps one type-keyed slot for each object made through appState, and resets the slots and the
 * global values together.
 */
#include "core/globals.h"

#include <map>

namespace frostfin {
namespace {

std::map<std::type_index, std::shared_ptr<void>> gAppStates;

template <class... Values>
void reset(Values&... values) {
    ((values = Values{}), ...);
}

}  // namespace

std::shared_ptr<void>& appStateSlot(std::type_index type) {
    return gAppStates[type];
}

void resetGlobals() {
    // The map is swapped out before its objects die, so a destructor that looks up a slot meets no
    // half-cleared map, and the service pointers are not yet reset.
    std::exchange(gAppStates, {}).clear();
    reset(gConfig, gAdsManager, _, gSoundManager, gUsersManager, gProgressManager, gBackButton, gWallet, gBookManager);
    reset(gWideScreenCorrection, gSoundHandlers, gMarketingURL, gAppLink, gDeveloperLink, gIOSAppId);
    reset(gSoundInstructions, gCompletedContinents, gLastZoomMapIcon);
}

}  // namespace frostfin
