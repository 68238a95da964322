// The engine as one object: it owns the display tree and every service, and steps them in a fixed order.
// One exists at a time; stage(), scenes(), audio() and their like lead to it.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/geometry.h"
#include "engine/base/signal.h"
#include "platform/platform.h"

namespace frostfin {

class Renderer;

class Engine {
public:
    struct Settings {
        Size content;
        std::uint64_t seed = 0;
    };

    Engine(platform::Platform platform, Settings settings);
    ~Engine();

    /// One frame of logic: input, sound completions, network replies, timers, frame listeners, tweens, physics.
    void step();
    /// Draws and presents the frame, unless it equals the last one. Returns whether it drew.
    bool draw();
    /// How many steps have passed since a frame was last drawn or the window last had an event other than a tilt
    /// reading: for how long the screen has stood still with nobody at it.
    int stillSteps() const;

    void requestExit();
    bool isExitRequested() const;
    /// The window is minimised: steps then only watch for its return.
    bool isSuspended() const;

    platform::Platform& platform();
    Renderer& renderer();

    Signal<void(const Fault&)> faults;

    struct Services;

private:
    std::unique_ptr<Services> pServices;
};

/// Throws when there is none.
Engine& engine();
platform::Files& files();
const platform::Device& device();

}  // namespace frostfin
