/*
 * Saves a picture of each chosen place in a freshly launched app, and for games a second one from
 * mid-play.
 */
#include "drive/commands.h"

namespace frostfin {

bool gallery(const DriveOptions& options, const std::filesystem::path& folder, const Names& names) {
    std::filesystem::create_directories(folder);
    return attemptEach(options, choose(listPlaces(options.resources), names), [&](Child& child, const Place& place) {
        std::string stem = place.name;
        // A slash would point into a subfolder that is not created here: a/b gives a-b.png and
        // a-b-play.png.
        std::ranges::replace(stem, '/', '-');
        open(child, place);
        child.run(1300ms);
        child.screenshot(folder / (stem + ".png"));
        if (!place.isGame()) return;

        playToMidPlay(child, place, [&] { child.screenshot(folder / (stem + "-play.png")); });
    });
}

}  // namespace frostfin
