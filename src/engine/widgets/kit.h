// The colours that all of the app's buttons and panels share, for the widgets that the engine draws itself.
#pragma once

#include "engine/base/geometry.h"

namespace frostfin::kit {

constexpr Color rgb(unsigned hex) {
    return {(hex >> 16) / 255.0, (hex >> 8 & 0xff) / 255.0, (hex & 0xff) / 255.0};
}

inline constexpr Color kGreen = rgb(0x63c74d), kOrange = rgb(0xff8a3d), kBlue = rgb(0x38b0ec), kViolet = rgb(0xa678e8);
inline constexpr Color kCream = rgb(0xfff8e7), kWood = rgb(0xc7813a), kInk = rgb(0x3b3355);

}  // namespace frostfin::kit
