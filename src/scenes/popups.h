// What the shell's overlays share: the dimmed screen behind them, the way they drop in and slide out,
// their lettering, and the yellow flash of a prize.
#pragma once

#include "core/libs/advancedtext.h"
#include "engine/display/shapes.h"

namespace frostfin {

inline constexpr char kTitleFont[] = "Lobster1.4";
inline constexpr Millis kFlashRise = 50ms, kFlashFall = 400ms;

/// A black veil over the whole screen that lets no input through. `onTouch` hears each touch on it.
Ref<Shape> newDimmer(const Ref<Group>& parent, double alpha, Owner::Callback onTouch = {});

/// Fades the overlay out.
void closePopup();

/// Falls from above the screen and springs to rest at `restingY`.
void dropIn(const Ref<DisplayObject>& popup, double restingY);
/// Leaves by the lower edge. `onGone` ends with the popup.
void slideOut(const Ref<DisplayObject>& popup, Owner::Callback onGone);

/// White, in the title font, with a drop shadow.
Ref<AdvancedTextObject> newTitle(const Ref<Group>& parent, const std::string& text, Point position, double fontSize,
                                 double shadowDistance = 5);

/// Lights up the whole screen for a moment, on top of what `parent` holds.
void flashScreen(const Ref<Group>& parent);

}  // namespace frostfin
