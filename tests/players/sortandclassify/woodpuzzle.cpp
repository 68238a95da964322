/*
 * Solves the wooden puzzle by comparing outlines. At every turn the hollows and the pieces are
 * captured as bitmaps, and each hollow then gets the loose piece whose solid pixels overlap it
 * best. On the first turn, the piece that suits no hollow is tried first and has to glide home.
 * Whether a piece is still loose is read live from the game, while the bitmaps stay as they were
 * captured.
 */
#include "core/booksystem/sceneitems/games/sortandclassify/woodpuzzle.h"

#include "drive/catalogue.h"
#include "support/likeness.h"

namespace frostfin {
namespace {

using sortandclassify::woodpuzzle;

/// How alike two outlines are: of the pixels solid in either, the share solid in both, the pictures laid on each
/// other by their middles.
double alike(const Bitmap& a, const Bitmap& b) {
    int both = 0, either = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            // The second bitmap is stretched over the first, so their sizes may differ: column 50
            // of 100 is compared with column 20 of 40.
            const int bx = x * b.width / a.width, by = y * b.height / a.height;
            const bool inA = a.at(x, y).a > 128, inB = b.at(bx, by).a > 128;
            both += inA && inB;
            either += inA || inB;
        }
    // With 60 pixels solid in both and 80 in either, the likeness is 0.75. Two empty pictures
    // count as unlike, which also avoids dividing by zero.
    return either == 0 ? 0 : double(both) / either;
}

struct Board {
    std::vector<std::pair<Ref<Image>, Bitmap>> hollows;
    // Points to the game's own pieces rather than copies, so that a piece placed during the turn
    // is passed over for the next hollow.
    std::vector<std::pair<woodpuzzle::Piece*, Bitmap>> pieces;

    /// The loose piece whose outline is likest the hollow's, and how alike.
    std::pair<woodpuzzle::Piece*, double> likest(const Bitmap& hollow) const {
        // Starting below zero lets even a piece with no overlap win; the pointer stays null only
        // when no loose piece is left.
        std::pair<woodpuzzle::Piece*, double> best{nullptr, -1};
        for (const auto& [piece, outline] : pieces)
            if (!piece->pPlaced)
                if (const double likeness = alike(hollow, outline); likeness > best.second) best = {piece, likeness};
        return best;
    }
    /// The piece that fits no hollow well.
    woodpuzzle::Piece* oddOne() const {
        // A likeness is at most 1, so the first piece looked at always replaces this start.
        std::pair<woodpuzzle::Piece*, double> worst{nullptr, 2};
        for (const auto& [piece, outline] : pieces) {
            double fit = 0;
            // Each piece is judged by its best hollow. Pieces with best fits of 0.9, 0.4 and 0.8
            // make the second the odd one.
            for (const auto& hollow : hollows) fit = std::max(fit, alike(hollow.second, outline));
            if (fit < worst.second) worst = {piece, fit};
        }
        return worst.first;
    }
};

Board lookAt(woodpuzzle& game) {
    Board board;
    for (const auto& silhouette : game.pFinalPieces)
        board.hollows.emplace_back(silhouette.image, pixelsShown(silhouette.image));
    for (auto& piece : game.pPuzzlePieces) board.pieces.emplace_back(&piece, pixelsShown(piece.image));
    return board;
}

void play(Child& child, woodpuzzle& game) {
    bool mistaken = false;
    int rounds = 0;
    for (child.waitForTurn(); !child.isGameOver(); child.waitForTurn()) {
        const Board board = lookAt(game);
        // The exchange hands back the old value and sets the flag, so this branch runs on the
        // first turn only.
        if (!std::exchange(mistaken, true)) {
            woodpuzzle::Piece* odd = board.oddOne();
            child.makeMistake(
                [&] { child.drag(Child::centreOf(odd->image), Child::centreOf(board.hollows[0].first)); });
            child.waitFor([&] { return !odd->drag->isGliding(); }, "the piece to go home");
        }
        for (const auto& [hollow, outline] : board.hollows) {
            woodpuzzle::Piece* piece = board.likest(outline).first;
            child.expect(piece, "a piece is left for every hollow");
            const Point clumsiness = polar(child.whim.real(0, 30), child.whim.real(0, 360));
            child.drag(Child::centreOf(piece->image), Child::centreOf(hollow) + clumsiness);
            child.expect(piece->pPlaced, "a piece let go over its hollow stays in it");
            child.run(200ms);
            // Counts hollows filled over all boards, as the counter lives outside the turn loop.
            if (++rounds == 5) child.midPlay();
        }
        child.waitFor([&] { return game.pGameFinished || child.isGameOver(); }, "the board to be done");
    }
}

const Autoplayer autoplayer("sortandclassify.woodpuzzle", play);

}  // namespace
}  // namespace frostfin
