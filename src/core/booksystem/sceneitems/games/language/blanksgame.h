// What the fill-the-blanks word games share: each round deals words from one cycle onto a board of blanks and pieces,
// and the check button judges it.
#pragma once

#include "core/booksystem/sceneitems/games/common/dragtoblank.h"
#include "core/booksystem/sceneitems/games/common/label.h"
#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "core/booksystem/sceneitems/games/language/words.h"

namespace frostfin::language {

class blanksgame : public gameabstract {
public:
    void nextIteration() override;

    WordPool pDiccionary;
    DragToBlank pBoard;
    /// The round's pictures, texts and blanks, in the coordinates of pGameGroup.
    Ref<Group> pRoundGroup;

protected:
    /// The rules' gate is the game's own.
    blanksgame(std::string gameModule, DragToBlank::Rules rules);

    virtual void dealRound() = 0;
    virtual void showSolution() {}

    /// The text on the item's `buttonsbg` picture, if it has one. Without a colour it keeps that of its style.
    Ref<Group> newTile(const XmlNode& style, const std::string& text, std::optional<Color> color = {});
    /// What a piece of the board is made of: the tile, in a wrapper that can glide.
    Ref<DisplayObject> newPiece(const Ref<Group>& tile);
    /// Makes the tile a piece of the board.
    DragToBlank::Piece addPiece(const Ref<Group>& tile, const std::string& id, Point home);
    /// Without `onSnap`, the item's "snap" sound plays.
    void addBlank(const std::string& id, Point centre, Callback onSnap = {});

private:
    void checkResult() override;
};

}  // namespace frostfin::language
