// The input gate of a game, and the way its objects are bound to answer the child. Book games and the games that are
// whole scenes share it: a game says once which objects answer, opens and closes the gate, and never tests it.
// What is bound while the game plays ends when the play does, whichever way it was bound.
#pragma once

#include "core/booksystem/sceneitems/games/common/drag.h"

namespace frostfin {

/// How an object of a game answers the child.
struct Answering {
    bool once = false;         // it answers one tap, or the first finger that comes down on it, and then no more
    bool whileClosed = false;  // it answers whether input is open or not
};

class InputGate {
public:
    virtual ~InputGate() = default;

    bool isInputOpen() const { return !pGameFinished; }

    /// Taps on the object run the action while input is open, and are consumed even while it is closed, so that an
    /// object that answers no more still covers what lies beneath it.
    Handle onTap(const Ref<DisplayObject>& object, Owner::Callback action, Answering how = {});
    /// The same for touches. While input is closed a new finger is refused, and one that slides onto the object or is
    /// lifted over it is let through to what lies beneath, but one that already holds the object goes on to its end,
    /// so that nothing is left held.
    Handle onTouch(const Ref<DisplayObject>& object, std::function<bool(const Touch&)> listener, Answering how = {});
    /// A drag that lifts only while input is open and its own rules let it, and whose glides end with what binds it.
    Ref<Drag> makeDraggable(const Ref<DisplayObject>& piece, DragRules rules);
    /// The rules with this gate added and, where none is given, this owner: for a shared piece that makes the drags.
    DragRules gated(DragRules rules);

    /// Owns what is bound now: the whole game before it first starts, one play afterwards.
    virtual Owner& binder() = 0;

    bool pGameFinished = false;  // input is closed

protected:
    void openInput() { pGameFinished = false; }
    void closeInput() { pGameFinished = true; }
    /// The callback of a wrong answer that lets the child try again.
    Owner::Callback reopenInput();
    std::function<bool()> whileInputOpen();
};

}  // namespace frostfin
