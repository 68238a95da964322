// What games write on the screen as they go: a count, a clock's time, and a banner such as "Level 2".
#pragma once

#include "core/booksystem/sceneitems/simpletext.h"

namespace frostfin {

/// A number and the text that shows it.
struct Counter {
    Ref<Text> label;
    int count = 0;

    void set(int value) { label->setText(count = value); }
    void addOne() { set(count + 1); }
};

/// 90 is "1:30".
std::string timeToString(int seconds);

/// A text in the element's style, unseen until it has something to announce.
Ref<simpletext> newBanner(const Ref<Group>& parent, const XmlNode& style, Point place);
/// Stops the banner, gives it new words and brings it to the front. Returns it, for the caller to tween it into view.
Ref<Group> announce(const Ref<simpletext>& banner, const std::string& text, double fromScale, double fromAlpha);

}  // namespace frostfin
