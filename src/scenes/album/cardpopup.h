// The album's card viewer: one card at full size, read aloud, with arrows that page through the player's cards.
#pragma once

#include <functional>
#include <string>

#include "core/libs/xmlparser.h"

namespace frostfin {

/// `changeBackground` is told the habitat of each card that comes into view.
void showCardViewer(const XmlNode& firstCard, std::function<void(const std::string& habitat)> changeBackground);

}  // namespace frostfin
