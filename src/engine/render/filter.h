// A change of colour that a picture is drawn through.
#pragma once

namespace frostfin {

struct Filter {
    enum class Kind { none, brightness, saturation };
    Kind kind = Kind::none;
    double intensity = 0;  // brightness: added to each component, -1..1; saturation: 0 is grey, 1 unchanged

    bool operator==(const Filter&) const = default;
};

}  // namespace frostfin
