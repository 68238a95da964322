// Cross the river as a child plays it: it does the sum on the board, watches the leaves of the lane ahead, and taps
// when a leaf with the answer will be under the frog as it comes down.
#include "core/booksystem/sceneitems/games/maths/crosstheriver.h"

#include "core/libs/canvas.h"
#include "drive/catalogue.h"
#include "players/maths/sums.h"

namespace frostfin {
namespace {

using maths::crosstheriver;

constexpr int kFramesInTheAir = 18;  // from the tap to the landing, as the child has learnt
constexpr double kSure = 60;         // the leaf will be as near as this to the frog
constexpr double kSeenMargin = 90;

struct Sight {
    double frogAtLanding = 0;
    std::vector<std::pair<double, int>> leavesAtLanding;  // where each leaf of the lane ahead will be, and its number
};

bool isShown(const crosstheriver::Leaf& leaf) {
    const Ref<Group> text = leaf.pText->pDisplayGroup;
    return text->isVisible && text->alpha > 0.9;
}

/// What the child sees of the lane ahead, and where it will be when the frog comes down. Absent while the frog is
/// in the air, in the water, or out of sight.
std::optional<Sight> look(crosstheriver& game) {
    if (game.pJumping || !game.isInputOpen() || game.pCurrentLane > game.laneCount()) return {};
    const double step = game.pSpeed * kFramesInTheAir;
    Sight sight;
    const int on = game.pCurrentLane - 1;  // the lane that the frog is on; 0 is the bank
    const Ref<DisplayObject> frog = game.frog();
    sight.frogAtLanding = frog->x + (on > 0 ? step * game.lane(on).pDirection : 0);
    const Rect seen = visibleCanvas();
    if (sight.frogAtLanding < seen.left + kSeenMargin || sight.frogAtLanding > seen.right - kSeenMargin) return {};
    for (const auto& leaf : game.pLeaves) {
        if (leaf.pLane != game.pCurrentLane) continue;
        if (!isShown(leaf)) return {};
        const double x = leaf.group->x + step * game.lane(leaf.pLane).pDirection;
        sight.leavesAtLanding.emplace_back(x, std::stoi(leaf.pText->text()));
    }
    return sight;
}

void jump(Child& child, crosstheriver& game) {
    const Point point = game.pGameGroup->localToContent({kCanvasCentre.x, 660});
    child.press(point);
    child.lift();
}

/// Waits for the moment when a leaf with the answer, or for a mistake another leaf, will be right under the frog.
void hop(Child& child, crosstheriver& game, bool right) {
    const auto isTheMoment = [&] {
        const auto sight = look(game);
        if (!sight) return false;
        const int answer = Sum(game.pStatement->text()).value();
        std::optional<double> nearest;
        int number = 0;
        for (const auto& [x, shown] : sight->leavesAtLanding)
            if (!nearest || std::abs(x - sight->frogAtLanding) < std::abs(*nearest - sight->frogAtLanding)) {
                nearest = x;
                number = shown;
            }
        if (!nearest) return false;
        const double off = std::abs(*nearest - sight->frogAtLanding);
        return off < kSure && (number == answer) == right;
    };
    child.waitFor(isTheMoment, right ? "a leaf with the answer" : "a leaf with another number", 60s);
    jump(child, game);
    child.waitFor([&] { return game.pJumping || child.isGameOver(); }, "the frog to jump");
}

void play(Child& child, crosstheriver& game) {
    child.waitFor([&] { return !game.pJumping; }, "the crossing to open");
    child.makeMistake([&] { hop(child, game, false); });
    bool shown = false;
    while (!child.isGameOver()) {
        if (game.pScore >= 2 * crosstheriver::kPointsPerCrossing) {
            child.step();  // two crossings are enough; the clock runs out
            continue;
        }
        if (!look(game)) {
            child.step();
            continue;
        }
        if (game.pCurrentLane == 3 && !shown) {
            child.midPlay();
            shown = true;
        }
        hop(child, game, true);
        child.waitFor([&] { return !game.pJumping || child.isGameOver(); }, "the frog to land", 10s);
        child.expect(child.isGameOver() || game.frog()->alpha > 0, "a leaf with the answer holds the frog");
    }
}

const Autoplayer autoplayer("maths.crosstheriver", play);

}  // namespace
}  // namespace frostfin
