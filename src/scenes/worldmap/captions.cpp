#include "scenes/worldmap/captions.h"

#include <array>

namespace frostfin {
namespace {

// On the screen: from any other icon and the edge, and from another caption, which would otherwise read on with it.
constexpr double kCaptionClearance = 6;
constexpr Size kCaptionSpacing{40, 16};
// Above or below its picture, a caption may stand aside from the middle by so much, where a neighbour leaves no room.
constexpr std::array kCaptionAside{0.0, -15.0, 15.0, -30.0, 30.0, -45.0, 45.0, -60.0, 60.0};
// What it costs a caption to stand elsewhere than in one line right above the middle of its picture: by side (above,
// below, left, right), in two lines, and for each unit aside.
constexpr std::array kSideCost{0.0, 1.0, 1.5, 1.5};
constexpr double kTwoLinesCost = 0.6, kAsideCost = 0.01;

// What a way of placing captions costs: first what they meet, then how far they are from plain captions, one line
// each, right above the middle of the picture.
using CaptionCost = std::array<double, 2>;

struct CaptionOption {
    CaptionPlace place;
    Rect bounds;       // in map units
    CaptionCost cost;  // alone, with what stands still
};

/// Which option of each caption makes the cheapest whole. Depth first, each caption's options in the order given,
/// leaving a branch as soon as it costs no less than the best whole found: costs only grow as captions are added.
std::vector<std::size_t> cheapest(const std::vector<std::vector<CaptionOption>>& options, Size spacing) {
    std::vector<std::size_t> choice(options.size()), best = choice;
    CaptionCost bestCost;
    bestCost.fill(std::numeric_limits<double>::infinity());
    const auto add = [](CaptionCost sum, const CaptionCost& more) {
        for (std::size_t part = 0; part < sum.size(); ++part) sum[part] += more[part];
        return sum;
    };
    // The least that the captions from each one on can add: each one's cheapest option, alone.
    std::vector<CaptionCost> least(options.size() + 1, CaptionCost{});
    for (std::size_t caption = options.size(); caption-- > 0;)
        least[caption] = add(least[caption + 1], options[caption].front().cost);
    const auto search = [&](const auto& self, std::size_t caption, const CaptionCost& cost) -> void {
        if (add(cost, least[caption]) >= bestCost) return;
        if (caption == options.size()) {
            best = choice;
            bestCost = cost;
            return;
        }
        for (std::size_t i = 0; i < options[caption].size(); ++i) {
            const CaptionOption& option = options[caption][i];
            CaptionCost next = add(cost, option.cost);
            const Rect grown = option.bounds.inset(-spacing.width, -spacing.height);
            for (std::size_t other = 0; other < caption; ++other)
                next[0] += grown.touches(options[other][choice[other]].bounds) ? 1 : 0;
            choice[caption] = i;
            self(self, caption + 1, next);
        }
    };
    search(search, 0, CaptionCost{});
    return best;
}

}  // namespace

// A caption may stand above its picture or below it, in the middle or a little aside, or at its left or right, in one
// line or, where its words allow, two. Once the map has zoomed here it may meet no other caption, no other game's
// picture or card, no neighbouring continent's icon, nothing of the room right above another game's picture, where it
// would read as that game's name, and not the edge of what every screen shows. Of the ways that meet nothing, the one
// nearest to plain captions wins; where there is none, the one that meets least.
void arrangeCaptions(const ContinentPlan& plan, const std::vector<Ref<GameIcon>>& games) {
    const std::size_t count = std::min(games.size(), plan.pGamePlaces.size());
    const double clearance = kCaptionClearance / plan.pZoomScale;
    const Size neighbour{kContinentIcon.width * kContinentIconScale, kContinentIcon.height * kContinentIconScale};
    std::vector<Rect> neighbours;
    for (const ContinentPlan& other : kContinents)
        if (other.pId != plan.pId) neighbours.push_back(Rect::around(other.pIcon, neighbour));
    const Rect seen = Rect::around({}, kAlwaysSeen);
    const auto isSeen = [&](const Rect& inMap) {
        const Rect onScreen = Rect::around(plan.fromScreenCentre(inMap.centre()),
                                           {inMap.width() * plan.pZoomScale, inMap.height() * plan.pZoomScale});
        return onScreen.intersected(seen) == onScreen;
    };

    std::vector<std::vector<CaptionOption>> options(count);
    for (std::size_t i = 0; i < count; ++i) {
        const auto addOption = [&](CaptionPlace place) {
            const Rect bounds = games[i]->captionBounds(place);
            const Rect grown = bounds.inset(-clearance, -clearance);
            const auto meets = [&](const Rect& other) { return grown.touches(other); };
            double clashes = static_cast<double>(std::ranges::count_if(neighbours, meets)) + (isSeen(grown) ? 0 : 1);
            for (std::size_t j = 0; j < count; ++j)
                if (j != i)
                    clashes += (meets(games[j]->footprint()) ? 1 : 0) + (bounds.touches(games[j]->titleRoom()) ? 1 : 0);
            double plainness = kSideCost[place.side] + std::abs(place.aside) * kAsideCost;
            if (games[i]->captionLines(place.form) > 1) plainness += kTwoLinesCost;
            options[i].push_back({place, bounds, {clashes, plainness}});
        };
        for (std::size_t form = 0; form < games[i]->captionForms(); ++form) {
            for (const double aside : kCaptionAside) {
                addOption({form, CaptionPlace::above, aside});
                addOption({form, CaptionPlace::below, aside});
            }
            addOption({form, CaptionPlace::left});
            addOption({form, CaptionPlace::right});
        }
        // A way that meets what stands still is kept only where there is nothing better, which also keeps the
        // search short.
        std::ranges::stable_sort(options[i], {}, &CaptionOption::cost);
        if (options[i].front().cost[0] == 0)
            std::erase_if(options[i], [](const auto& option) { return option.cost[0] > 0; });
    }
    const std::vector<std::size_t> best =
        cheapest(options, {kCaptionSpacing.width / plan.pZoomScale, kCaptionSpacing.height / plan.pZoomScale});
    for (std::size_t i = 0; i < count; ++i) games[i]->putCaption(options[i][best[i]].place);
}

}  // namespace frostfin
