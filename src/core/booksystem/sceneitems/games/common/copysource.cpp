/*
 * Hands out a draggable copy for each touch that begins on a source picture. The general form
 * makes, places and lifts the copy; the board form supplies an adopt step that registers it as a
 * piece.
 */
#include "core/booksystem/sceneitems/games/common/copysource.h"

namespace frostfin {

Handle giveCopies(gameabstract& game, CopySource source) {
    return game.onTouch(source.source, [source](const Touch& touch) {
        // Later phases of the touch belong to the copy's drag, which took the focus in lift().
        if (!touch.began()) return false;
        const Ref<DisplayObject> copy = source.makeCopy();
        // Anchor over anchor, so that a copy made like its source covers it exactly.
        const Point onScreen = source.source->parent()->localToContent(source.source->position());
        copy->setPosition(copy->parent()->contentToLocal(onScreen));
        // The copy must already be in place: its drag records this position as home, and lift()
        // measures the finger's offset from it.
        source.adopt(copy)->lift(touch);
        return true;
    });
}

Handle giveCopies(gameabstract& game, DropTargets& board, const Ref<DisplayObject>& source, std::string id,
                  std::function<Ref<DisplayObject>()> makeCopy) {
    return giveCopies(game, {.source = source,
                             .makeCopy = std::move(makeCopy),
                             .adopt = [&board, id = std::move(id)](const Ref<DisplayObject>& copy) {
                                 // The board is held by reference, so it must outlive the
                                 // listener.
                                 return board.addPiece(copy, id, true).drag;
                             }});
}

}  // namespace frostfin
