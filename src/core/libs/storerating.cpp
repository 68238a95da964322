#include "core/libs/storerating.h"

#include "core/globals.h"
#include "engine/engine.h"

namespace frostfin {

// Only one store knows the app by a number; the others go by its bundle id.
void showStoreRating() {
    engine().platform().services.showRating(gIOSAppId ? std::to_string(*gIOSAppId) : gAppBundleId);
}

}  // namespace frostfin
