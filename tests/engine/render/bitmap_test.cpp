#include "engine/render/bitmap.h"

#include <gtest/gtest.h>

#include <cstring>

namespace frostfin {
namespace {

// Packed over its own pixels, a picture must come out as its packed copy does, every row of an odd width included:
// a pixel overwritten before it was read would show as a wrong colour further along.
TEST(Bitmap, PackedInPlaceEqualsThePackedCopy) {
    for (const auto& [width, height] : {std::pair{1, 1}, {3, 5}, {601, 7}, {4, 4}}) {
        Bitmap bitmap(width, height);
        for (std::size_t i = 0; i < bitmap.pixels.size(); ++i)
            bitmap.pixels[i] = {static_cast<std::uint8_t>(i * 37), static_cast<std::uint8_t>(i * 11 + 5),
                                static_cast<std::uint8_t>(255 - i * 3), 255};
        const std::vector<std::uint16_t> copy = bitmap.toRgb565();
        std::vector<std::uint16_t> inPlace(copy.size());
        std::memcpy(inPlace.data(), bitmap.packRgb565InPlace(), inPlace.size() * 2);
        EXPECT_EQ(inPlace, copy) << width << " x " << height;
    }
}

}  // namespace
}  // namespace frostfin
