// Readers for what several kinds of item write alike in their elements.
#pragma once

#include "core/libs/xmlparser.h"
#include "engine/display/text.h"

namespace frostfin {

/// The text of the `file` child, or else the element's own.
std::string fileNameOf(const XmlNode& element);
/// From @blend; an unknown name is "normal".
BlendMode blendModeOf(const XmlNode& element);
/// The defaults, with whichever of @font, @fontsize, @align and @color the element has.
TextOptions textStyleOf(const XmlNode& element, TextOptions defaults);

}  // namespace frostfin
