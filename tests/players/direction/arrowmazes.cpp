// The three mazes with arrow buttons. The child finds the way from the pictures on the board alone.
#include <deque>

#include "core/booksystem/sceneitems/games/direction/arrowmaze.h"
#include "core/libs/tablehelper.h"
#include "drive/catalogue.h"

namespace frostfin {
namespace {

using namespace direction;

/// Whether a step looks possible.
using Sight = bool (*)(const MazePicture& board, Spot from, Spot to);

/// The names of the pictures shown at a point, back to front.
std::string shownAt(const MazePicture& board, Point point) {
    std::string names;
    for (const auto& object : board.children())
        if (const auto image = object.as<Image>(); image && image->isVisible && distance(image->position(), point) < 1)
            names += image->file();
    return names;
}

bool seesGap(const MazePicture& board, Spot from, Spot to) {
    // A gap is drawn midway between two cell centres, so the step is judged there and not on
    // either cell.
    return mentions(shownAt(board, (board.centreOf(from) + board.centreOf(to)) / 2), "gap");
}

bool seesFirstColour(const MazePicture& board, Spot, Spot to) {
    // The joined names must match exactly, so an extra picture on either cell makes them differ. A
    // point with no pictures gives an empty string, which keeps the search on the board as long as
    // the first cell shows one.
    return shownAt(board, board.centreOf(to)) == shownAt(board, board.centreOf({1, 1}));
}

bool seesStrawberry(const MazePicture& board, Spot, Spot to) {
    return mentions(shownAt(board, board.centreOf(to)), "strawberry");
}

/// The shortest way to the goal or, where none can be stepped on, to the end of the trail.
std::vector<Side> findWay(const MazePicture& board, Sight sees) {
    Spot spot = board.pCharacter.spot;
    // Holds the way to each cell reached and doubles as the visited set. Cells are taken in order
    // of distance, so the first way stored for a cell is a shortest one.
    std::map<Spot, std::vector<Side>> ways{{spot, {}}};
    for (std::deque open{spot}; !open.empty(); open.pop_front()) {
        spot = open.front();
        // Stopping here leaves spot on the goal. If the queue runs dry instead, spot is the last
        // cell taken, one of the farthest from the start, which is the end of a single trail.
        if (board.pObject.object && board.pObject.object->position() == board.centreOf(spot)) break;
        for (const Side side : kSides) {
            const Spot next = spot.neighbour(side);
            if (ways.contains(next) || !sees(board, spot, next)) continue;
            (ways[next] = ways[spot]).push_back(side);
            open.push_back(next);
        }
    }
    return ways[spot];
}

void press(Child& child, arrowmaze& game, Side side) {
    // The wait comes before the tap, so a walk still under way from the previous press is finished
    // first.
    child.waitFor([&] { return !game.pAnimating && !game.pGameFinished; }, "the walker to stand still");
    child.tap(game.button(side));
}

void walkMaze(Child& child, arrowmaze& game, Sight sees) {
    const std::vector<Side> way = findWay(*game.pMazeRepresentation, sees);
    for (int steps = 0; const Side side : way) {
        press(child, game, side);
        if (++steps == 3 && game.pIteration == 2) child.run(200ms), child.midPlay();
    }
    // Checked straight after the last tap, without a wait, so the game has to set the flag as it
    // takes the final step.
    child.expect(game.pGameFinished, "the way that is shown wins the round");
}

Play playBy(Sight sees, bool hasMistakes) {
    // Copies sees and hasMistakes, because the returned player runs after playBy has ended.
    return [=](Child& child) {
        auto& game = child.game<arrowmaze>();
        const auto leaveTheBoard = [&] { press(child, game, Side::north); };
        hasMistakes ? child.makeMistake(leaveTheBoard) : leaveTheBoard();
        // The way is worked out anew in each round, once the turn has come.
        for (child.waitForTurn(); !child.isGameOver(); child.waitForTurn()) walkMaze(child, game, sees);
    };
}

const Autoplayer walls("direction.mazewitharrows", playBy(seesGap, true));
const Autoplayer colours("direction.colormazewitharrows", playBy(seesFirstColour, true));
const Autoplayer trail("direction.mazewithexample", playBy(seesStrawberry, false));

}  // namespace
}  // namespace frostfin
