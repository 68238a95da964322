/*
 * Joins a picture to the press-and-spring effect and runs the owner's callback some time after the
 * release. A release plays the tap sound, runs pOnRelease at once and starts pTimer, whose end
 * runs pCallback.
 */
#include "core/booksystem/sceneitems/elasticbutton.h"

#include "core/booksystem/sceneitems/itemattributes.h"
#include "core/libs/autosizedimage.h"
#include "core/libs/pressandspring.h"

namespace frostfin {
namespace {

const ItemRegistration<elasticbutton> registration("elasticbutton");

}  // namespace

Ref<Group> elasticbutton::build(const ItemSource& source) {
    baseClassBuild(source);
    pMainImage = newAutoSizedImage(pDisplayGroup, pResourcePath + fileNameOf(pItemXML), pItemXML.size(), {}, pBasePath);
    // A new press cancels the pending callback: with the delay of 300 ms, a press 200 ms after a
    // release drops that call, and the next release starts the count anew.
    pressAndSpring(pDisplayGroup, {.silent = true,
                                   .isEnabled = [this] { return pEnabled; },
                                   .onPress = [this] { pTimer.cancel(); },
                                   .onRelease = [this] { onRelease(); }});
    pDisplayGroup->onTap([](const Tap&) { return true; });
    return pDisplayGroup;
}

void elasticbutton::destroy() {
    // Emptied first, so that a timer still pending finds nothing to call.
    pCallback = nullptr;
    pOnRelease = nullptr;
    baseClassDestroy();
}

void elasticbutton::setCallback(Callback callback, std::optional<Millis> delay) {
    pCallback = std::move(callback);
    pCallbackDelay = delay.value_or(pCallbackDelay);
}

// The button may have been disabled while it was held.
void elasticbutton::onRelease() {
    if (!pEnabled) return;
    playTapSound();
    if (pOnRelease) pOnRelease();
    pTimer = after(pCallbackDelay, [this] { animationEnd(); });
}

// Runs a copy, as the callback may replace itself or destroy the button.
void elasticbutton::animationEnd() {
    if (const Callback callback = pCallback) callback();
}

}  // namespace frostfin
