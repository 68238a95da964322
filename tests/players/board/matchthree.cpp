// The match-three games. The child reads the gems off the board as they are shown, by their pictures and places,
// and swaps two neighbours that make a line there; it plays until the card is won, or a few lines are made.
#include "core/booksystem/sceneitems/games/board/bejeweled.h"
#include "core/libs/tablehelper.h"
#include "drive/catalogue.h"

namespace frostfin {
namespace {

using namespace board;

constexpr int kLevelsWanted = 2;  // the card comes with the second

/// The gems on show, once every one has come to rest on its square: kinds are told apart by their pictures.
std::optional<MatchBoard> boardSeen(const bejeweled& game) {
    MatchBoard seen(game.pRows, game.pColumns, game.pKinds);
    std::vector<std::string> pictures;
    int placed = 0;
    const std::function<bool(const Ref<Group>&)> look = [&](const Ref<Group>& group) {
        for (const auto& object : group->children()) {
            if (const auto inner = object.as<Group>()) {
                if (!look(inner)) return false;
                continue;
            }
            const auto image = object.as<Image>();
            if (!image || !image->isVisible || !mentions(image->file(), "/gem")) continue;
            const Point place = image->position() / game.pSquareSize;
            const Cell cell{static_cast<int>(std::lround(place.y)) + 1, static_cast<int>(std::lround(place.x)) + 1};
            if (distance(place, {cell.column - 1.0, cell.row - 1.0}) > 0.01 || !seen.contains(cell)) return false;
            if (!hasItem(pictures, image->file())) pictures.push_back(image->file());
            seen.set(cell, static_cast<int>(std::ranges::find(pictures, image->file()) - pictures.begin()) + 1);
            ++placed;
        }
        return true;
    };
    if (!game.pBoardGroup || !look(game.pBoardGroup) || placed != game.pRows * game.pColumns) return {};
    return seen;
}

/// The swaps that make a line, those that make the most gems go first.
std::vector<Move> winningSwaps(const MatchBoard& board) {
    std::vector<std::pair<int, Move>> found;
    for (int row = 1; row <= board.rows(); ++row)
        for (int column = 1; column <= board.columns(); ++column)
            for (const Cell next : {Cell{row, column + 1}, Cell{row + 1, column}}) {
                if (!board.contains(next)) continue;
                MatchBoard trial = board;
                trial.swap({row, column}, next);
                int gems = 0;
                for (const Run& run : trial.runs()) gems += getLength(run);
                if (gems > 0) found.push_back({gems, {{row, column}, next}});
            }
    std::ranges::stable_sort(found, std::greater{}, &std::pair<int, Move>::first);
    std::vector<Move> moves;
    for (const auto& [gems, move] : found) moves.push_back(move);
    return moves;
}

void swapGems(Child& child, const bejeweled& game, const Move& move) {
    const auto place = [&](Cell cell) { return game.pBoardGroup->localToContent(game.centreOf(cell)); };
    if (child.whim.chance(0.5)) {
        child.tap(place(move.from));
        child.run(Millis(child.whim.between(200, 500)));
        child.tap(place(move.to));
    } else {
        child.drag(place(move.from), place(move.to));
    }
}

void play(Child& child, bejeweled& game) {
    const bool isForCard = game.isCardDue();
    const int wanted = kLevelsWanted;
    int moves = 0;
    for (;; ++moves) {
        std::optional<MatchBoard> seen;
        child.waitFor(
            [&] {
                if (game.pState != bejeweled::State::idle) return game.pState == bejeweled::State::over;
                return bool(seen = boardSeen(game));
            },
            "the gems to come to rest", 60s);
        if (moves == 1 || game.pIteration >= wanted) child.midPlay();  // a line has just gone, and the board is full
        if (game.pState == bejeweled::State::over || game.pIteration >= wanted || (!isForCard && game.pScore >= 6))
            break;
        const std::vector<Move> swaps = winningSwaps(*seen);
        if (swaps.empty()) break;  // a board can run out of moves, and then only the clock goes on
        child.run(Millis(child.whim.between(300, 700)));
        const int score = game.pScore;
        swapGems(child, game, swaps[child.whim.between(0, std::min(2, getLength(swaps) - 1))]);
        child.waitFor([&] { return game.pScore > score || game.pState == bejeweled::State::over; },
                      "the line that was seen to score", 5s);
    }
    child.expect(!isForCard || game.pIteration >= wanted,
                 fmt::format("the card is won before the time runs out (level {}, {} points, {} moves, state {})",
                             game.pIteration, game.pScore, moves, static_cast<int>(game.pState)));
    child.waitFor([&] { return child.isGameOver(); }, "the time to run out", 60s);
}

const Autoplayer gems("board.bejeweled", play);
const Autoplayer hayloft("board.bejeweled_hayloft", play);

}  // namespace
}  // namespace frostfin
