// Pixels in main memory, and their way from and to PNG and JPEG.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/geometry.h"

namespace frostfin {

/// The colour is premultiplied by the alpha.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Pixel&) const = default;
};

struct Bitmap {
    /// Nothing larger is decoded or made, whatever a file's header claims.
    static constexpr int kLargestSide = 8192;

    Bitmap(int columns, int rows) : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows) {}

    Pixel& at(int x, int y) { return pixels[y * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[y * width + x]; }
    bool isOpaque() const;
    /// Round every pixel that has any of the component.
    Rect extentOf(std::uint8_t Pixel::*component) const;
    /// Sides are rounded down, as those of mipmaps are, but never to nothing.
    Bitmap halved() const;
    /// Five bits of red, six of green and five of blue, row by row. The rounding is dithered, so that gradients
    /// keep their average colour in every few pixels instead of falling into bands.
    std::vector<std::uint16_t> toRgb565() const;
    /// The same, written over the first half of the pixels' own storage, which then holds no picture: for one that
    /// is uploaded and let go, without a second copy beside it.
    const std::byte* packRgb565InPlace();

    int width, height;
    std::vector<Pixel> pixels;  // row by row from the top
};

enum class ImageFormat { png, jpeg };

/// Reads no more than the header. Absent unless it is that of a PNG or JPEG of a usable size.
std::optional<Size> peekImageSize(std::istream& file);
std::optional<Bitmap> decodeImage(const std::string& bytes);
/// Whether the bytes are those of a whole PNG or JPEG of a usable size: its header, and the mark that ends it. They are
/// not decoded, so damage between the two shows only once the picture is drawn.
bool isWholePicture(const std::string& bytes);
/// For a thread other than the main one that has decoded pictures, as it ends: the image library keeps a little
/// memory for each thread that it runs on.
void endDecodingOnThisThread();
std::optional<std::string> encodeImage(Bitmap bitmap, ImageFormat format);

}  // namespace frostfin
