/*
 * Formats play time and prepares banner texts. A banner starts out transparent; announcing sets
 * its text and starting look and returns its group, for the caller to animate.
 */
#include "core/booksystem/sceneitems/games/common/scoreboard.h"

#include "core/booksystem/itembuilder.h"

namespace frostfin {

std::string timeToString(int seconds) {
    // 125 seconds give 2:05, and an hour gives 60:00.
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

Ref<simpletext> newBanner(const Ref<Group>& parent, const XmlNode& style, Point place) {
    const Ref<simpletext> banner = newItem<simpletext>(parent, style);
    banner->pDisplayGroup->setPosition(place);
    banner->pDisplayGroup->alpha = 0;
    return banner;
}

Ref<Group> announce(const Ref<simpletext>& banner, const std::string& text, double fromScale, double fromAlpha) {
    banner->changeText(text);
    const Ref<Group> object = banner->pDisplayGroup;
    // An earlier announcement's tween would otherwise go on changing the values set next.
    cancelTweens(object);
    object->setScale(fromScale);
    object->alpha = fromAlpha;
    object->toFront();
    return object;
}

}  // namespace frostfin
