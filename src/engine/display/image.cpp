/*
 * Gives a texture an extent centred on the local origin, and draws, outlines or saves it from
 * there. After removal the texture is gone, so outline returns no points and save returns false.
 */
#include "engine/display/image.h"

#include <fstream>

#include "engine/data/utf8.h"
#include "engine/engine.h"
#include "engine/render/painter.h"
#include "engine/render/polygon.h"
#include "engine/render/texture.h"

namespace frostfin {

Image::Image(std::shared_ptr<Texture> texture, Size imageSize, std::string file)
    : size(imageSize), pTexture(std::move(texture)), pFile(std::move(file)) {}

std::vector<Point> Image::outline(double coarseness) const {
    if (!pTexture) return {};
    const Size pixels = pTexture->size();
    std::vector<Point> edge = pTexture->outline(coarseness);
    // Goes from pixels to a share of the texture, then of the uv part, then to centred units:
    // pixel 25 of 100 with uv 0 to 0.5 and width 200 gives (0.25 / 0.5 - 0.5) * 200 = 0.
    for (Point& point : edge)
        point = {((point.x / pixels.width - uv.left) / uv.width() - 0.5) * size.width,
                 ((point.y / pixels.height - uv.top) / uv.height() - 0.5) * size.height};
    return edge;
}

bool Image::save(const std::string& file, Directory directory) const {
    if (!pTexture) return false;
    const std::string name = utf8::lower(file);
    const bool isJpeg = name.ends_with(".jpg") || name.ends_with(".jpeg");
    const auto bytes = encodeImage(pTexture->pixels(), isJpeg ? ImageFormat::jpeg : ImageFormat::png);
    return bytes && files().write(file, *bytes, directory);
}

// Ignores the corner offsets, so distortion changes neither hits nor the anchor.
std::optional<Rect> Image::localBounds() const {
    return Rect::around({}, size);
}

void Image::draw(Painter& painter) const {
    auto quad = polygon::cornersOf(Rect::around({}, size));
    // Relies on cornersOf listing the corners in the same order as `corners`.
    for (std::size_t i = 0; i < quad.size(); ++i) quad[i] = quad[i] + corners[i];
    painter.picture(pTexture, {.corners = quad, .uv = uv, .tint = tint, .filter = filter});
}

std::optional<Size> readImageSize(const std::string& file, Directory directory) {
    const auto path = files().pathFor(file, directory);
    if (!path) return {};
    std::ifstream header(*path, std::ios::binary);
    return peekImageSize(header);
}

Ref<Image> newImage(const Ref<Group>& parent, const std::string& file, std::optional<Size> size, Directory directory) {
    const auto texture = loadTexture(file, directory);
    if (!texture) return {};
    return make<Image>(parent, texture, size.value_or(texture->size()), file);
}

}  // namespace frostfin
