#include <algorithm>
#include <numeric>

#include "core/booksystem/sceneitems/games/sortandclassify/sortimagebynumbers.h"
#include "drive/catalogue.h"
#include "support/likeness.h"

namespace frostfin {
namespace {

using sortandclassify::sortimagebynumbers;
using Strip = sortimagebynumbers::Strip;

/// How far apart in colour two upright lines of pixels are, on average over their rows but for the tenth that differ
/// most, so that the edge of a thing that crosses between them counts for little.
double seam(const Bitmap& left, int leftColumn, const Bitmap& right, int rightColumn) {
    std::vector<int> differences;
    // Clear of the rounded corners.
    const int rows = std::min(left.height, right.height), margin = rows / 20;
    for (int y = margin; y < rows - margin; ++y) {
        const Pixel &a = left.at(leftColumn, y), &b = right.at(rightColumn, y);
        differences.push_back(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b));
    }
    std::ranges::sort(differences);
    differences.resize(differences.size() * 9 / 10);
    return std::accumulate(differences.begin(), differences.end(), 0.0) / static_cast<double>(differences.size());
}

/// The columns of a strip's picture at its left and right edges, just inside what shows.
std::pair<int, int> edgesOf(const Bitmap& strip) {
    const Rect shown = opaqueExtent(strip);
    return {static_cast<int>(shown.left) + 1, static_cast<int>(shown.right) - 2};
}

/// The order in which the strips make one picture: the one whose edges meet most smoothly, as an eye sees it.
std::vector<const Strip*> pictureOrder(const sortimagebynumbers& game) {
    std::vector<Bitmap> pictures;
    for (const Strip& strip : game.pPuzzlePieces) pictures.push_back(pixelsShown(strip.picture));
    const std::size_t count = pictures.size();
    std::vector<std::vector<double>> cost(count, std::vector<double>(count));
    for (std::size_t a = 0; a < count; ++a)
        for (std::size_t b = 0; b < count; ++b)
            cost[a][b] = seam(pictures[a], edgesOf(pictures[a]).second, pictures[b], edgesOf(pictures[b]).first);
    std::vector<std::size_t> order(count), best;
    std::iota(order.begin(), order.end(), 0);
    double least = std::numeric_limits<double>::infinity();
    do {
        double total = 0;
        for (std::size_t k = 1; k < count; ++k) total += cost[order[k - 1]][order[k]];
        if (total < least) least = total, best = order;
    } while (std::ranges::next_permutation(order).found);
    std::vector<const Strip*> strips;
    for (const std::size_t k : best) strips.push_back(&game.pPuzzlePieces[k]);
    return strips;
}

/// Where a strip's box stands on the screen, whose middle the child takes it by.
Point boxOf(const Strip& strip) {
    return strip.box->localToContent({});
}

void play(Child& child, sortimagebynumbers& game) {
    while (true) {
        child.waitFor([&] { return child.isGameOver() || (game.isInputOpen() && !game.pPuzzlePieces.empty()); },
                      "strips to sort");
        if (child.isGameOver()) break;
        const int round = game.pIteration;
        const std::vector<const Strip*> order = pictureOrder(game);
        for (std::size_t slot = 1; slot <= order.size() && game.pIteration == round && game.isInputOpen(); ++slot) {
            const Strip& strip = *order[slot - 1];
            const int from = game.currentSquareOf(strip);
            if (from == static_cast<int>(slot)) continue;
            const Point grip = boxOf(strip);
            const double step = game.pGameGroup->localToContent({game.pSquares[slot - 1], 0}).x -
                                game.pGameGroup->localToContent({game.pSquares[from - 1], 0}).x;
            child.drag(grip, {grip.x + step, grip.y});
            child.run(300ms);
            child.expect(game.currentSquareOf(strip) == static_cast<int>(slot),
                         "a strip takes the slot it is dropped on");
            if (slot == 1) child.midPlay();
        }
        child.expect(game.pIteration != round || !game.isInputOpen(), "the picture, whole again, ends the round");
        child.waitFor([&] { return child.isGameOver() || game.pIteration != round; }, "the next picture");
    }
}

const Autoplayer autoplayer("sortandclassify.sortimagebynumbers", play);

}  // namespace
}  // namespace frostfin
