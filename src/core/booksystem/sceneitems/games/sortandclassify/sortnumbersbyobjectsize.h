// Sort by size: one thing is drawn in a row of growing sizes, each with a number of a growing sequence, and shuffled.
// The child swaps them about by dragging until they run from the smallest at the left to the largest at the right.
#pragma once

#include "core/booksystem/sceneitems/games/common/slotrow.h"
#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "core/booksystem/sceneitems/simpletext.h"
#include "engine/display/image.h"

namespace frostfin::sortandclassify {

class sortnumbersbyobjectsize : public gameabstract {
public:
    static constexpr double kRowY = 45;  // of the row's middle, below the middle of the game's area
    static constexpr Point kLabelOffset{-15, -13};
    static constexpr Millis kLabelStep = 150ms;

    struct Piece {
        Ref<Group> group;
        Ref<Image> picture;
        Ref<simpletext> text;
        int pId = 0;  // the place of its number, 1 for the smallest
        int number = 0;
    };

    sortnumbersbyobjectsize() : gameabstract("sortandclassify.sortnumbersbyobjectsize") {}
    Ref<Group> build(const ItemSource& source) override;

    /// The slot, counted in the order of pSquares from 0, in which the piece stands.
    std::size_t currentSquareOf(const Piece& piece) const;
    bool isInOrder() const;

    std::vector<XmlNode> pObjects;
    std::size_t pObjectIndex = 0;      // the object of the round, counted on from round to round
    Ref<Group> pPiecesGroup;           // the row, centred on its contents and held there once laid
    std::vector<Piece> pPuzzlePieces;  // in the order they are laid: the largest first
    std::vector<double> pSquares;      // the x of each slot, in the same order: from the right

private:
    void nextIteration() override;
    void clearPieces();
    void onDrop();
    void endIterationAnimation();
    void pointAtFirstMove();

    std::optional<SlotRow> pRow;
};

}  // namespace frostfin::sortandclassify
