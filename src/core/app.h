// The whole app as one object: it owns the engine and the global services, and starts them in their order.
// One exists at a time. Whoever makes it steps and draws its engine.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "core/settings.h"
#include "engine/engine.h"

namespace frostfin {

/// The content area for a screen of this shape, which is always taken as landscape.
Size contentSizeFor(platform::PixelSize screen);

class App {
public:
    struct Settings {
        std::optional<std::uint64_t> seed;  // absent: the time in whole seconds
        BuildSettings build;
        bool keepLog = false;                       // leaves the log on in a release build
        std::function<void(const Fault&)> onFault;  // hears every fault, those of start-up too
    };

    /// Runs the whole start-up, up to asking for the first scene.
    App(platform::Platform platform, Settings settings);
    ~App();

    Engine& engine();

private:
    struct Services;
    std::unique_ptr<Services> pServices;
};

}  // namespace frostfin
