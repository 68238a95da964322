// The overlay that takes a photo, or picks one from the device's library, and stores it in the temporary directory.
#pragma once

#include <functional>
#include <string>

namespace frostfin {

/// `callback` runs once the photo is stored. The overlay stays until it is closed or another takes its place.
void showCameraPopup(std::string imagename, std::function<void()> callback);

}  // namespace frostfin
