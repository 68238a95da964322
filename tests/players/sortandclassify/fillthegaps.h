// How a child fills the gaps of a picture, by the shapes that it sees: for the autoplayer and the game's tests.
#pragma once

#include "core/booksystem/sceneitems/games/sortandclassify/fillthegaps.h"
#include "drive/child.h"

namespace frostfin::gaps {

/// The pieces that wait to be put into a gap, and are at rest.
std::vector<const sortandclassify::fillthegaps::Piece*> loosePieces(const sortandclassify::fillthegaps& game);
/// Where the picture has the gap of the piece's shape, in content coordinates: not the game's own place for it.
/// Nothing when no picture is shown.
std::optional<Point> gapFor(const sortandclassify::fillthegaps& game, const sortandclassify::fillthegaps::Piece& piece);

}  // namespace frostfin::gaps
