/*
 * Supplies the building blocks of the overlays and keeps no state of its own: each function works
 * on the parent or popup it is given. Falling in and sliding out both animate the same vertical
 * position, which ties the two together.
 */
#include "scenes/popups.h"

#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/sceneitems/games/common/effects.h"
#include "engine/display/screen.h"
#include "engine/scene/scene.h"

namespace frostfin {

Ref<Shape> newDimmer(const Ref<Group>& parent, double alpha, Owner::Callback onTouch) {
    const Ref<Shape> dimmer = newRect(parent, screen().area(), kBlack);
    dimmer->alpha = alpha;
    // Returning true marks the input as handled, so it goes no further than the veil.
    dimmer->onTap([](const Tap&) { return true; });
    dimmer->onTouch([onTouch = std::move(onTouch)](const Touch& touch) {
        // A touch reports several phases; reacting to its beginning alone calls onTouch once per
        // touch, and an empty callback is skipped.
        if (onTouch && touch.began()) onTouch();
        return true;
    });
    return dimmer;
}

void closePopup() {
    scenes().hideOverlay(Effect::fade, 300ms);
}

void dropIn(const Ref<DisplayObject>& popup, double restingY) {
    popup->y = -screen().content.height / 2;
    popup->animate({.y = restingY, .time = 1000ms, .easing = easing::outElastic});
}

void slideOut(const Ref<DisplayObject>& popup, Owner::Callback onGone) {
    // The fall lasts a full second, so a popup dismissed early would have two animations pulling
    // at its y.
    cancelTweens(popup);
    // The target is one screen height below the middle: on a screen 960 high, 480 + 960 = 1440.
    popup->animate({.y = screen().centre().y + screen().content.height,
                    .time = 500ms,
                    .easing = easing::inBack,
                    .onComplete = std::move(onGone)});
}

Ref<AdvancedTextObject> newTitle(const Ref<Group>& parent, const std::string& text, Point position, double fontSize,
                                 double shadowDistance) {
    return newAdvancedText(parent,
                           {.text = text, .x = position.x, .y = position.y, .font = kTitleFont, .fontSize = fontSize},
                           {.shadow = TextShadow{.distance = shadowDistance}});
}

void flashScreen(const Ref<Group>& parent) {
    const Ref<Shape> flash = newRect(parent, screen().area(), hex2rgb("#fff833"));
    flash->blendMode = BlendMode::add;
    flash->alpha = 0;
    flash->animate({.alpha = 0.6, .time = kFlashRise});
    // The delay equals the rise, so the fading starts at the peak: 0.6 is reached after 50 ms, and
    // the flash is removed after 450 ms.
    tweenAndRemove(*flash, flash, {.alpha = 0, .time = kFlashFall, .delay = kFlashRise});
}

}  // namespace frostfin
