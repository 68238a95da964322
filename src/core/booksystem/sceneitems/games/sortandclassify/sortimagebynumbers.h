// Sort the picture strips: a picture is cut into upright strips, each with a label in a box, and shuffled. The child
// drags strips along the row, and each one dropped pushes those in its way aside by one, until the labels run in
// order and the picture is whole again.
#pragma once

#include "core/booksystem/sceneitems/games/common/slotrow.h"
#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "core/libs/advancedtext.h"
#include "engine/display/image.h"

namespace frostfin::sortandclassify {

class sortimagebynumbers : public gameabstract {
public:
    static constexpr Size kPicture{901, 592};
    static constexpr Size kBox{103, 103};
    static constexpr Point kRowOffset{-100, -50};  // of the picture's middle, from the middle of the game's area
    static constexpr Millis kLabelStep = 150ms;

    struct Strip {
        Ref<Group> group;  // its origin is the middle of its slice
        Ref<Image> picture, box;
        Ref<AdvancedTextObject> text;
        int pId = 0;  // its label's place, from 1; also its home slot
    };

    sortimagebynumbers() : gameabstract("sortandclassify.sortimagebynumbers") {}
    Ref<Group> build(const ItemSource& source) override;

    /// The slot, from 1, in which the strip stands.
    int currentSquareOf(const Strip& strip) const;
    /// The strip standing in the slot, from 1; none for a slot that does not exist.
    const Strip* getPieceBySquare(int square) const;
    bool isInOrder() const;

    std::vector<Strip> pPuzzlePieces;  // in label order
    std::vector<double> pSquares;      // the left edge of each slot, from the left, on the game's area
    std::vector<std::string> pBackgrounds;
    std::size_t pBackgroundIndex = 0;  // the picture of the round, counted on from round to round

private:
    void nextIteration() override;
    void clearStrips();
    std::shared_ptr<Texture> cutPicture(const std::string& picture, int count);
    Strip makeStrip(const std::shared_ptr<Texture>& cut, const std::string& label, int id, int count);
    void onDrop();
    void endIterationAnimation();
    void pointAtFirstMove();

    std::string pMaskFile;
    std::optional<SlotRow> pRow;
};

}  // namespace frostfin::sortandclassify
