/*
 * Turns attributes and child elements of a game's XML into points and colours.
 */
#include "core/booksystem/sceneitems/games/common/layout.h"

#include "core/booksystem/libs/globalfunctions.h"
#include "core/libs/tablehelper.h"

namespace frostfin {

Point pointOf(const XmlNode& element, const std::string& prefix) {
    // An empty prefix reads "x" and "y"; a prefix of "to" reads "tox" and "toy".
    return {element.requiredNumber(prefix + "x"), element.requiredNumber(prefix + "y")};
}

std::vector<Point> positionsOf(const XmlNode& element) {
    // Called only for its check: without it, an element that has no positions would give an empty
    // list.
    element.required("position");
    std::vector<Point> positions;
    for (const XmlNode& position : element.children("position")) positions.push_back(pointOf(position));
    return positions;
}

std::vector<Color> colorsOf(const XmlNode& element) {
    std::vector<Color> colors;
    for (const std::string& hex : explode(element.requiredAttribute("colors"), ",")) colors.push_back(hex2rgb(hex));
    return colors;
}

Color colorAt(const std::vector<Color>& colors, std::size_t index) {
    return index < colors.size() ? colors[index] : kBlack;
}

}  // namespace frostfin
