// Opens the platform's popup for rating the app in its store.
#pragma once

namespace frostfin {

void showStoreRating();

}  // namespace frostfin
