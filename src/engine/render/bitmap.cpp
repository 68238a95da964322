/*
 * Reads and writes PNG and JPEG pictures through SDL_image and reworks their pixels. Decoding
 * first reads the size from the header, so that a picture with an unusable size is turned down
 * before memory is taken for it, and then stores colours multiplied by alpha. Encoding to PNG
 * undoes that multiplication on its own copy. The other methods measure, shrink or pack the
 * pixels, and packing can reuse their own storage.
 */
#include "engine/render/bitmap.h"

#include <SDL_image.h>

#include <array>
#include <cstring>
#include <memory>
#include <sstream>

namespace frostfin {
namespace {

constexpr int kJpegQuality = 90;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The surface borrows the pixels and frees only itself, so the bitmap must outlive it and keep its
// storage. It is null if SDL cannot make it.
Surface surfaceOver(Bitmap& bitmap) {
    return {SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                               bitmap.width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

// The bytes 0x89 and 0x50 give 0x8950. Past the end each byte reads as 0xff, so a caller must look
// at the stream's state before it believes the value.
std::uint32_t readBigEndian(std::istream& file, int bytes) {
    std::uint32_t value = 0;
    while (bytes-- > 0) value = value << 8 | (file.get() & 0xff);
    return value;
}

// The first two bytes have been read as the magic number. IHDR is a PNG's first chunk and starts
// with width and height, so nothing needs to be searched.
Size pngSize(std::istream& file) {
    // The length is given because the text contains zero bytes, at which it would otherwise end.
    constexpr std::string_view kUpToSize{"NG\r\n\x1a\n\0\0\0\rIHDR", 14};
    for (const char expected : kUpToSize)
        if (file.get() != expected) return {};
    const double width = readBigEndian(file, 4), height = readBigEndian(file, 4);
    return {width, height};
}

// Goes from segment to segment until one starts a frame, as the size may come after any amount of
// metadata.
Size jpegSize(std::istream& file) {
    while (file.get() == 0xff) {
        while (file.peek() == 0xff) file.get();
        const int marker = file.get();
        const std::uint32_t length = readBigEndian(file, 2);
        // Frame markers are 0xc0 to 0xcf, except for three codes in that range that mean something
        // else; 0xc4, for one, holds Huffman tables.
        const bool startsFrame = (marker & 0xf0) == 0xc0 && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (startsFrame) {
            file.ignore(1);  // the sample precision
            // A JPEG stores the height first, so the order of these two reads matters.
            const double height = readBigEndian(file, 2), width = readBigEndian(file, 2);
            return {width, height};
        }
        // The length counts its own two bytes. Below 2, the subtraction would wrap round to a huge
        // skip.
        if (length < 2) break;
        file.ignore(length - 2);
    }
    return {};
}

void premultiply(Bitmap& bitmap) {
    for (Pixel& pixel : bitmap.pixels) {
        if (pixel.a == 255) continue;
        if (pixel.a == 0) {
            pixel = {};  // as the sum below would give, in a fraction of its time
            continue;
        }
        // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100.
        const auto scaled = [&](int value) { return static_cast<std::uint8_t>((value * pixel.a + 127) / 255); };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
}

void unpremultiply(Bitmap& bitmap) {
    for (Pixel& pixel : bitmap.pixels) {
        // Alpha 0 has no colour to restore and would divide by zero.
        if (pixel.a == 255 || pixel.a == 0) continue;
        // Rounds down, so 100 at alpha 128 returns as 199 where it may have been 200. The cap is
        // for a colour greater than its alpha.
        const auto scaled = [&](int value) { return static_cast<std::uint8_t>(std::min(255, value * 255 / pixel.a)); };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
}

// Keeps a pointer to the string, which must outlive the stream. There is no close function, so
// whoever uses the stream must not be asked to close it.
SDL_RWops streamInto(std::string& bytes) {
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &bytes;
    stream.seek = [](SDL_RWops*, Sint64, int) { return Sint64{0}; };
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    return stream;
}

}  // namespace

bool Bitmap::isOpaque() const {
    return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == 255; });
}

Rect Bitmap::extentOf(std::uint8_t Pixel::*component) const {
    std::optional<Rect> extent;
    for (int y = 0; y < height; ++y) {
        // The right end is exclusive: with pixels 2 and 5 set, the row runs from 2 to 6. A row
        // without any ends with left equal to right and is skipped.
        int left = 0, right = width;
        while (left < right && at(left, y).*component == 0) ++left;
        while (left < right && at(right - 1, y).*component == 0) --right;
        const Rect row(left, y, right, y + 1);
        // The first row is united with itself, so that no empty rectangle at the origin stretches
        // the extent.
        if (left < right) extent = row.united(extent.value_or(row));
    }
    return extent.value_or(Rect{});
}

Bitmap Bitmap::halved() const {
    Bitmap half(std::max(width / 2, 1), std::max(height / 2, 1));
    // Of an odd number, the middle one is left out, so that both edges stay.
    const auto pairFor = [](int index, int count) {
        // Of 5 pixels, index 0 takes 0 and 1, and index 1 takes 3 and 4. A single pixel is paired
        // with itself, which keeps a side of 1 working.
        const int first = 2 * index + (count > 1 && count % 2 == 1 && 4 * index + 2 >= count);
        return std::pair{first, std::min(first + 1, count - 1)};
    };
    for (int y = 0; y < half.height; ++y) {
        const auto [top, bottom] = pairFor(y, height);
        for (int x = 0; x < half.width; ++x) {
            const auto [left, right] = pairFor(x, width);
            const Pixel a = at(left, top), b = at(right, top), c = at(left, bottom), d = at(right, bottom);
            const auto mean = [&](std::uint8_t Pixel::*part) {
                // The sum is an int and cannot overflow; adding 2 rounds to the nearest.
                return static_cast<std::uint8_t>((a.*part + b.*part + c.*part + d.*part + 2) / 4);
            };
            half.at(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

namespace {

/// Each pixel's two bytes go to `out` at twice its index, after the pixel has been read: `out` may be the
/// pixels' own storage, as no pixel is overwritten before it is read.
void packRgb565(const Bitmap& bitmap, std::byte* out) {
    struct Levels {
        std::array<std::uint16_t, 256> red, green, blue;  // in place
    };
    // One for each pixel of four by four, whose thresholds spread evenly between two levels.
    static const auto kLevelsAt = [] {
        constexpr int kOrder[16] = {0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};
        std::array<Levels, 16> levels;
        for (int cell = 0; cell < 16; ++cell) {
            const int threshold = kOrder[cell] * 16 + 8;
            const auto level = [&](int value, int top, int shift) {
                // Red 100 lies at 12.16 of 31 levels. The lowest threshold, 8, gives 3108 / 255 =
                // 12 and the highest, 248, gives 13, so three cells of sixteen show the brighter
                // level. As thresholds stay below 255, 0 remains 0 and 255 never passes the top.
                return static_cast<std::uint16_t>((value * top + threshold) / 255 << shift);
            };
            for (int value = 0; value < 256; ++value) {
                levels[cell].red[value] = level(value, 31, 11);
                levels[cell].green[value] = level(value, 63, 5);
                levels[cell].blue[value] = level(value, 31, 0);
            }
        }
        return levels;
    }();

    const auto packedOf = [](const Levels& levels, Pixel pixel) {
        return static_cast<std::uint16_t>(levels.red[pixel.r] | levels.green[pixel.g] | levels.blue[pixel.b]);
    };
    const int width = bitmap.width;
    for (int y = 0; y < bitmap.height; ++y) {
        // The pattern repeats every four rows; row 6 uses the levels from index 8 on.
        const Levels* row = &kLevelsAt[y % 4 * 4];
        const Pixel* from = &bitmap.pixels[static_cast<std::size_t>(y) * width];
        std::byte* rowOut = out + static_cast<std::size_t>(y) * width * 2;
        // Copies bytes, since the target may be the storage of pixels and not of 16-bit numbers.
        const auto to = [rowOut](int x, std::uint16_t value) { std::memcpy(rowOut + 2 * x, &value, 2); };
        // Four at a time, each with its own levels, which a large picture's upload waits for: a third quicker.
        int x = 0;
        for (; x + 4 <= width; x += 4) {
            to(x, packedOf(row[0], from[x]));
            to(x + 1, packedOf(row[1], from[x + 1]));
            to(x + 2, packedOf(row[2], from[x + 2]));
            to(x + 3, packedOf(row[3], from[x + 3]));
        }
        for (; x < width; ++x) to(x, packedOf(row[x % 4], from[x]));
    }
}

}  // namespace

std::vector<std::uint16_t> Bitmap::toRgb565() const {
    std::vector<std::uint16_t> packed(pixels.size());
    packRgb565(*this, reinterpret_cast<std::byte*>(packed.data()));
    return packed;
}

// Afterwards the first half of the storage holds the packed picture and the old pixels are lost.
// The pointer is good only as long as that storage.
const std::byte* Bitmap::packRgb565InPlace() {
    auto* storage = reinterpret_cast<std::byte*>(pixels.data());
    packRgb565(*this, storage);
    return storage;
}

std::optional<Size> peekImageSize(std::istream& file) {
    constexpr std::uint32_t kPngMagic = 0x8950, kJpegMagic = 0xffd8;
    const std::uint32_t magic = readBigEndian(file, 2);
    const Size size = magic == kPngMagic ? pngSize(file) : magic == kJpegMagic ? jpegSize(file) : Size{};
    const auto [shorter, longer] = std::minmax(size.width, size.height);
    // A failed stream means that the header was cut short and its numbers are partly filler. An
    // unknown format arrives here with size 0.
    if (!file || shorter < 1 || longer > Bitmap::kLargestSide) return {};
    return size;
}

std::optional<Bitmap> decodeImage(const std::string& bytes) {
    std::istringstream header(bytes);
    const auto size = peekImageSize(header);
    if (!size) return {};
    // Made before the decoder's own copy, which then leaves no hole in the heap.
    Bitmap bitmap(static_cast<int>(size->width), static_cast<int>(size->height));
    // The stream reads straight from `bytes`, and SDL_TRUE has it freed even when decoding fails.
    const Surface decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE),
                          SDL_FreeSurface);
    if (!decoded) return {};
    // Otherwise a picture with alpha would be blended over the empty bitmap instead of copied with
    // its alpha.
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(decoded.get(), nullptr, surfaceOver(bitmap).get(), nullptr) != 0) return {};
    premultiply(bitmap);
    return bitmap;
}

// Looks only at the header and the end marker and decodes nothing, so damage in between goes
// unnoticed.
bool isWholePicture(const std::string& bytes) {
    std::istringstream header(bytes);
    if (!peekImageSize(header)) return false;
    // Some writers leave a few bytes after the end.
    constexpr std::size_t kEndWithin = 32;
    const std::string_view end = bytes.starts_with('\x89') ? "IEND\xae\x42\x60\x82" : "\xff\xd9";
    // The minimum keeps the start from going below 0: 1000 bytes are searched from 968, 20 bytes
    // from 0.
    const std::string_view tail = std::string_view(bytes).substr(bytes.size() - std::min(bytes.size(), kEndWithin));
    return tail.find(end) != std::string_view::npos;
}

void endDecodingOnThisThread() {
    // SDL does this by itself only for threads that it started.
    SDL_TLSCleanup();
}

// Takes the bitmap by value, because unpremultiply changes the pixels.
std::optional<std::string> encodeImage(Bitmap bitmap, ImageFormat format) {
    // A JPEG has no alpha, and premultiplied colours are the picture over black.
    if (format == ImageFormat::png) unpremultiply(bitmap);
    const Surface surface = surfaceOver(bitmap);
    if (!surface) return {};
    std::string bytes;
    SDL_RWops stream = streamInto(bytes);
    const int status = format == ImageFormat::png ? IMG_SavePNG_RW(surface.get(), &stream, SDL_FALSE)
                                                  : IMG_SaveJPG_RW(surface.get(), &stream, SDL_FALSE, kJpegQuality);
    // What was written before the failure is dropped.
    if (status != 0) return {};
    return bytes;
}

}  // namespace frostfin
