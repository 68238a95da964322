// A picture's pixels. Textures are shared by path and freed with their last user.
// They reach the GPU when first drawn, so a run that never draws needs no GL context.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/render/decoding.h"
#include "engine/render/stencil.h"
#include "platform/files.h"

namespace frostfin {

class Texture {
public:
    using Source = std::function<Bitmap()>;
    /// A picture's encoded bytes, which need nothing else to be decoded.
    using Reader = std::function<std::string()>;

    Texture(Size size, Source source) : pSize(size), pSource(std::move(source)) {}
    /// A picture read from a file, named in the report if it turns out to be damaged.
    Texture(Size size, std::string file, Reader read);

    /// In pixels.
    Size size() const { return pSize; }
    /// Asks the source anew each time: a texture keeps no copy, but for the pixels that its stencil was just made from,
    /// or that were decoded ahead, which the next call takes. A mask's stencil is made as it is drawn, and it is
    /// uploaded in the same frame.
    Bitmap pixels();
    /// The same as `pixels().halved()`.
    Bitmap halvedPixels();
    /// For a picture read from a file: starts decoding it on another thread, for the next call of `pixels` or, if
    /// halved, of `halvedPixels`, unless that has begun. The bytes are read here. Returns whether that call would
    /// now return without waiting.
    bool decodeAhead(bool isHalved);
    /// The light pixels, which are those that the texture shows as a mask.
    const Stencil& stencil();
    /// The edge of the opaque pixels, from the top-left corner.
    const std::vector<Point>& outline(double coarseness);

private:
    Bitmap pixels(bool isHalved);

    Size pSize;
    Source pSource;
    std::string pFile;
    Reader pRead;
    std::unique_ptr<Decoding> pAhead;
    std::optional<Stencil> pStencil;
    std::optional<Bitmap> pDecoded;  // for the stencil, until it is uploaded
    std::map<double, std::vector<Point>> pOutlines;
};

/// Null, and reported, when the file is missing or corrupt.
/// Damage behind a sound header is reported when the pixels are first needed; they are then transparent.
std::shared_ptr<Texture> loadTexture(const std::string& file, Directory directory = Directory::resource);

}  // namespace frostfin
