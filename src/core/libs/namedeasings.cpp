/*
 * Looks the name up in a fixed table that is built on the first call and kept from then on.
 */
#include "core/libs/namedeasings.h"

#include <map>

namespace frostfin {

Easing easingNamed(std::string_view name) {
    using namespace easing;
    static const std::map<std::string_view, Easing> curves{
        {"easeIn", inCubic},
        {"easeOut", outCubic},
        {"easeInOut", inOutCubic},
        {"easeOutIn", outInCubic},
        {"easeInBack", inBack},
        {"easeOutBack", outBack},
        {"easeInOutBack", inOutBack},
        {"easeOutInBack", outInBack},
        {"easeInElastic", inElastic},
        {"easeOutElastic", outElastic},
        {"easeInOutElastic", inOutElastic},
        {"easeOutInElastic", outInElastic},
        {"easeInBounce", inBounce},
        {"easeOutBounce", outBounce},
        {"easeInOutBounce", inOutBounce},
        {"easeOutInBounce", outInBounce},
    };
    // The match is exact, case included: "easeInBack" gives inBack, while "easeinback" or an empty
    // name ends up linear without any message. The plain names stand for the cubic curves.
    const auto found = curves.find(name);
    return found == curves.end() ? linear : found->second;
}

}  // namespace frostfin
