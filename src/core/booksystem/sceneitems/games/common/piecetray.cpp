/*
 * Keeps every piece in one list, those in the column first, and moves pieces between the scroll
 * view and the board's group. A touch in the column is watched until its direction is clear, then
 * becomes either a drag of the piece or a scroll. A dropped or aborted piece may come back the
 * other way. Each change of membership ends in a restack, which sorts the column and lets its
 * pieces glide to their places.
 */
#include "core/booksystem/sceneitems/games/common/piecetray.h"

#include "engine/input/input.h"

namespace frostfin {

PieceTray::PieceTray(gameabstract& game, const Ref<Group>& parent, Rules rules)
    : PieceTray(
          static_cast<Owner&>(game), [&game] { return game.isInputOpen(); }, parent, std::move(rules)) {
    // These replace the bindings that the other constructor has just set, so that listeners go
    // through the game. The touch listener also hears touches while input is closed, so a release
    // then still clears the finger; onTouch asks the gate itself when a finger comes down.
    pBindTouch = [&game](const Ref<DisplayObject>& object, std::function<bool(const Touch&)> listener) {
        game.onTouch(object, std::move(listener), {.whileClosed = true});
    };
    pBindTap = [&game](const Ref<DisplayObject>& object, std::function<void()> action) {
        game.onTap(object, std::move(action));
    };
    pMakeDrag = [&game](const Ref<DisplayObject>& object, DragRules rules) {
        return game.makeDraggable(object, std::move(rules));
    };
}

PieceTray::PieceTray(Owner& owner, std::function<bool()> isOpen, const Ref<Group>& parent, Rules rules)
    : pOwner(owner),
      pIsOpen(std::move(isOpen)),
      pParent(parent),
      pRules(std::move(rules)),
      pView(newScrollView(parent, pRules.window, {pRules.margin, pRules.margin})) {
    pBindTouch = [&owner](const Ref<DisplayObject>& object, std::function<bool(const Touch&)> listener) {
        object->onTouch(owner.lifetime(), std::move(listener));
    };
    pBindTap = [&owner, this](const Ref<DisplayObject>& object, std::function<void()> action) {
        object->onTap(owner.lifetime(), [this, action = std::move(action)](const Tap&) {
            // A tap while the gate is closed does nothing but still counts as handled.
            if (pIsOpen()) action();
            return true;
        });
    };
    pMakeDrag = [&owner](const Ref<DisplayObject>& object, DragRules rules) {
        rules.owner = &owner;
        return makeDraggable(object, std::move(rules));
    };
}

PieceTray::~PieceTray() {
    pView->removeSelf();
    // Pieces on the board are in the parent and not in the view, so removing the view alone would
    // leave them behind.
    for (const auto& entry : pEntries) entry->object->removeSelf();
}

void PieceTray::add(const Ref<DisplayObject>& piece) {
    // Each entry has its own allocation, because the listeners below keep its address while the
    // list is sorted and rotated.
    auto owned = std::make_unique<Entry>(Entry{.object = piece, .ownScale = piece->xScale});
    Entry* const entry = owned.get();
    // Finds the first entry outside the column; inserting before it keeps the column's entries
    // together at the front.
    const auto inColumn = std::ranges::find_if(pEntries, [](const auto& each) { return !each->inColumn; });
    pEntries.insert(inColumn, std::move(owned));

    pView->content()->insert(piece);
    piece->setScale(entry->ownScale * pRules.scale);
    // The new piece is already counted, hence the one less: the third piece gets index 2.
    piece->setPosition(placeOf(static_cast<int>(pieces().size()) - 1));
    pBindTouch(piece, [this, entry](const Touch& touch) { return onTouch(*entry, touch); });
    pBindTap(piece, [this, entry] {
        if (entry->inColumn && pRules.onTap) pRules.onTap(entry->object);
    });
    // On the board the piece is an ordinary drag; in the column the tray decides what a finger means.
    entry->drag = pMakeDrag(piece, {.isOpen = [this, entry] { return pIsOpen() && !entry->inColumn; },
                                    .onLift =
                                        [this, entry] {
                                            if (const auto onLift = pRules.onLift) onLift(entry->object);
                                        },
                                    .onDrop = [this, entry] { drop(*entry); },
                                    .onAbort = [this, entry] { putBack(*entry); }});
    restack();
}

bool PieceTray::onTouch(Entry& entry, const Touch& touch) {
    // A piece on the board is left to its drag.
    if (!entry.inColumn) return false;
    if (touch.began()) {
        if (!pIsOpen()) return true;
        input().setFocus(entry.object, touch);
        entry.finger = touch.id;
        entry.travelled = {};
        entry.lastSeen = touch.position;
        return true;
    }
    if (entry.finger != touch.id) return touch.focused;
    if (touch.released()) return entry.finger.reset(), true;

    // A finger that wavers has travelled as far as it wavered, though it may be back where it began.
    const Point step = touch.position - std::exchange(entry.lastSeen, touch.position);
    // Both ways only ever grow: 3 to the right and 3 back make 6, not 0.
    const Point way = entry.travelled = entry.travelled + Point{std::abs(step.x), std::abs(step.y)};
    if (std::hypot(way.x, way.y) < kDecidingWay) return true;
    // The direction is decided once; from here the drag or the view has the finger.
    entry.finger.reset();
    // More than half as far sideways as up or down takes the piece out. A way of (4, 6) does, at
    // 0.67, and (3, 7) scrolls, at 0.43. A purely sideways way is tested first, as it can't be
    // divided by.
    if (way.y == 0 || way.x / way.y > 0.5)
        takeOut(entry, touch);
    else
        pView->takeFocus(touch);
    return true;
}

// The piece comes out at its own size, and as far from where it lay as the finger has come from where it touched.
void PieceTray::takeOut(Entry& entry, const Touch& touch) {
    // Worked out before the piece changes parents, while its position still counts in the view's
    // content.
    const Point onScreen = pView->content()->localToContent(entry.object->position()) + (touch.position - touch.start);
    // A glide still running would go on pulling the piece towards its place in the column.
    entry.glide.cancel();
    entry.inColumn = false;
    pParent->insert(entry.object);
    entry.object->setScale(entry.ownScale);
    entry.object->setPosition(pParent->contentToLocal(onScreen));
    const auto taken = std::ranges::find(pEntries, &entry, &std::unique_ptr<Entry>::get);
    // Moves the entry to the end of the list and leaves the others in order. Only the pointer
    // moves, so `entry` stays valid.
    std::rotate(taken, taken + 1, pEntries.end());
    // The drag's isOpen refuses pieces in the column, so inColumn has to be false by now.
    entry.drag->lift(touch);
    restack();
    // The callback is called through a copy, which lives on even if the call destroys the tray.
    // Nothing of the tray is used afterwards.
    if (const auto onTakeOut = pRules.onTakeOut) onTakeOut(entry.object);
}

void PieceTray::drop(Entry& entry) {
    if (const auto onDrop = pRules.onDrop; onDrop && onDrop(entry.object)) return;
    if (covers(entry.object)) putBack(entry);
}

void PieceTray::putBack(const Ref<DisplayObject>& piece) {
    putBack(entryOf(piece));
}

void PieceTray::putBack(Entry& entry) {
    // A piece already in the column is left alone, so its place and scale aren't converted twice.
    if (entry.inColumn) return;
    entry.drag->release();
    // Keeping the place on screen lets the piece glide from where it was let go, and gives restack
    // the height to sort it by.
    const Point onScreen = pParent->localToContent(entry.object->position());
    pView->content()->insert(entry.object);
    entry.object->setPosition(pView->content()->contentToLocal(onScreen));
    entry.object->setScale(entry.ownScale * pRules.scale);
    entry.inColumn = true;
    // The newcomer shifts those below it, and restack skips pieces that are gliding; without this
    // they would end at their old places.
    for (const auto& each : pEntries) each->glide.cancel();
    restack();
}

void PieceTray::fix(const Ref<DisplayObject>& piece) {
    // The entry stays in the list, so the piece is still removed with the tray.
    entryOf(piece).drag->isEnabled = false;
}

bool PieceTray::holds(const Ref<DisplayObject>& piece) const {
    return entryOf(piece).inColumn;
}

bool PieceTray::covers(const Ref<DisplayObject>& piece) const {
    // Piece and window may have different parents, so both are compared in content coordinates.
    // Edges that just touch count as covering.
    const Rect bounds = piece->contentBounds(), window = pView->contentBounds();
    return bounds.left <= window.right && window.left <= bounds.right && bounds.top <= window.bottom &&
           window.top <= bounds.bottom;
}

std::vector<Ref<DisplayObject>> PieceTray::pieces() const {
    std::vector<Ref<DisplayObject>> pieces;
    for (const auto& entry : pEntries)
        if (entry->inColumn) pieces.push_back(entry->object);
    return pieces;
}

PieceTray::Entry& PieceTray::entryOf(const Ref<DisplayObject>& piece) const {
    // The piece must have been added to this tray; the search result is used without a test.
    return **std::ranges::find(pEntries, piece, [](const auto& entry) { return entry->object; });
}

// The column closes up in the order in which its pieces stand; a piece already on its way keeps going.
void PieceTray::restack() {
    const auto column = std::ranges::stable_partition(pEntries, &Entry::inColumn);
    // At a pitch of 150, a piece put back at height 200 sorts between those at 75 and 225. It
    // takes 225 and the lower one glides on to 375.
    std::ranges::stable_sort(pEntries.begin(), column.begin(), {}, [](const auto& entry) { return entry->object->y; });
    const int count = static_cast<int>(column.begin() - pEntries.begin());
    for (int index = 0; index < count; ++index) {
        Entry& entry = *pEntries[index];
        if (entry.glide.isActive() || entry.object->position() == placeOf(index)) continue;
        entry.glide = pOwner.tween(entry.object, {.x = placeOf(index).x,
                                                  .y = placeOf(index).y,
                                                  .scale = entry.ownScale * pRules.scale,
                                                  .time = pRules.glideTime,
                                                  .easing = easing::outQuad});
    }
    // With three pieces at a pitch of 150 the last centre is at 375, so an offset below -375 is
    // scrolled to -75. An empty column has no last piece and isn't scrolled.
    pView->setScrollHeight(count * pRules.pitch);
    // The view eases back from beyond its new end by itself, unless it would show no piece meanwhile.
    if (const double lowest = -placeOf(count - 1).y; count > 0 && pView->offset() < lowest)
        pView->scrollTo(lowest + 2 * pRules.pitch);
}

}  // namespace frostfin
