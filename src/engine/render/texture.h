// A picture's pixels. Textures are shared by path and freed with their last user.
// They reach the GPU when first drawn, so a run that never draws needs no GL context.
#pragma once

#include <memory>
#include <string>

#include "engine/base/geometry.h"
#include "platform/files.h"

namespace frostfin {

class Texture {
public:
    /// In pixels.
    Size size() const;
};

/// Null, and reported, when the file is missing or corrupt.
std::shared_ptr<Texture> loadTexture(const std::string& file, Directory directory = Directory::resource);

}  // namespace frostfin
