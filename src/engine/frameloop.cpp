/*
 * Sleeps until the pacer's next wake, runs the steps that are due, then draws once, however many
 * steps there were.
 */
#include "engine/frameloop.h"

#include <thread>

#include "engine/base/time.h"
#include "engine/engine.h"
#include "platform/desktop/desktopwindow.h"
#include "platform/desktop/framepacer.h"

namespace frostfin {

void runFrames(Engine& engine, platform::DesktopWindow& window) {
    using platform::FramePacer;
    static_assert(platform::kPollsPerSecond == kFramesPerSecond);
    FramePacer pacer(FramePacer::Clock::now());
    while (!engine.isExitRequested()) {
        std::this_thread::sleep_until(pacer.nextWake(FramePacer::isRest(engine.stillSteps())));
        for (int steps = pacer.takeDueSteps(FramePacer::Clock::now()); steps > 0; --steps) engine.step();
        // Blocks instead of drawing; the next step polls the window and learns whether it has been
        // resumed.
        if (engine.isSuspended())
            window.waitForEvent();
        else
            engine.draw();
    }
}

}  // namespace frostfin
