/*
 * Makes a simpletext from a style element, then overrides what the style gave it: the text, the
 * position and, if one is passed, the colour.
 */
#include "core/booksystem/sceneitems/games/common/label.h"

#include "core/booksystem/itembuilder.h"

namespace frostfin {

Ref<simpletext> newLabel(const Ref<Group>& parent, const XmlNode& style, const std::string& text, Point centre,
                         std::optional<Color> color) {
    const auto label = newItem<simpletext>(parent, style);
    label->changeText(text);
    label->pDisplayGroup->setPosition(centre);
    if (color) label->setTextColor(*color);
    return label;
}

}  // namespace frostfin
