/*
 * Cancels what the hint owns before showing or hiding it, so an earlier hide() cannot blank a
 * restarted hint.
 */
#include "core/libs/instructions/hint.h"

namespace frostfin::instructions {

void Hint::hide() {
    cancelOwned();
    animate({.alpha = 0, .time = kHideFade, .onComplete = [this] { isVisible = false; }});
}

void Hint::restart() {
    cancelOwned();
    alpha = 0;
    isVisible = true;
}

}  // namespace frostfin::instructions
