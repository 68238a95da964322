// A picture that never runs out: every finger that comes down on it takes a fresh copy away, to be dragged. On a
// board of drop targets a copy that finds no place flies back into its source and vanishes.
#pragma once

#include "core/booksystem/sceneitems/games/common/droptargets.h"

namespace frostfin {

struct CopySource {
    Ref<DisplayObject> source;
    /// Makes a copy, in the group in which it is to be dragged; the source then lays it over itself.
    std::function<Ref<DisplayObject>()> makeCopy;
    /// Makes the copy draggable, and returns the drag that is to take the finger.
    std::function<Ref<Drag>(const Ref<DisplayObject>& copy)> adopt;
};

/// Answers while input is open, for as long as the game binds what it is called in (see gameabstract::onTouch).
Handle giveCopies(gameabstract& game, CopySource source);

/// The copies are pieces of the board, with the id, that vanish when they are sent home.
Handle giveCopies(gameabstract& game, DropTargets& board, const Ref<DisplayObject>& source, std::string id,
                  std::function<Ref<DisplayObject>()> makeCopy);

}  // namespace frostfin
