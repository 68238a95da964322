// frostfin-measure: the figures of docs/performance.md that are not about one game or screen.
// Each is taken in a process of its own, as a launch would be.
#include <GLES2/gl2.h>

#include <thread>

#include "core/booksystem/sceneitems/games/paintandcolor/mandalas.h"
#include "core/booksystem/sceneitems/games/paintandcolor/spirograph.h"
#include "core/config.h"
#include "core/globals.h"
#include "core/libs/scenechange.h"
#include "drive/commands.h"
#include "engine/base/scheduler.h"
#include "engine/frameloop.h"
#include "engine/render/rasteriser.h"
#include "engine/render/renderer.h"
#include "platform/desktop/desktop.h"
#include "support/usage.h"

namespace frostfin {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kLaunches = 9, kVisits = 400;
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

// On the desktop side, so that polling the window counts, and mixing the screen's music where there is a device.
Figures idleShareOfCore(bool hasSoundDevice) {
    constexpr int kFrames = 10 * kFramesPerSecond;
    constexpr Millis kSettling = 2s, kSpan = 10s;
    // A list of drivers that names none but an unknown one leaves the sound library none to open.
    if (!hasSoundDevice) setenv("ALSOFT_DRIVERS", "none", true);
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
    // Then the app's own frames, timed once they have come to rest.
    const Lifetime measuring;
    Clock::time_point start;
    Millis before{}, mainBefore{};
    Figures shares;
    bool moved = false;
    const auto startTiming = [&] {
        start = Clock::now(), before = processorTime(), mainBefore = threadProcessorTime();
    };
    scheduler().addTimer(measuring, kSettling, 1, startTiming);
    scheduler().addTimer(measuring, kSettling + kSpan, 1, [&] {
        const Millis span = Clock::now() - start;
        shares = {(processorTime() - before) / span, (threadProcessorTime() - mainBefore) / span};
        moved = engine().stillSteps() < kSpan / kFrameTime;
        engine().requestExit();
    });
    runFrames(engine(), desktop.window());
    if (moved) throw Failure("the still screen moved");
    return shares;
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

// A child who draws without a pause for five minutes: strokes of three seconds, one after the other, each frame a
// step of the finger. The frame is timed as the benchmark times it, the drawing on screen included.
constexpr Millis kDrawingTime = 5min, kStrokeTime = 3s;

struct Drawing {
    std::string game;
    std::function<Point(Child&)> centre;
    double radius = 0;
    bool rollsAWheel = false;
};

Figures drawForMinutes(const Drawing& drawing) {
    Child child(kOptions);
    open(child, choose(listGames(kOptions.resources), {drawing.game}).front());
    child.waitForTurn();
    const Point centre = drawing.centre(child);
    std::vector<double> logic, whole;
    child.frame = [&] {
        Renderer& renderer = engine().renderer();
        const auto start = Clock::now();
        engine().step();
        const bool changed = renderer.buildFrame();
        logic.push_back(Millis(Clock::now() - start).count());
        if (changed) renderer.rasterise(), renderer.finish();
        whole.push_back(Millis(Clock::now() - start).count());
    };
    const int strokeFrames = static_cast<int>(kStrokeTime / kFrameTime);
    const int strokes = static_cast<int>(kDrawingTime / kStrokeTime);
    if (drawing.rollsAWheel) {
        auto& game = child.game<paintandcolor::spirograph>();
        for (int stroke = 0; stroke < strokes; ++stroke) {
            const Point start = game.pSpirograph.pInnerCircle.group->contentBounds().centre();
            const Point grip = start - centre;
            const double from = std::atan2(grip.y, grip.x);
            child.press(start);
            for (int frame = 1; frame < strokeFrames; ++frame) {
                const double angle = from + frame * 0.05;
                child.moveTo(centre + Point{grip.length() * std::cos(angle), grip.length() * std::sin(angle)});
            }
            child.lift();
        }
    }
    for (int stroke = 0; stroke < (drawing.rollsAWheel ? 0 : strokes); ++stroke) {
        const auto at = [&](int frame) {
            const double t = stroke * 1.7 + frame * 0.045;
            const double r = drawing.radius * (0.55 + 0.4 * std::sin(t * 0.37 + stroke));
            return centre + Point{r * std::cos(t), r * std::sin(t)};
        };
        child.press(at(0));
        for (int frame = 1; frame < strokeFrames; ++frame) child.moveTo(at(frame));
        child.lift();
    }
    const auto p99 = [](std::vector<double> times) {
        std::ranges::sort(times);
        return times.at((times.size() - 1) * 99 / 100);
    };
    return {p99(logic), p99(whole), peakResidentMiB()};
}

void measureDrawing() {
    const Drawing drawings[] = {
        {"africa/colors_paintandcolorfree_mandalas",
         [](Child& child) { return child.game<paintandcolor::mandalas>().pSections.front().group->localToContent({}); },
         280},
        // The finger holds the wheel and takes it round the ring.
        {"asia/colors_paintandcolorfree_spirograph",
         [](Child& child) {
             const auto& game = child.game<paintandcolor::spirograph>();
             return game.pGameGroup->localToContent(game.pSpirograph.pCenter);
         },
         0, true},
    };
    for (const Drawing& drawing : drawings) {
        const Figures figures = inOwnProcess([&] { return drawForMinutes(drawing); });
        if (figures.empty()) throw Failure("a measurement died");
        fmt::print(
            "{}, drawn for five minutes: 99th percentile frame {:.2f} ms, of which logic and draw list {:.2f}; "
            "{:.0f} MiB\n",
            drawing.game, figures[1], figures[0], figures[2]);
    }
}

}  // namespace
}  // namespace frostfin

// With a name, only that figure is taken: launch, growth, rest, motion or drawing; `motion title` or `motion map` takes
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
        const Figures visits = take(growthOverVisits), bare = take(launchBareWindow);
        fmt::print("growth over {} game visits: {:.1f} MiB, with a peak of {:.0f} MiB, {:.0f} above a bare window\n",
                   kVisits, visits[0], visits[1], visits[1] - bare[kMemory]);
    }
    if (wanted("motion")) measureMotion(argc > 2 ? argv[2] : "");
    if (wanted("drawing")) measureDrawing();
    if (wanted("rest"))
        for (const bool hasSoundDevice : {false, true}) {
            const Figures rest = inOwnProcess([&] { return idleShareOfCore(hasSoundDevice); });
            if (rest.empty()) throw Failure("a measurement died");
            fmt::print("a screen on which nothing moves, {}: {:.2f} % of a core, {:.2f} of it on the main thread\n",
                       hasSoundDevice ? "its music mixed for a loudspeaker" : "with no sound device", 100 * rest[0],
                       100 * rest[1]);
        }
}
