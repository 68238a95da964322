/*
 * Builds a text with its effects from the item's element and lets callers change its words and
 * colour later. Both build and rebuild go through createText, which reads the element afresh, so
 * words or colours set in between are lost on a rebuild.
 */
#include "core/booksystem/sceneitems/simpletext.h"

#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/libs/localize.h"
#include "core/booksystem/sceneitems/itemattributes.h"

namespace frostfin {
namespace {

const ItemRegistration<simpletext> registration("simpletext");

constexpr double kShadowAlpha = 0.3;

std::optional<TextShadow> shadowOf(const XmlNode& element, Color textColor) {
    if (!element.flag("shadow")) return {};
    const auto color = element.attribute("shadowcolor");
    // Without @shadowcolor the shadow takes the text's colour; either way its alpha becomes 0.3.
    return TextShadow{.color = (color ? hex2rgb(color) : textColor).withAlpha(kShadowAlpha),
                      .angle = element.number("shadowangle").value_or(45),
                      .distance = element.number("shadowdistance").value_or(5)};
}

}  // namespace

Ref<Group> simpletext::build(const ItemSource& source) {
    baseClassBuild(source);
    createText();
    return pDisplayGroup;
}

void simpletext::rebuild() {
    // Only the text is discarded. The group stays, and with it its position and its place among
    // its siblings.
    discard(pTextWithEffects);
    createText();
}

void simpletext::createText() {
    // A missing translation gives a single space. Of these defaults, textStyleOf can replace only
    // the font size and alignment; the width and forceFont are read here.
    const TextOptions style = textStyleOf(pItemXML, {.text = _->getTranslationFromXML(pItemXML).value_or(" "),
                                                     .width = pItemXML.number("width").value_or(500),
                                                     .fontSize = 14,
                                                     .align = Align::center,
                                                     .forceFont = pItemXML.flag("forcefont")});
    pTextWithEffects = newAdvancedText(pDisplayGroup, style, {.shadow = shadowOf(pItemXML, style.color)});
    // Has to be fetched again each time, as it belongs to the effects object just made.
    pMultiLineText = pTextWithEffects->mainText();
    createStroke();
}

void simpletext::createStroke() {
    if (const double width = pItemXML.number("stroke").value_or(0); width != 0)
        pTextWithEffects->setStroke({hex2rgb(pItemXML.attribute("strokecolor").value_or("#000000")), width});
}

void simpletext::changeText(const std::string& text) {
    pTextWithEffects->changeText(text);
}

void simpletext::setTextColor(Color color) {
    pTextWithEffects->setTextColor(color);
}

}  // namespace frostfin
