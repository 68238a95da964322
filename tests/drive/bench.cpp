#include <numeric>

#include "drive/commands.h"
#include "engine/render/renderer.h"
#include "support/usage.h"

namespace frostfin {
namespace {

constexpr std::size_t kFrames = 20 * kFramesPerSecond;

double percentile99(std::vector<double> times) {
    std::ranges::sort(times);
    return times[(times.size() - 1) * 99 / 100];
}

/// Runs frames as the app does, and keeps what each cost in milliseconds.
struct Stopwatch {
    std::vector<double> logic, whole;
    int drawCalls = 0;
    double memory = 0;

    void frame() {
        using Clock = std::chrono::steady_clock;
        Renderer& renderer = engine().renderer();
        const auto start = Clock::now();
        engine().step();
        const bool changed = renderer.buildFrame();
        logic.push_back(Millis(Clock::now() - start).count());
        if (changed) renderer.rasterise(), renderer.finish();
        whole.push_back(Millis(Clock::now() - start).count());
        drawCalls = std::max(drawCalls, renderer.drawCalls());
        memory = std::max(memory, residentMiB());
    }

    /// Of a scene change: all its frames' time beyond that of the typical one, which is only the fade being drawn.
    double work() const {
        std::vector<double> times = whole;
        std::ranges::sort(times);
        const double typical = times[times.size() / 2];
        return std::accumulate(times.begin(), times.end(), 0.0,
                               [typical](double sum, double time) { return time > 2 * typical ? sum + time : sum; });
    }
};

void measure(Child& child, const Place& place) {
    Stopwatch opening, playing;
    // The map is timed coming from another screen; everything else coming from the map, which is already drawn.
    const bool isMap = place.name == "scenes.mainmenu";
    if (!isMap) goToMap(child);
    child.run(1s);
    Stopwatch().frame();
    child.frame = [&] { opening.frame(); };
    open(child, place);
    child.step(kFramesPerSecond / 2);

    child.frame = [&] {
        if (playing.whole.size() == kFrames) throw Enough();
        playing.frame();
    };
    try {
        if (place.isGame()) autoplay(child, place);
        child.step(place.isGame() ? kFrames : kFrames / 4);
    } catch (const Enough&) {
    }
    fmt::print(
        R"({{"name":"{}","open_ms":{:.1f},"logic_p99_ms":{:.2f},"frame_p99_ms":{:.2f},"draw_calls":{},"rss_mib":{:.1f}}})"
        "\n",
        place.name, opening.work(), percentile99(playing.logic), percentile99(playing.whole), playing.drawCalls,
        std::max(opening.memory, playing.memory));
}

}  // namespace

bool bench(const DriveOptions& options, const Names& names) {
    bool allWell = true;
    for (const Place& place : choose(listPlaces(options.resources), names))
        allWell &= attempt(options, place.name, [&](Child& child) { measure(child, place); });
    return allWell;
}

}  // namespace frostfin
