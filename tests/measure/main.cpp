// frostfin-measure: the figures of docs/performance.md that are not about one game or screen.
// Each is taken in a process of its own, as a launch would be.
#include <GLES2/gl2.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "drive/commands.h"
#include "platform/desktop/desktop.h"
#include "support/usage.h"

namespace frostfin {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kLaunches = 9, kVisits = 200;
const DriveOptions kOptions{.resources = std::filesystem::canonical("/proc/self/exe").parent_path() / "resources"};

struct Launch {
    double milliseconds, memory;
};

template <class Result>
Result inOwnProcess(Result (*measure)()) {
    int ends[2];
    Result result{};
    if (pipe(ends) != 0) throw Failure("no pipe");
    if (fork() == 0) {
        result = measure();
        _exit(write(ends[1], &result, sizeof result) < 0);
    }
    close(ends[1]);
    if (read(ends[0], &result, sizeof result) != sizeof result) throw Failure("a measurement died");
    close(ends[0]);
    wait(nullptr);
    return result;
}

Launch launchBareWindow() {
    const auto start = Clock::now();
    platform::DesktopWindow window({});
    window.beginDrawing();
    glClear(GL_COLOR_BUFFER_BIT);
    window.present();
    glFinish();
    return {Millis(Clock::now() - start).count(), residentMiB()};
}

Launch launchApp() {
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
    std::vector<Launch> bare, app;
    for (int i = 0; i < kLaunches; ++i) {
        bare.push_back(inOwnProcess(launchBareWindow));
        app.push_back(inOwnProcess(launchApp));
    }
    for (auto* launches : {&bare, &app}) std::ranges::sort(*launches, {}, &Launch::milliseconds);
    const Launch window = bare[kLaunches / 2], first = app[kLaunches / 2];
    fmt::print("bare window: {:.0f} ms, {:.0f} MiB\n", window.milliseconds, window.memory);
    fmt::print("launch to first frame: {:.0f} ms, {:.2f} times the bare window\n", first.milliseconds,
               first.milliseconds / window.milliseconds);
}

// Counted from the end of a first round of all games, which fills the caches that are meant to stay.
double growthOverVisits() {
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
    return residentMiB() - before;
}

double idleShareOfCore() {
    constexpr int kFrames = 10 * kFramesPerSecond;
    Child child(kOptions);
    open(child, choose(listPlaces(kOptions.resources), {"northam/playground"}).front());
    child.run(5s);
    engine().draw();
    const Millis before = processorTime();
    for (int frame = 0; frame < kFrames; ++frame) {
        std::this_thread::sleep_for(kFrameTime);
        engine().step();
        engine().draw();
    }
    return (processorTime() - before) / (kFrameTime * kFrames);
}

}  // namespace
}  // namespace frostfin

int main() {
    using namespace frostfin;
    setenv("SDL_VIDEODRIVER", "offscreen", false);
    setLogSink({});
    measureLaunch();
    fmt::print("growth over {} game visits: {:.1f} MiB\n", kVisits, inOwnProcess(growthOverVisits));
    fmt::print("a screen on which nothing moves: {:.2f} % of a core\n", 100 * inOwnProcess(idleShareOfCore));
}
