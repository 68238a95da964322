// frostfin-measure: the figures of docs/performance.md that are not about one game or screen.
// Each is taken in a process of its own, as a launch would be.
#include <GLES2/gl2.h>

#include <thread>

#include "core/config.h"
#include "core/globals.h"
#include "core/libs/scenechange.h"
#include "drive/commands.h"
#include "engine/render/rasteriser.h"
#include "platform/desktop/desktop.h"
#include "support/usage.h"

namespace frostfin {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kLaunches = 9, kVisits = 200;
const DriveOptions kOptions{.resources = std::filesystem::canonical("/proc/self/exe").parent_path() / "resources"};

using Figures = std::vector<double>;
enum { kTime, kMemory };

Figures take(Figures (*measure)()) {
    const Figures figures = inOwnProcess(measure);
    if (figures.empty()) throw Failure("a measurement died");
    return figures;
}

Figures launchWindow(void (*draw)(platform::PixelSize)) {
    const auto start = Clock::now();
    platform::DesktopWindow window({});
    window.beginDrawing();
    draw(window.size());
    window.present();
    glFinish();
    return {Millis(Clock::now() - start).count(), residentMiB()};
}

// A software driver starts its compiler, a third of its time and memory, only when something is drawn.
Figures launchClearedWindow() {
    return launchWindow([](platform::PixelSize) { glClear(GL_COLOR_BUFFER_BIT); });
}

void drawTriangle(platform::PixelSize size) {
    DrawList list{.width = size.width, .height = size.height, .area = Rect(0, 0, size.width, size.height)};
    Mesh triangle{.vertices = {{0, 0}, {100, 0}, {0, 100}}, .indices = {0, 1, 2}};
    list.add({.clip = list.area}, triangle);
    Rasteriser().drawToWindow(list);
}

Figures launchBareWindow() {
    return launchWindow(drawTriangle);
}

Figures launchApp() {
    const TemporaryFolder folder;
    const auto start = Clock::now();
    platform::Desktop desktop({.icon = kOptions.resources / "resource/icon.png"}, folder.roots(kOptions.resources));
    App app(desktop.platform(), {});
    engine().step();
    engine().draw();
    glFinish();
    return {Millis(Clock::now() - start).count(), residentMiB()};
}

void measureLaunch() {
    const std::pair<const char*, Figures (*)()> kinds[] = {{"a window that is only cleared", launchClearedWindow},
                                                           {"a bare window with one triangle", launchBareWindow},
                                                           {"the app's first frame", launchApp}};
    std::map<std::string, std::vector<Figures>> launches;
    for (int round = 0; round < kLaunches; ++round)
        for (const auto& [name, launch] : kinds) launches[name].push_back(take(launch));
    for (auto& [name, figures] : launches) {
        std::ranges::sort(figures);
        const Figures& median = figures[kLaunches / 2];
        fmt::print("{}: {:.0f} ms, {:.0f} MiB\n", name, median[kTime], median[kMemory]);
    }
}

// Counted from the end of a first round of all games, which fills the caches that are meant to stay.
Figures growthOverVisits() {
    const std::vector<Place> games = listGames(kOptions.resources);
    Child child(kOptions);
    const auto visit = [&](const Place& game) {
        open(child, game);
        for (int look = 0; look < 3; ++look) child.run(500ms), engine().draw();
        goToMap(child);
        child.run(500ms), engine().draw();
    };
    for (const Place& game : games) visit(game);
    const double before = residentMiB();
    for (int i = 0; i < kVisits; ++i) visit(games[i % games.size()]);
    return {residentMiB() - before, peakResidentMiB()};
}

// On the desktop side, so that polling the window and mixing sound count.
Figures idleShareOfCore() {
    constexpr int kFrames = 10 * kFramesPerSecond;
    const TemporaryFolder folder;
    platform::Desktop desktop({}, folder.roots(kOptions.resources));
    App app(desktop.platform(), {});
    const auto run = [](int frames) {
        for (int frame = 0; frame < frames; ++frame) engine().step();
    };
    run(kFrames);
    // The playgrounds' hosts breathe, so the parents' area it is.
    gotoSceneWithHistory("scenes.parentsarea");
    run(kFrames);
    engine().draw();
    glFinish();
    const Millis before = processorTime(), mainBefore = threadProcessorTime();
    for (int frame = 0; frame < kFrames; ++frame) {
        std::this_thread::sleep_for(kFrameTime);
        engine().step();
        if (engine().draw()) throw Failure("the still screen moved");
    }
    const Millis span = kFrameTime * kFrames;
    return {(processorTime() - before) / span, (threadProcessorTime() - mainBefore) / span};
}

using Share = std::pair<double, double>;  // of a core: all threads, and the main thread alone
constexpr int kMotionFrames = 20 * kFramesPerSecond;

/// Steps as the app does for 20 s, sleeping between frames.
Share shareOfCoreOver(const std::function<void()>& frame) {
    const Millis before = processorTime(), mainBefore = threadProcessorTime();
    for (int i = 0; i < kMotionFrames; ++i) {
        std::this_thread::sleep_for(kFrameTime);
        frame();
    }
    const Millis span = kFrameTime * kMotionFrames;
    return {(processorTime() - before) / span, (threadProcessorTime() - mainBefore) / span};
}

// A window that has drawn its triangle and only polls.
Figures bareWindowAtRest() {
    platform::DesktopWindow window({});
    window.beginDrawing();
    drawTriangle(window.size());
    window.present();
    const auto [all, main] = shareOfCoreOver([&] { window.poll(); });
    return {all, main};
}

Figures screenNobodyTouches(const std::string& scene) {
    const TemporaryFolder folder;
    platform::Desktop desktop({}, folder.roots(kOptions.resources));
    App app(desktop.platform(), {});
    gConfig->pIsFirst = false;
    const auto frame = [] {
        engine().step();
        engine().draw();
    };
    for (int i = 0; i < 5 * kFramesPerSecond; ++i) frame();
    gotoSceneWithHistory(scene);
    for (int i = 0; i < 10 * kFramesPerSecond; ++i) frame();
    if (scenes().currentName() != scene) throw Failure(scene + " did not open");
    glFinish();
    const auto [all, main] = shareOfCoreOver(frame);
    return {all, main};
}

/// `only`, when not empty, is the one screen to measure beside the bare window: "title" or "map".
void measureMotion(std::string_view only) {
    const std::tuple<const char*, const char*, std::function<Figures()>> kinds[] = {
        {"a bare window", "", bareWindowAtRest},
        {"the title", "title", [] { return screenNobodyTouches("scenes.licensesplash"); }},
        {"the world map", "map", [] { return screenNobodyTouches("scenes.mainmenu"); }}};
    for (int round = 0; round < 2; ++round)
        for (const auto& [name, key, measure] : kinds) {
            if (!only.empty() && *key && only != key) continue;
            const Figures share = inOwnProcess(measure);
            if (share.empty()) throw Failure("a measurement died");
            fmt::print("{}, nobody touching: {:.2f} % of a core, {:.2f} of it on the main thread\n", name,
                       100 * share[0], 100 * share[1]);
        }
}

}  // namespace
}  // namespace frostfin

// With a name, only that figure is taken: launch, growth, rest or motion; `motion title` or `motion map` takes
// that screen alone beside the bare window.
int main(int argc, char** argv) {
    using namespace frostfin;
    setenv("SDL_VIDEODRIVER", "offscreen", false);
    setenv("ALSOFT_DRIVERS", "null", false);  // mixes as for a loudspeaker, on any machine
    setLogSink({});
    const std::string only = argc > 1 ? argv[1] : "";
    const auto wanted = [&](std::string_view figure) { return only.empty() || only == figure; };
    if (wanted("launch")) measureLaunch();
    if (wanted("growth")) {
        const Figures visits = take(growthOverVisits);
        fmt::print("growth over {} game visits: {:.1f} MiB, with a peak of {:.0f} MiB\n", kVisits, visits[0],
                   visits[1]);
    }
    if (wanted("motion")) measureMotion(argc > 2 ? argv[2] : "");
    if (wanted("rest")) {
        const Figures rest = take(idleShareOfCore);
        fmt::print("a screen on which nothing moves: {:.2f} % of a core, {:.2f} of it on the main thread\n",
                   100 * rest[0], 100 * rest[1]);
    }
}
