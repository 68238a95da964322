/*
 * Keeps one draggable piece in each slot and reorders the pieces when one is dropped. The order of
 * pEntries is the order of the row: a piece's slot is its index there, so a drop first rearranges
 * the entries and then lets the displaced pieces glide to the slots that their new indices name.
 * Lifting a piece changes its scale and alpha, and both a drop and an aborted drag restore them
 * through settle().
 */
#include "core/booksystem/sceneitems/games/common/slotrow.h"

namespace frostfin {

void SlotRow::deal(const std::vector<Ref<DisplayObject>>& pieces) {
    // The old pieces go before the count is checked, so a wrong count throws and leaves the row
    // empty.
    clear();
    if (pieces.size() != pSlots.size()) throw std::invalid_argument("a row needs a piece for every slot");
    for (std::size_t slot = 0; slot < pieces.size(); ++slot) {
        const Ref<DisplayObject>& object = pieces[slot];
        object->setPosition(pSlots[slot]);
        // Each entry is allocated by itself because the drag's callbacks keep its address;
        // reordering pEntries then moves only the pointers.
        auto owned = std::make_unique<Entry>(Entry{.object = object, .restingScale = object->xScale});
        Entry* const entry = owned.get();
        pEntries.push_back(std::move(owned));
        entry->drag = pGame.makeDraggable(
            object, {.isOpen = [this, entry] { return pGame.isInputOpen() && !entry->drag->isGliding(); },
                     .constrain =
                         [this, entry](Point place) {
                             const Point slot = pSlots[slotOf(*entry)];
                             return pRules.axis == Axis::horizontal ? Point{place.x, slot.y} : Point{slot.x, place.y};
                         },
                     .onLift =
                         [this, entry] {
                             pGame.tween(entry->object, {.scale = entry->restingScale * pRules.heldScale,
                                                         .alpha = pRules.heldAlpha,
                                                         .time = 100ms});
                         },
                     .onDrop = [this, entry] { drop(*entry); },
                     .onAbort = [this, entry] { settle(*entry); }});
    }
}

void SlotRow::clear() {
    for (const auto& entry : std::exchange(pEntries, {})) entry->object->removeSelf();
}

std::vector<Ref<DisplayObject>> SlotRow::order() const {
    std::vector<Ref<DisplayObject>> order;
    for (const auto& entry : pEntries) order.push_back(entry->object);
    return order;
}

std::size_t SlotRow::slotOf(const Entry& entry) const {
    // Compares addresses, so the entry must be one of the row's own; for another, the result would
    // be the number of entries, which is no slot.
    return std::ranges::find(pEntries, &entry, &std::unique_ptr<Entry>::get) - pEntries.begin();
}

// A tie goes to the slot that comes first.
std::size_t SlotRow::nearestSlot(Point point) const {
    std::size_t nearest = 0;
    for (std::size_t slot = 1; slot < pSlots.size(); ++slot)
        if (std::abs(along(pSlots[slot]) - along(point)) < std::abs(along(pSlots[nearest]) - along(point)))
            nearest = slot;
    return nearest;
}

void SlotRow::drop(Entry& entry) {
    // Both slots are worked out before the entries move, since slotOf() gives the new index
    // afterwards.
    const std::size_t from = slotOf(entry), to = nearestSlot(entry.object->position());
    const auto at = [this](std::size_t slot) { return pEntries.begin() + static_cast<std::ptrdiff_t>(slot); };
    if (pRules.reorder == Reorder::swap) {
        std::swap(pEntries[from], pEntries[to]);
    } else if (to < from) {
        // Toward the front, the pieces in between move back by one: in A B C D, taking D from 3 to
        // 1 gives A D B C.
        std::rotate(at(to), at(from), at(from + 1));
    } else {
        // Toward the end, they move forward: taking A from 0 to 2 gives B C A D. With equal slots
        // the range holds one piece and nothing changes.
        std::rotate(at(from), at(from + 1), at(to + 1));
    }
    // The pieces that made room go first, so that the dropped one lands on top.
    for (const auto& each : pEntries)
        if (each.get() != &entry && each->object->position() != pSlots[slotOf(*each)]) {
            each->object->toFront();
            glideToSlot(*each);
        }
    settle(entry);
    // Comes last, when order() already gives the new row though the pieces still glide. The entry
    // must not be used after this call, as the game may deal a new row in it and so free the
    // entry.
    if (const auto onDrop = pRules.onDrop) onDrop();
}

void SlotRow::settle(Entry& entry) {
    pGame.tween(entry.object, {.scale = entry.restingScale, .alpha = 1, .time = 100ms});
    entry.object->toFront();
    glideToSlot(entry);
}

void SlotRow::glideToSlot(Entry& entry) {
    entry.drag->glideTo(pSlots[slotOf(entry)], pRules.glideTime);
}

}  // namespace frostfin
