/*
 * Owns the services, steps them once a frame and gives the rest of the program access to them. The
 * accessors and the methods of Engine reach the services through gRunning, which is set before the
 * first service is made and cleared after the last is gone. Each step polls the window, handles
 * its state changes and then, unless suspended, runs the services in a fixed order; draw follows
 * separately. Faults are logged and then passed to listeners.
 */
#include "engine/engine.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/scheduler.h"
#include "engine/data/network.h"
#include "engine/display/displayobject.h"
#include "engine/display/fonts.h"
#include "engine/display/screen.h"
#include "engine/input/input.h"
#include "engine/motion/tweener.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"

namespace frostfin {
namespace {

Engine::Services* gRunning = nullptr;

/// Lets the accessors below find the services from before the first is made until after the last is gone.
class Registration {
public:
    // A second engine throws before the pointer is touched. Its Registration was never completed,
    // so no destructor runs and the first engine stays registered.
    explicit Registration(Engine::Services& services) {
        if (gRunning) throw std::logic_error("another engine is running");
        gRunning = &services;
    }
    ~Registration() { gRunning = nullptr; }
};

Engine::Services& running() {
    if (!gRunning) throw std::logic_error("no engine is running");
    return *gRunning;
}

// Either side is at least 1, even when the window reports 0.
Size sizeOf(const platform::Window& window) {
    const auto [width, height] = window.size();
    return {static_cast<double>(std::max(width, 1)), static_cast<double>(std::max(height, 1))};
}

}  // namespace

// A service may use those above it, also while it is made and destroyed.
struct Engine::Services {
    // Members are made in the order of their declaration, whatever the order here, so registration
    // comes first and the accessors already work for the services that follow.
    Services(Engine& owner, platform::Platform host, Settings settings)
        : engine(owner), platform(host), screen{settings.content, sizeOf(host.window)}, random(settings.seed) {}

    // Callbacks hold handles and objects hold callbacks; only removing and cancelling them all breaks those rings.
    ~Services() {
        // This body runs while every service still exists, so what scenes and objects call as they
        // go finds them. Only afterwards are the members destroyed, from the last declared to the
        // first.
        scenes.shutDown();
        stage->removeChildren();
        stage->removeSelf();
        tweener.clear();
        scheduler.clear();
    }

    void watchWindow(const std::vector<platform::InputEvent>& events) {
        for (const auto& event : events)
            if (const auto* change = std::get_if<platform::WindowEvent>(&event)) onWindowEvent(*change);
    }

    void onWindowEvent(platform::WindowEvent event) {
        using enum platform::WindowEvent;
        switch (event) {
            case resized:
                screen.pixels = sizeOf(platform.window);
                // The display tree may be the same as before, yet the picture has to be drawn
                // again for the new size.
                renderer.invalidate();
                break;
            case exposed: renderer.invalidate(); break;
            case suspended: setSuspended(true); break;
            case resumed:
                setSuspended(false);
                renderer.invalidate();
                break;
            case closed: isExitRequested = true; break;
        }
    }

    void setSuspended(bool suspended) {
        isSuspended = suspended;
        platform.sound.setSuspended(suspended);
        // A suspended step returns before input is dispatched, so the end of a touch could go
        // unheard.
        if (suspended) input.cancelTouches();
    }

    Registration registration{*this};
    Engine& engine;
    platform::Platform platform;
    // isReportingFault is set while fault listeners run; see reportFault.
    bool isSuspended = false, isExitRequested = false, isReportingFault = false;
    int stillSteps = 0;

