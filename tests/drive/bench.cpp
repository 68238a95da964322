#include "drive/commands.h"
#include "engine/render/renderer.h"
#include "support/usage.h"

namespace frostfin {
namespace {

using Clock = std::chrono::steady_clock;
constexpr std::size_t kGameFrames = 20 * kFramesPerSecond, kScreenFrames = 5 * kFramesPerSecond;
constexpr std::size_t kOpeningFrames = 3 * kFramesPerSecond / 2;  // more than any fade takes

double percentile(std::vector<double> times, int percent) {
    std::ranges::sort(times);
    return times.at((times.size() - 1) * percent / 100);
}

/// Runs frames as the app does, and keeps what each cost in milliseconds.
struct Stopwatch {
    /// All that happened since the frame before but for the drawing itself: building scenes, decoding, uploading.
    std::vector<double> work;
    /// Of the frames outside scene changes.
    std::vector<double> logic, whole;
    int drawCalls = 0;
    bool isOpening = true;

    void frame() {
        const auto since = [](Clock::time_point then) { return Millis(Clock::now() - then).count(); };
        Renderer& renderer = engine().renderer();
        const bool wasChanging = scenes().isChanging();
        const auto start = Clock::now();
        engine().step();
        // While opening, a frame is drawn whole, and whole again below: a first drawing in part, less a second one
        // that is whole, would leave less than its loading, and less than nothing for a frame without any.
        if (isOpening) renderer.invalidate();
        const bool changed = renderer.buildFrame();
        const double built = since(start);
        if (changed)
            renderer.rasterise(), renderer.finish();
        else
            renderer.prepareSoon();
        if (!wasChanging && !scenes().isChanging()) logic.push_back(built), whole.push_back(since(start));
        // From the frame's start: what a player works out between frames, such as where a picture lies, is no
        // work of the app's.
        work.push_back(since(start));
        if (changed && isOpening) {
            // Drawn again, the frame has nothing left to load: that time is the drawing's alone.
            const auto again = Clock::now();
            renderer.rasterise(), renderer.finish();
            work.back() -= since(again);
        }
        drawCalls = std::max(drawCalls, renderer.drawCalls());
    }

    /// The work beyond that of typical frames, in the costliest stretch: a screen may be reached through others.
    double openingWork() const {
        const double typical = percentile(work, 50);
        const auto extra = [&](std::size_t frame) { return work[frame] - typical; };
        double stretch = 0, most = 0;
        for (std::size_t frame = 0; frame < work.size(); ++frame) {
            stretch += extra(frame) - (frame < kOpeningFrames ? 0 : extra(frame - kOpeningFrames));
            most = std::max(most, stretch);
        }
        return most;
    }
};

void measure(Child& child, const Place& place) {
    // The map is timed coming from another screen; everything else coming from the map, which is already drawn, or
    // from what it comes over.
    const bool isMap = place.name == "scenes.mainmenu";
    if (!isMap) approach(child, place);
    child.run(1s);
    Stopwatch().frame();
    forgetPeak();

    Stopwatch watch;
    child.frame = [&] { watch.frame(); };
    if (isMap)
        goToMap(child);
    else
        enter(child, place);
    child.step(kFramesPerSecond / 2);
    const double opening = watch.openingWork();
    watch.drawCalls = 0;
    watch.isOpening = false;

    const std::size_t frames = place.isGame() ? kGameFrames : kScreenFrames, last = watch.work.size() + frames;
    child.frame = [&] {
        if (watch.work.size() == last) throw Enough();
        watch.frame();
    };
    try {
        if (place.isGame()) autoplay(child, place);
        child.step(frames);
    } catch (const Enough&) {
    }
    fmt::print(
        R"({{"name":"{}","open_ms":{:.1f},"logic_p99_ms":{:.2f},"frame_p99_ms":{:.2f},"draw_calls":{},"rss_mib":{:.1f}}})"
        "\n",
        place.name, opening, percentile(watch.logic, 99), percentile(watch.whole, 99), watch.drawCalls,
        peakResidentMiB());
}

}  // namespace

bool bench(const DriveOptions& options, const Names& names) {
    bool allWell = true;
    for (const Place& place : choose(listPlaces(options.resources), names)) {
        const auto outcome = inOwnProcess([&] {
            return std::vector<double>(1, attempt(options, place.name, [&](Child& child) { measure(child, place); }));
        });
        if (outcome.empty()) fmt::print("FAIL {} its process died\n", place.name);
        allWell &= !outcome.empty() && outcome.front();
    }
    return allWell;
}

}  // namespace frostfin
