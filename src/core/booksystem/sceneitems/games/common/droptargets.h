// Pieces that the child drags onto targets, judged the moment they are let go. A piece goes to the target that it
// is dropped on, within reach, and glides home otherwise; a piece on its way anywhere takes no touches.
// Copy sources (copysource.h) give out pieces that vanish when they are sent home.
#pragma once

#include "core/booksystem/sceneitems/games/gameabstract.h"

namespace frostfin {

/// What a target makes of a piece: it takes it for good, takes it until it is lifted out again (for a board that a
/// button judges), or sends it home.
enum class Verdict { right, seated, wrong };

class DropTargets {
public:
    struct Piece;
    struct Target {
        Ref<DisplayObject> object;  // its position is where pieces come to rest
        std::string pId;
        int room = 1;  // how many pieces it holds at once
        std::vector<Piece*> held;

        bool isFree() const { return std::ssize(held) < room; }
    };
    struct Piece {
        Ref<DisplayObject> object;
        Ref<Drag> drag;
        std::string pId;
        bool isCopy = false;  // sent home, it vanishes there
        Target* seat = nullptr;
        bool isPlaced = false;  // right, and there for good
        double restingScale = 1;
        double seatedScale = 0;  // on a target and held; 0 keeps the resting scale
        double scaleOnTarget() const { return seatedScale > 0 ? seatedScale : restingScale; }
    };
    /// Which of the free targets within reach a piece goes to.
    enum class Choice { nearest, first, last };
    struct Rules {
        double reach = 150;  // from the piece's position to the target's, in the piece's parent
        Choice choice = Choice::nearest;
        /// The choice is made among all targets, and a taken one sends the piece home instead of yielding.
        bool takenTargetsCount = false;
        /// Absent: right where the ids agree, wrong elsewhere.
        std::function<Verdict(const Piece&, const Target&)> judge;
        /// A finger has just taken the piece, before it swells.
        std::function<void(Piece&)> onLift;
        /// After the piece has begun its glide to the target, or home when the verdict is wrong.
        std::function<void(Piece&, Target&, Verdict)> onDrop;
        /// Let go with no target for it; it is on its way home.
        std::function<void(Piece&)> onMiss;
        /// Let go while input was closed; it is on its way home, unjudged.
        std::function<void(Piece&)> onAbort;
        /// While a piece is held, the target that would take it now, whenever that changes.
        std::function<void(Piece&, Target*)> onOver;
        double heldScale = 1.07;  // of the resting scale
        Millis snapTime = Drag::kSnapTime, homeTime = Drag::kHomeTime, copyHomeTime = 200ms;
    };

    DropTargets(gameabstract& game, Rules rules) : pGame(game), pRules(std::move(rules)) {}
    DropTargets(const DropTargets&) = delete;
    ~DropTargets() { clear(); }

    /// Targets and pieces may lie in different groups. The caller keeps the target's object.
    Target& addTarget(const Ref<DisplayObject>& object, std::string id, int room = 1);
    /// Its home is where it stands now.
    Piece& addPiece(const Ref<DisplayObject>& object, std::string id, bool isCopy = false);
    /// A piece that stands on a target from the start; it can be lifted out unless it is placed for good.
    void seat(Piece& piece, Target& target, Verdict verdict = Verdict::seated);
    /// Removes every piece from the screen and forgets the targets.
    void clear();

    /// For a board that a button judges: sends home the pieces that sit on a target of another id. True when every
    /// piece sits on its own, so that a piece left off the board makes the board wrong.
    bool sendWrongHome();
    void sendHome(Piece& piece);

    std::vector<Target*> targets() const;
    /// Those still on the screen.
    std::vector<Piece*> pieces() const;

private:
    void lift(Piece& piece);
    void drop(Piece& piece);
    void abort(Piece& piece);
    void move(Piece& piece);
    Target* targetFor(const Piece& piece) const;
    Point placeOf(const Target& target, const Piece& piece) const;
    void unseat(Piece& piece);
    Verdict judge(const Piece& piece, const Target& target) const;

    gameabstract& pGame;
    Rules pRules;
    std::vector<std::unique_ptr<Target>> pTargets;
    std::vector<std::unique_ptr<Piece>> pPieces;
    Target* pOver = nullptr;
};

}  // namespace frostfin