    Screen screen;
    Random random;
    Fonts fonts;
    Renderer renderer{platform.window};
    Scheduler scheduler;
    Tweener tweener;
    Physics physics;
    Audio audio{platform.sound};
    Network network{platform.http};
    Ref<Group> stage{std::make_shared<Group>()};
    Input input{platform.window};
    SceneManager scenes;
};

// While Services is being made pServices is still empty, which is why the methods below go through
// running().
Engine::Engine(platform::Platform platform, Settings settings)
    : pServices(std::make_unique<Services>(*this, platform, settings)) {}

Engine::~Engine() = default;

void Engine::step() {
    auto& services = running();
    const auto events = services.platform.window.poll();
    // Comes before the check for suspension, or the event that resumes the engine would never be
    // seen.
    services.watchWindow(events);
    // Tilt is read in every step, whether the device moves or not; what it moves shows in the picture.
    const bool isTouched = std::ranges::any_of(
        events, [](const auto& event) { return !std::holds_alternative<platform::TiltEvent>(event); });
    services.stillSteps = isTouched ? 0 : services.stillSteps + 1;
    // Timers, tweens, physics and scenes stand still from here on, and this step's events reach no
    // input listener.
    if (services.isSuspended) return;

    services.scheduler.beginFrame();
    // Input goes ahead of timers, frame listeners and tweens, so what a touch sets off is in place
    // before those run in the same frame.
    services.input.dispatch(events);
    services.audio.step();
    services.network.step();
    // A write reaches the disk after it has returned, so what the disk refused is told here.
    for (const auto& name : services.platform.files.takeFailedWrites())
        reportFault(Fault::Kind::unsavedFile, fmt::format("[FILES] - {} could not be saved", name));
    services.scheduler.fireTimers();
    services.scheduler.frames.emit();
    // Tweens follow the frame listeners, so a value written by both ends the step as the tween
    // left it.
    services.tweener.step();
    services.physics.step();
    services.scenes.step();
    services.scheduler.endFrame();
}

bool Engine::draw() {
    const bool drew = !isSuspended() && renderer().draw();
    // A drawn picture counts as activity: a running animation keeps the count near 0 even with
    // nobody touching the screen.
    if (drew) running().stillSteps = 0;
    return drew;
}

int Engine::stillSteps() const {
    return running().stillSteps;
}

void Engine::requestExit() {
    running().isExitRequested = true;
}

bool Engine::isExitRequested() const {
    return running().isExitRequested;
}

bool Engine::isSuspended() const {
    return running().isSuspended;
}

platform::Platform& Engine::platform() {
    return running().platform;
}

Renderer& Engine::renderer() {
    return running().renderer;
}

void reportFault(Fault::Kind kind, std::string message) {
    // Logged first, so the message is kept even when no engine runs or the listeners are already
    // busy.
    writeLog(message);
    // A listener's own fault is only logged, or reporting it would never end.
    if (!gRunning || std::exchange(gRunning->isReportingFault, true)) return;
    // If a listener for fault A causes fault B, the flag is still set: B is logged and returns,
    // and A goes on to the remaining listeners.
    engine().faults.emit({kind, std::move(message)});
    gRunning->isReportingFault = false;
}

// Lets code drop an object that may still be in use further up the call stack. Without an engine
// it is freed on return, unless held elsewhere.
void freeLater(std::shared_ptr<void> object) {
    if (gRunning) scheduler().keepForFrame(std::move(object));
}

// clang-format off
Engine& engine() { return running().engine; }
// Like engine(), these throw when no engine is running. The references point into its services, so
// they must not be kept beyond its life.
platform::Files& files() { return running().platform.files; }
const platform::Device& device() { return running().platform.device; }
const Screen& screen() { return running().screen; }
Audio& audio() { return running().audio; }
Network& network() { return running().network; }
Random& rng() { return running().random; }
Fonts& fonts() { return running().fonts; }
Scheduler& scheduler() { return running().scheduler; }
Tweener& tweener() { return running().tweener; }
Physics& physics() { return running().physics; }
const Ref<Group>& stage() { return running().stage; }
Input& input() { return running().input; }
SceneManager& scenes() { return running().scenes; }
// clang-format on

}  // namespace frostfin
