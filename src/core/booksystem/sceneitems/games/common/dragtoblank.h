// A board of blanks and the pieces that the child drags into them. A blank holds one piece, which can be lifted out
// again. A piece is right in a blank that has its id, so equal pieces are interchangeable.
#pragma once

#include "core/booksystem/sceneitems/games/common/lift.h"

namespace frostfin {

class DragToBlank {
public:
    struct Piece {
        Ref<DisplayObject> object;
        Ref<Drag> drag;
        std::string pId;
    };
    struct Blank {
        Ref<DisplayObject> image;
        std::string pId;
        std::function<void()> onSnap;
        std::optional<Piece> pItem;
    };
    struct Rules {
        std::function<bool()> isOpen;
        Owner* owner = nullptr;  // whose the drags are: the game's binder(), so that they end with its play
        Pivot pivot = Pivot::staysAtGrab;
        bool piecesAreCopies = false;  // one that is sent home vanishes there
    };

    explicit DragToBlank(Rules rules) : pRules(std::move(rules)) {}
    DragToBlank(const DragToBlank&) = delete;

    // Blanks and pieces must share their coordinates. A piece's home is where it stands now.
    void addBlank(Blank blank) { pBlanks.push_back(std::move(blank)); }
    Piece addPiece(const Ref<DisplayObject>& object, std::string id);
    /// Removes them all from the screen.
    void clear();

    /// Sends the wrong pieces home. True when every blank holds a right one.
    bool judge();
    void hideFilledBlanks();

    const std::vector<Blank>& blanks() const { return pBlanks; }
    const std::vector<Piece>& pieces() const { return pPuzzlePieces; }

private:
    const Piece& pieceOf(const Ref<DisplayObject>& object) const;
    Blank* blankFor(const Ref<DisplayObject>& object);
    void unseat(const Ref<DisplayObject>& object);
    void drop(const Piece& piece);
    void sendHome(const Piece& piece) const;

    Rules pRules;
    std::vector<Blank> pBlanks;
    std::vector<Piece> pPuzzlePieces;
};

}  // namespace frostfin
