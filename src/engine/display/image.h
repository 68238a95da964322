// Pictures: single images, and captures of what is on screen.
#pragma once

#include <array>

#include "engine/display/displayobject.h"
#include "engine/render/filter.h"

namespace frostfin {

class Image : public DisplayObject {
public:
    Image(std::shared_ptr<Texture> texture, Size imageSize, std::string file = {});

    Size size;
    Color tint = kWhite;
    Filter filter;
    /// Distortion: offsets of the top-left, bottom-left, bottom-right and top-right corners.
    std::array<Point, 4> corners{};
    /// The part of the texture that is shown, from 0 to 1 across it, stretched over `size`.
    Rect uv{0, 0, 1, 1};

    /// Shared by every picture made from it, so that one capture can be shown in many places.
    const std::shared_ptr<Texture>& texture() const { return pTexture; }
    /// The file it was made from; empty for a capture.
    const std::string& file() const { return pFile; }
    /// The edge of the opaque pixels of the whole texture in local coordinates, within about `coarseness` pixels.
    std::vector<Point> outline(double coarseness = 2) const;
    /// Writes the pixels as PNG or JPEG, by the name's ending.
    bool save(const std::string& file, Directory directory = Directory::documents) const;

    std::optional<Rect> localBounds() const override;
    void draw(Painter& painter) const override;

private:
    void release() override { pTexture.reset(); }
    void collectOwnTextures(std::vector<std::shared_ptr<Texture>>& textures) const override {
        if (pTexture) textures.push_back(pTexture);
    }

    std::shared_ptr<Texture> pTexture;
    std::string pFile;
};

/// The pixel size in a PNG's or JPEG's header.
std::optional<Size> readImageSize(const std::string& file, Directory directory = Directory::resource);

/// Empty, and reported, when the file cannot be read. Without a size the picture gets a unit a pixel.
Ref<Image> newImage(const Ref<Group>& parent, const std::string& file, std::optional<Size> size = {},
                    Directory directory = Directory::resource);

/// What is drawn in a region of the content area now, as an image on the stage whose size is in screen pixels.
Ref<Image> captureRegion(const Rect& region);
/// The object alone on a transparent ground, also when it lies off screen. `region` is in its local coordinates
/// and defaults to its bounds; the image has as many pixels as that region would cover on screen at scale 1.
Ref<Image> captureObject(const Ref<DisplayObject>& object, std::optional<Rect> region = {});

}  // namespace frostfin
