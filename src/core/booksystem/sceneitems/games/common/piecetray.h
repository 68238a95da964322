// A column of pieces at the side of a board, in a window that scrolls up and down. A finger that pulls a piece
// sideways takes it out onto the board; one that pulls up or down scrolls the column instead. On the board a piece
// is dragged about until the board keeps it for good. A piece let go over
// the column goes back in, among the others by its height. For a menu, a tap on a piece in the column is enough.
#pragma once

#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "engine/widgets/scrollview.h"

namespace frostfin {

class PieceTray {
public:
    /// How far a finger travels, up and down and sideways together, before its direction counts.
    static constexpr double kDecidingWay = 7;

    struct Rules {
        Rect window;         // in the parent's coordinates
        double pitch = 150;  // from one place in the column to the next
        double scale = 1;    // of a piece in the column, as a share of its own
        double margin = 0;   // above the first place and below the last
        Millis glideTime = 400ms;
        /// Pulled out: the piece is in the parent now, at its own scale, and follows the finger.
        std::function<void(const Ref<DisplayObject>&)> onTakeOut;
        /// A piece is picked up, out of the column or on the board; when it comes out, just before onTakeOut.
        std::function<void(const Ref<DisplayObject>&)> onLift;
        /// A piece that was taken out is let go while input is open. True when the board takes it; otherwise it
        /// goes back into the column if it lies over it, and stays where it is if not.
        std::function<bool(const Ref<DisplayObject>&)> onDrop;
        /// A tap on a piece in the column.
        std::function<void(const Ref<DisplayObject>&)> onTap;
    };

    /// Answers while the game's input is open, for as long as the game binds what it is made in.
    PieceTray(gameabstract& game, const Ref<Group>& parent, Rules rules);
    /// For a scene: the owner's timers, tweens and listeners, and its own gate.
    PieceTray(Owner& owner, std::function<bool()> isOpen, const Ref<Group>& parent, Rules rules);
    PieceTray(const PieceTray&) = delete;
    /// Removes its pieces too, those taken out among them.
    ~PieceTray();

    /// Into the last place of the column. Its scale now is its own, which it has outside the column.
    void add(const Ref<DisplayObject>& piece);
    /// A piece that was taken out goes back into the column, where its height puts it.
    void putBack(const Ref<DisplayObject>& piece);
    /// A piece on the board stays where it is for good, and takes no more touches.
    void fix(const Ref<DisplayObject>& piece);
    /// Whether a piece in the parent lies over the column's window.
    bool covers(const Ref<DisplayObject>& piece) const;
    /// Whether the piece lies in the column.
    bool holds(const Ref<DisplayObject>& piece) const;

    /// Those in the column, from the top.
    std::vector<Ref<DisplayObject>> pieces() const;
    const Ref<ScrollView>& view() const { return pView; }
    const Rect& window() const { return pRules.window; }
    /// Where the piece comes to rest in the column, in the view's content.
    Point placeOf(int index) const { return {pRules.window.width() / 2, (index + 0.5) * pRules.pitch}; }

private:
    struct Entry {
        Ref<DisplayObject> object;
        Ref<Drag> drag;
        double ownScale = 1;
        bool inColumn = true;
        std::optional<int> finger;  // that came down on it in the column, its direction not yet known
        Point travelled, lastSeen;  // the finger's: how far each way, and where it was
        Handle glide;
    };

    bool onTouch(Entry& entry, const Touch& touch);
    void takeOut(Entry& entry, const Touch& touch);
    void drop(Entry& entry);
    void putBack(Entry& entry);
    void restack();
    Entry& entryOf(const Ref<DisplayObject>& piece) const;

    Owner& pOwner;
    std::function<bool()> pIsOpen;
    std::function<void(const Ref<DisplayObject>&, std::function<bool(const Touch&)>)> pBindTouch;
    std::function<void(const Ref<DisplayObject>&, std::function<void()>)> pBindTap;
    std::function<Ref<Drag>(const Ref<DisplayObject>&, DragRules)> pMakeDrag;
    Ref<Group> pParent;
    Rules pRules;
    Ref<ScrollView> pView;
    std::vector<std::unique_ptr<Entry>> pEntries;  // those in the column first, from the top
};

}  // namespace frostfin
