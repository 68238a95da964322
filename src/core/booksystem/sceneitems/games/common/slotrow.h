// A row of slots, one piece in each, that the child puts in order by dragging pieces along it. A dropped piece takes
// the slot nearest to it: either it is inserted there and the pieces in between move up by one, or it swaps places
// with the piece that stood there. A piece on its way to a slot takes no touches.
#pragma once

#include "core/booksystem/sceneitems/games/gameabstract.h"

namespace frostfin {

enum class Reorder { insert, swap };

class SlotRow {
public:
    enum class Axis { horizontal, vertical };
    struct Rules {
        Reorder reorder = Reorder::insert;
        Axis axis = Axis::horizontal;  // the pieces move along it only
        /// After every drop while input is open, whether the order changed or not: the game judges the row.
        std::function<void()> onDrop;
        double heldScale = 1;  // of the resting scale
        double heldAlpha = 1;
        Millis glideTime = 300ms;
    };

    /// The slots are in the coordinates of the pieces' parent, in their order.
    SlotRow(gameabstract& game, std::vector<Point> slots, Rules rules)
        : pGame(game), pSlots(std::move(slots)), pRules(std::move(rules)) {}
    SlotRow(const SlotRow&) = delete;
    ~SlotRow() { clear(); }

    /// Piece k into slot k, at once; there must be a piece for every slot. Removes the pieces dealt before.
    void deal(const std::vector<Ref<DisplayObject>>& pieces);
    /// Removes the pieces from the screen.
    void clear();

    /// The pieces, slot by slot.
    std::vector<Ref<DisplayObject>> order() const;
    const std::vector<Point>& slots() const { return pSlots; }

private:
    struct Entry {
        Ref<DisplayObject> object;
        Ref<Drag> drag;
        double restingScale = 1;
    };

    double along(Point point) const { return pRules.axis == Axis::horizontal ? point.x : point.y; }
    std::size_t slotOf(const Entry& entry) const;
    std::size_t nearestSlot(Point point) const;
    void drop(Entry& entry);
    void settle(Entry& entry);
    void glideToSlot(Entry& entry);

    gameabstract& pGame;
    std::vector<Point> pSlots;
    Rules pRules;
    std::vector<std::unique_ptr<Entry>> pEntries;  // in slot order
};

}  // namespace frostfin
