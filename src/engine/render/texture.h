// A picture's pixels. Textures are shared by path and freed with their last user.
// They reach the GPU when first drawn, so a run that never draws needs no GL context.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/render/stencil.h"
#include "platform/files.h"

namespace frostfin {

class Texture {
public:
    using Source = std::function<Bitmap()>;

    Texture(Size size, Source source) : pSize(size), pSource(std::move(source)) {}

    /// In pixels.
    Size size() const { return pSize; }
    /// Asks the source anew each time: a texture keeps no copy, but for the pixels that its stencil was just made from,
    /// which the next call takes. A mask's stencil is made as it is drawn, and it is uploaded in the same frame.
    Bitmap pixels();
    /// The light pixels, which are those that the texture shows as a mask.
    const Stencil& stencil();
    /// The edge of the opaque pixels, from the top-left corner.
    const std::vector<Point>& outline(double coarseness);

private:
    Size pSize;
    Source pSource;
    std::optional<Stencil> pStencil;
    std::optional<Bitmap> pDecoded;  // for the stencil, until it is uploaded
    std::map<double, std::vector<Point>> pOutlines;
};

/// Null, and reported, when the file is missing or corrupt.
/// Damage behind a sound header is reported when the pixels are first needed; they are then transparent.
std::shared_ptr<Texture> loadTexture(const std::string& file, Directory directory = Directory::resource);

}  // namespace frostfin
