// The building blocks: the child takes one block after another from the menu, sets them down side by side and on
// top of each other, and presses the tick once it shows.
#include "core/booksystem/sceneitems/games/toys/woodconstruction.h"
#include "core/booksystem/sceneitems/elasticbutton.h"
#include "drive/catalogue.h"

namespace frostfin {
namespace {

using toys::woodconstruction;

void play(Child& child, woodconstruction& game) {
    const std::vector<Ref<DisplayObject>> menu(game.pMenu->children().begin() + 1, game.pMenu->children().end());
    const Rect floor = game.pGameGroup->contentBounds();
    for (int round = 1; round <= game.pIterations; ++round) {
        child.waitForTurn();
        child.expect(game.pIteration == round && !child.isGameOver(), "only the tick ends a round");
        const Ref<Group>& check = game.pCheckButton->pDisplayGroup;
        child.expect(!check->isVisible, "the tick waits for the blocks");
        for (int i = 0; i < 6; ++i) {
            const Ref<DisplayObject>& block = menu[static_cast<std::size_t>(i + round) % menu.size()];
            // Three side by side, and three more dropped on them.
            const Point spot{floor.left + floor.width() * (0.45 + 0.14 * (i % 3)),
                             floor.top + floor.height() * (i < 3 ? 0.7 : 0.4)};
            child.drag(Child::centreOf(block), spot);
            child.run(700ms);
            if (round == 1 && i == 4) child.midPlay();
        }
        const double menuRight = game.pMenu->contentBounds().right;
        for (const auto& block : game.pBlocks->blocks())
            child.expect(block->object()->contentBounds().left >= menuRight - 1,
                         "the blocks stay where they were set down");
        child.waitFor([&] { return check->isShown() && check->xScale > 0.9; }, "the tick");
        child.tap(check);
        child.waitFor([&] { return game.pIteration > round || child.isGameOver(); }, "the next round");
    }
}

const Autoplayer autoplayer("toys.woodconstruction", play);

}  // namespace
}  // namespace frostfin
