// Images whose size may be left to the file, made and placed in one call.
#pragma once

#include "engine/display/image.h"

namespace frostfin {

/// Empty, and reported, when the file cannot be read.
Ref<Image> newAutoSizedImage(const Ref<Group>& parent, const std::string& file, std::optional<Size> size = {},
                             Point position = {}, Directory directory = Directory::resource);

}  // namespace frostfin
