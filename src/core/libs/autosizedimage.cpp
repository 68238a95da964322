/*
 * Makes the image and places it only if one was made, so callers must be ready for an empty
 * result.
 */
#include "core/libs/autosizedimage.h"

namespace frostfin {

Ref<Image> newAutoSizedImage(const Ref<Group>& parent, const std::string& file, std::optional<Size> size,
                             Point position, Directory directory) {
    const auto image = newImage(parent, file, size, directory);
    if (image) image->setPosition(position);
    return image;
}

}  // namespace frostfin
