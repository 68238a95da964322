// Readers for the places and colours that games list in their elements. Bad content throws an XmlError.
#pragma once

#include "core/libs/xmlparser.h"
#include "engine/display/image.h"

namespace frostfin {

/// The attributes prefix + "x" and prefix + "y".
Point pointOf(const XmlNode& element, const std::string& prefix = {});
/// Those of its `position` children, of which there must be one at least.
std::vector<Point> positionsOf(const XmlNode& element);

/// The comma-separated @colors.
std::vector<Color> colorsOf(const XmlNode& element);
/// Black beyond the end of the list.
Color colorAt(const std::vector<Color>& colors, std::size_t index);

}  // namespace frostfin
