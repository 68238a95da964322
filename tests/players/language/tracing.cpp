/*
 * Plays the shape-tracing game turn by turn until it is over. In each round waitForShape waits for
 * the next shape and traceShape follows its checkpoints to the end. The first shape of the first
 * round is strayed from once beforehand.
 */
#include "tracing.h"

#include "core/booksystem/sceneitems/games/language/traceshapes.h"
#include "drive/catalogue.h"

namespace frostfin {
namespace {

using language::traceshapes;

/// Until the game shows a shape to trace, or the round is over.
bool waitForShape(Child& child, traceshapes& game, const language::traceableshape* done) {
    child.waitFor(
        [&] {
            return child.isGameOver() || game.pGameFinished ||
                   (game.pCurrentShape && game.pCurrentShape.get() != done && shownCheckpoint(*game.pCurrentShape));
        },
        "a shape to trace");
    return !child.isGameOver() && !game.pGameFinished;
}

void play(Child& child, traceshapes& game) {
    for (child.waitForTurn(); !child.isGameOver(); child.waitForTurn()) {
        // Remembers the shape last traced, so that the wait passes over it for as long as it stays
        // current.
        const language::traceableshape* done = nullptr;
        while (waitForShape(child, game, done)) {
            const auto& shape = *game.pCurrentShape;
            if (game.pIteration == 1 && !done) {
                child.makeMistake([&] { strayOffShape(child, shape); });
                child.run(1500ms);  // the trace turns red and starts again where it was
                // One path only, so that midPlay comes before traceShape takes up whatever paths
                // remain.
                tracePath(child, shape);
                child.midPlay();
            }
            traceShape(child, shape);
            done = &shape;
            child.run(300ms);
        }
        child.waitFor([&] { return child.isGameOver() || game.pGameFinished; }, "the round to end");
    }
}

const Autoplayer autoplayer("language.traceshapes", play);

}  // namespace
}  // namespace frostfin
