/*
 * Swaps between two optional pictures and two label colours as a finger presses. A touch that
 * begins on an enabled button starts a frame listener, which looks up that finger until it is gone
 * and shows the press only while it is over the button.
 */
#include "engine/widgets/button.h"

#include "engine/display/shapes.h"
#include "engine/input/input.h"

namespace frostfin {

void Button::init() {
    pinnedBounds = Rect::around({}, pOptions.size);
    newHitArea(self<Group>(), *pinnedBounds);
    pFace = newFace(pOptions.image);
    pPressedFace = newFace(pOptions.pressedImage);
    pLabel = newText(self<Group>(), {.text = pOptions.label,
                                     .width = pOptions.size.width,
                                     .font = pOptions.font,
                                     .fontSize = pOptions.fontSize,
                                     .align = pOptions.align});
    showPressed(false);

    onTouch([this](const Touch& touch) {
        if (touch.began() && pIsEnabled) follow(touch.id);
        // A disabled button reports touches as handled; an enabled one lets them pass on.
        return !pIsEnabled;
    });
    onTap([this](const Tap&) { return !pIsEnabled; });
}

Ref<Image> Button::newFace(const std::string& file) {
    return file.empty() ? nullptr : newImage(self<Group>(), file, pOptions.size, pOptions.directory);
}

void Button::setEnabled(bool enabled) {
    pIsEnabled = enabled;
    if (enabled) return;
    // The watching stops first, or the next frame could show the press again while the finger is
    // still down.
    pFollowing.cancel();
    showPressed(false);
}

// Taking the focus would keep the rest of the touch from the button's groups, so it watches the finger instead.
void Button::follow(int touchId) {
    pFollowing.cancel();
    pFollowing = everyFrame([this, touchId] {
        const auto touch = input().touchOf(touchId);
        // Sliding off releases the button and sliding back presses it again. A finger that has
        // gone counts as outside.
        showPressed(touch && Rect::around({}, pOptions.size).contains(contentToLocal(touch->position)));
        if (!touch) pFollowing.cancel();
    });
}

void Button::showPressed(bool pressed) {
    pIsPressed = pressed;
    pLabel->color = pressed ? pOptions.pressedLabelColor : pOptions.labelColor;
    if (pPressedFace) pPressedFace->isVisible = pressed;
    // Without a pressed picture the normal one stays visible, and only the label's colour changes.
    if (pFace) pFace->isVisible = !(pressed && pPressedFace);
}

}  // namespace frostfin
