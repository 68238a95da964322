/*
 * Turns grid positions into drawing positions and scales the finished drawing into its box on the
 * page.
 */
#include "core/booksystem/sceneitems/games/direction/mazepicture.h"

#include "core/booksystem/sceneitems/games/common/layout.h"

namespace frostfin::direction {

GridSize gridSizeOf(const XmlNode& puzzle) {
    const GridSize usual;
    return {puzzle.integer("rows").value_or(usual.rows), puzzle.integer("columns").value_or(usual.columns)};
}

Rect boxOf(const XmlNode& maze) {
    return Rect::around(pointOf(maze), {maze.requiredNumber("maxwidth"), maze.requiredNumber("maxheight")});
}

Point MazePicture::centreOf(Spot spot) const {
    // With a pitch of 120 x 120, row 2, column 3 lies at (240, 120).
    return {pPitch.width * (spot.pColumn - 1), pPitch.height * (spot.pRow - 1)};
}

void MazePicture::fitInto(const Rect& box) {
    anchorChildren = true;
    pinnedBounds = localBounds();
    setPosition(box.centre());
    // The smaller ratio keeps the proportions and lets both dimensions fit.
    setScale(std::min(box.width() / width(), box.height() / height()));
}

}  // namespace frostfin::direction
