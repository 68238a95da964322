// The fixture of the engine's tests: an engine on the headless platform, with directories of its own and a Hand's
// gestures (step, run, tap, drag ...). Any fault fails the test unless it is taken through `faults`.
#pragma once

#include "engine/display/displayobject.h"
#include "platform/headless/headless.h"
#include "support/faultcheck.h"
#include "support/hand.h"
#include "support/temporaryfolder.h"

namespace frostfin {

/// What the engine and the hand stand on, and so has to be made before them.
struct TestDevice {
    TestDevice(const std::filesystem::path& resources, platform::PixelSize size)
        : headless(size, folder.roots(resources)) {}

    TemporaryFolder folder;
    platform::Headless headless;
};

class EngineTest : public testing::Test, public TestDevice, public Hand {
protected:
    /// A content unit is a pixel. With empty `resources` the test writes its own: folder.write("resource/...").
    explicit EngineTest(const std::filesystem::path& resources = TEST_DATA, platform::PixelSize size = {1280, 800})
        : TestDevice(resources, size), Hand(headless) {
        pEngine.emplace(headless.platform(), Engine::Settings{{1.0 * size.width, 1.0 * size.height}});
        faults.watch(*pEngine);
    }

    /// For tests of what the engine leaves behind.
    void endEngine() { pEngine.reset(); }

    FaultCheck faults;

private:
    std::optional<Engine> pEngine;

protected:
    Owner owner;  // for the test's own timers and listeners
};

}  // namespace frostfin
