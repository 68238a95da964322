#include "core/booksystem/sceneitems/games/common/slotrow.h"

#include "core/booksystem/sceneitems/games/common/piecestest.h"

namespace frostfin {
namespace {

class SlotRowTest : public SharedPiece {
protected:
    static inline const std::vector<Point> kSlots{{200, 500}, {400, 500}, {600, 500}, {800, 500}};

    SlotRow& makeRow(Reorder reorder) {
        row.emplace(*game, kSlots, SlotRow::Rules{.reorder = reorder, .onDrop = [this] { ++drops; }});
        std::vector<Ref<DisplayObject>> pieces;
        for (int k = 0; k < 4; ++k) pieces.push_back(squareAt({}));
        row->deal(pieces);
        dealt = row->order();
        return *row;
    }

    /// The row as the indices of the pieces as dealt, checked against where each piece stands.
    std::vector<int> shown() const {
        std::vector<int> order;
        for (std::size_t slot = 0; slot < kSlots.size(); ++slot) {
            const Ref<DisplayObject> piece = row->order()[slot];
            EXPECT_EQ(piece->position(), kSlots[slot]);
            order.push_back(static_cast<int>(std::ranges::find(dealt, piece) - dealt.begin()));
        }
        return order;
    }

    std::optional<SlotRow> row;
    std::vector<Ref<DisplayObject>> dealt;
    int drops = 0;
};

TEST_F(SlotRowTest, ADroppedPieceIsInsertedOrSwapsWithTheOneThatStoodThere) {
    const struct {
        Reorder reorder;
        Point from, to;
        std::vector<int> order;
    } cases[] = {
        {Reorder::insert, {200, 500}, {610, 420}, {1, 2, 0, 3}},
        {Reorder::insert, {800, 500}, {310, 560}, {0, 3, 1, 2}},
        {Reorder::insert, {400, 500}, {490, 500}, {0, 1, 2, 3}},  // back into its own slot
        {Reorder::swap, {200, 500}, {610, 420}, {2, 1, 0, 3}},
        {Reorder::swap, {800, 500}, {300, 500}, {3, 1, 2, 0}},  // a tie goes to the first slot
    };
    for (const auto& [reorder, from, to, order] : cases) {
        drops = 0;
        makeRow(reorder);
        const Ref<DisplayObject> moved = dealt[static_cast<std::size_t>((from.x - 200) / 200)];
        drag(from, to);
        EXPECT_EQ(moved->y, 500) << "a piece keeps to its row";
        run(400ms);
        EXPECT_EQ(shown(), order);
        EXPECT_EQ(drops, 1);
    }
}

// A piece on its way to a slot takes no touches, and a piece let go while input is closed goes back unjudged.
TEST_F(SlotRowTest, NothingIsCaughtOnItsWayOrJudgedWhileInputIsClosed) {
    makeRow(Reorder::swap);
    drag({200, 500}, {800, 500});
    run(100ms);
    drag(row->order()[0]->position(), {600, 500});  // the piece from 800, on its way
    run(400ms);
    EXPECT_EQ(shown(), (std::vector<int>{3, 1, 2, 0}));

    press({400, 500});
    slideTo({600, 500});
    game->closeInput();
    lift();
    run(400ms);
    EXPECT_EQ(shown(), (std::vector<int>{3, 1, 2, 0}));
    EXPECT_EQ(drops, 1);
}

}  // namespace
}  // namespace frostfin
