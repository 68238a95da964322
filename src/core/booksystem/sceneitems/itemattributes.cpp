/*
 * Reads attributes and child elements into values for the item builders, with a fallback wherever
 * the element says nothing.
 */
#include "core/booksystem/sceneitems/itemattributes.h"

#include "core/booksystem/libs/globalfunctions.h"

namespace frostfin {

std::string fileNameOf(const XmlNode& element) {
    return element.child("file").value_or(element).text();
}

BlendMode blendModeOf(const XmlNode& element) {
    const auto name = element.attribute("blend");
    if (name == "add") return BlendMode::add;
    if (name == "multiply") return BlendMode::multiply;
    if (name == "screen") return BlendMode::screen;
    return BlendMode::normal;
}

TextOptions textStyleOf(const XmlNode& element, TextOptions defaults) {
    // Only four fields can be overridden; the text, width and others pass through as the caller
    // set them.
    TextOptions style = std::move(defaults);
    style.font = element.attribute("font").value_or(style.font);
    style.fontSize = element.number("fontsize").value_or(style.fontSize);
    if (const auto color = element.attribute("color")) style.color = hex2rgb(color);
    // The default holds only if @align is absent: a value other than "center" or "right" gives
    // left.
    if (const auto align = element.attribute("align"))
        style.align = align == "center" ? Align::center : align == "right" ? Align::right : Align::left;
    return style;
}

}  // namespace frostfin
