// The picture of one round of a grid game. It is drawn in its own units, with the top-left cell on the origin,
// and then fitted into the box that the page leaves for it.
#pragma once

#include "core/booksystem/sceneitems/games/direction/maze.h"
#include "core/libs/xmlparser.h"
#include "engine/display/displayobject.h"

namespace frostfin::direction {

/// A puzzle's @rows and @columns.
GridSize gridSizeOf(const XmlNode& puzzle);
/// The box of @maxwidth by @maxheight round @x and @y.
Rect boxOf(const XmlNode& maze);

class MazePicture : public Group {
public:
    struct Figure {
        Ref<DisplayObject> object;
        Spot spot;
    };

    /// The pitch leads from one cell's centre to the next, across and down.
    explicit MazePicture(Size pitch) : pPitch(pitch) {}

    Point centreOf(Spot spot) const;
    /// Centres and scales what has been drawn. What moves afterwards does not shift the picture.
    void fitInto(const Rect& box);

    Figure pCharacter, pObject;  // the walker and its goal

private:
    Size pPitch;
};

}  // namespace frostfin::direction
