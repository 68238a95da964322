// Arithmetic as a child does it: from the text on the screen, not from what the game knows.
#pragma once

#include <sstream>
#include <string>

namespace frostfin {

/// The start of a text such as "7", "3+4" or "7 - 3 = 4".
struct Sum {
    explicit Sum(const std::string& text) { std::istringstream(text) >> a >> sign >> b; }
    int value() const { return sign == '-' ? a - b : a + b; }

    int a = 0, b = 0;
    char sign = '+';
};

}  // namespace frostfin
