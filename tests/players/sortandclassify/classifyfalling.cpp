// The falling-classify games as a child plays them: it looks at each picture as it comes down, finds the basket that
// shows the same colour or the same picture, and pushes it that way; a picture like neither basket it lets fall.
// Once, it pushes one into the other basket, and sees that nothing is scored.
#include "core/booksystem/sceneitems/games/sortandclassify/classifyfallingobjects.h"
#include "drive/catalogue.h"
#include "players/smallchild.h"
#include "support/likeness.h"

namespace frostfin {
namespace {

using sortandclassify::classifyfallingobjects;
using Falling = classifyfallingobjects::Falling;

constexpr Millis kSeenComing = 350ms;  // it has watched the picture come down before it is in reach
constexpr double kPush = 260;          // how far sideways the finger sweeps

/// The colour in the lower middle of a picture, clear of a ball's shine and a basket's handle and rim.
Color colourOf(const Ref<DisplayObject>& object) {
    const auto colour = meanColourIn(pixelsSeen(object), {.left = 0.4, .top = 0.5, .right = 0.6, .bottom = 0.7}, 200);
    if (!colour) throw Failure("a picture shows nothing in its middle");
    return *colour;
}

/// Of two pictures, how unlike they look: the mean difference of colour and cover, sampled on a grid.
double unlikeness(const Bitmap& a, const Bitmap& b) {
    constexpr int kSamples = 24;
    double total = 0;
    for (int i = 0; i < kSamples; ++i)
        for (int j = 0; j < kSamples; ++j) {
            const Pixel p = sampleAt(a, i, j, kSamples), q = sampleAt(b, i, j, kSamples);
            total +=
                std::abs(p.r * p.a - q.r * q.a) + std::abs(p.g * p.a - q.g * q.a) + std::abs(p.b * p.a - q.b * q.a);
        }
    return total / (kSamples * kSamples) / (255.0 * 255 * 3);
}

/// The basket, 0 or 1, that looks like the picture; none when neither does.
std::optional<int> basketFor(const classifyfallingobjects& game, const Ref<DisplayObject>& object) {
    std::array<double, 2> unlike{};
    for (int side = 0; side < 2; ++side) {
        const Ref<DisplayObject>& basket = game.pBaskets[side].object;
        if (game.pKind == classifyfallingobjects::Kind::colours) {
            const Color a = colourOf(object), b = colourOf(basket);
            unlike[side] = colourDifference(a, b) / 3;
        } else {
            unlike[side] = unlikeness(pixelsSeen(object), pixelsSeen(basket));
        }
    }
    const int likest = unlike[0] <= unlike[1] ? 0 : 1;
    if (unlike[likest] > 0.08) return {};
    return likest;
}

/// The lowest picture still coming down within reach that the child has not yet thought about.
std::shared_ptr<Falling> nextInReach(const classifyfallingobjects& game,
                                     const std::set<std::shared_ptr<Falling>>& thought) {
    std::shared_ptr<Falling> lowest;
    for (const auto& falling : game.pTrash) {
        const double y = falling->object->y;
        if (thought.contains(falling) || falling->object->isRemoved() || !game.isInGrabBand(y - 40) ||
            y > game.pBaskets[0].object->y - 60)
            continue;
        if (!lowest || y > lowest->object->y) lowest = falling;
    }
    return lowest;
}

void play(Child& child, classifyfallingobjects& game) {
    child.waitForTurn();
    child.run(classifyfallingobjects::kPopTime);  // the baskets have sprung up to their size
    std::set<std::shared_ptr<Falling>> thought;   // held, so that none is taken for a new one
    bool hasMistaken = false;
    while (!child.isGameOver()) {
        const std::shared_ptr<Falling> falling = game.isInputOpen() ? nextInReach(game, thought) : nullptr;
        if (!falling) {
            child.run(kFrameTime);
            continue;
        }
        thought.insert(falling);
        std::optional<int> side = basketFor(game, falling->object);
        if (!side) continue;
        const bool isMistake = !hasMistaken && game.pScore >= 2;
        if (isMistake) side = 1 - *side, hasMistaken = true;

        child.run(kSeenComing);
        if (falling->object->isRemoved() || !game.isInputOpen()) continue;
        const int scored = game.pScore;
        const Point at = Child::centreOf(falling->object) + Point{0, 6};
        child.press(at);
        child.slideTo(at + Point{*side == 0 ? -kPush : kPush, 0}, 250ms);
        child.lift();
        if (game.pScore >= 3) child.midPlay();
        if (isMistake) {
            child.run(classifyfallingobjects::kThrowTime + 100ms);
            child.expect(game.pScore == scored, "a picture in the wrong basket scores nothing");
        }
    }
    child.expect(game.pScore >= game.pObjectsToFinish, "the game ends with its throws");
}

const Autoplayer colours("paintandcolor.classifyfallingobjects", play);
const Autoplayer objects("sortandclassify.classifyfallingobjects", play);

}  // namespace
}  // namespace frostfin
