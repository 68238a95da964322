// A window, centred on its position, onto content that scrolls up and down: it follows the finger, coasts on and
// bounces at the ends. Drawing and hits are cut to the window. What lies in it hears a touch before the view does.
#pragma once

#include "engine/display/displayobject.h"

namespace frostfin {

struct ScrollPadding {
    double top = 0, bottom = 0;
};

class ScrollView : public Group {
public:
    ScrollView(const Rect& window, ScrollPadding padding);
    void init();

    /// The group to put things into. Unscrolled, its origin is the window's top-left corner, below the padding.
    const Ref<Group>& content() const { return pContent; }
    /// Stands in for the lower edge of what lies in the content.
    void setScrollHeight(double height) { pScrollHeight = height; }

    /// 0 at the top, negative when scrolled down.
    double offset() const { return pOffset; }
    /// Stops at the ends. A touch stops the glide.
    void scrollTo(double offset, Millis time = 0ms);
    /// For something in the content that took a touch and finds that it is meant to scroll.
    void takeFocus(const Touch& touch);

    void collectHits(Point inParent, std::vector<Ref<DisplayObject>>& hits) override;
    void draw(Painter& painter) const override;

private:
    struct Drag {
        int touchId;
        double fingerY;
    };

    Rect window() const { return Rect::around({}, pSize); }
    double withinEnds(double offset) const;
    void setOffset(double offset);
    void update();
    void followFinger();
    void coast();
    void lookAround(Painter& painter) const;

    Size pSize;
    ScrollPadding pPadding;
    Ref<Group> pContent;
    std::optional<double> pScrollHeight;
    std::optional<Drag> pDrag;
    Handle pGlide;
    double pOffset = 0;
    double pSpeed = 0;  // units a frame
    /// The offset at which what lies near the window and far from it was last looked at, as it was drawn.
    mutable std::optional<double> pLookedAroundAt;
};

/// `window` is in the parent's coordinates.
inline Ref<ScrollView> newScrollView(const Ref<Group>& parent, const Rect& window, ScrollPadding padding = {}) {
    return make<ScrollView>(parent, window, padding);
}

}  // namespace frostfin
