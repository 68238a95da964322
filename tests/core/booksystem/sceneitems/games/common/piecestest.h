// A bare game on the stage for the tests of the shared pieces, which the tests drive through real touches.
#pragma once

#include <gmock/gmock.h>

#include "core/apptest.h"
#include "core/booksystem/itembuilder.h"
#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "engine/display/shapes.h"

namespace frostfin {

/// Opens input with its only round, and leaves the rest to the pieces under test.
struct baregame : gameabstract {
    using gameabstract::closeInput, gameabstract::openInput;

    Ref<Group> build(const ItemSource& source) override { return beforeBuild(source); }
    void nextIteration() override { beforeNextIteration(); }
};

class SharedPiece : public AppTest {
protected:
    SharedPiece() {
        start();
        const auto document = xmlparser::ParseXmlText("<item/>");
        game = newItem<baregame>(stage(), document.required("item"));
        game->startGame();
        board = newGroup(stage());  // its coordinates are those of the touches
    }

    /// A square piece, 80 across, in the board unless a parent is given.
    Ref<Shape> squareAt(Point at, const Ref<Group>& parent = {}) {
        const Ref<Shape> shape = newRect(parent ? parent : board, Rect::around({}, {80, 80}));
        shape->setPosition(at);
        return shape;
    }

    Ref<baregame> game;
    Ref<Group> board;
};

}  // namespace frostfin
