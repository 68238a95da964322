// A letter, word or number that a game writes in one of the text styles of its item.
#pragma once

#include "core/booksystem/sceneitems/simpletext.h"

namespace frostfin {

/// Centred on the point, wherever the style itself would stand. Without a colour it keeps that of the style.
Ref<simpletext> newLabel(const Ref<Group>& parent, const XmlNode& style, const std::string& text, Point centre = {},
                         std::optional<Color> color = {});

}  // namespace frostfin
