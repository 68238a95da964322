// The shopping list: the child reads the list while it is shown, each animal's picture and its number, remembers
// it, and then drags that many of each from the shop into the basket before pressing the check button.
#include "core/booksystem/sceneitems/games/memory/shoplist.h"
#include "core/booksystem/sceneitems/elasticbutton.h"
#include "drive/catalogue.h"
#include "players/verdict.h"

namespace frostfin {
namespace {

using memory::shoplist;

/// For each animal of the shop, how many the list asked for.
std::map<std::size_t, int> readList(const shoplist& game) {
    std::map<std::size_t, int> wanted;
    for (const auto& [picture, count] : game.pListEntries) {
        // The list draws each animal as the board of the shop does.
        const auto tally = std::ranges::find_if(
            game.pTotalList, [&](const shoplist::Tally& each) { return each.picture->file() == picture->file(); });
        if (tally == game.pTotalList.end()) throw Failure("an animal on the list is none of the shop's");
        wanted[static_cast<std::size_t>(tally - game.pTotalList.begin())] = std::stoi(count->text());
    }
    return wanted;
}

void buy(Child& child, const shoplist& game, std::size_t animal) {
    const Point basket = game.pGameGroup->localToContent(game.pBasket);
    child.drag(Child::centreOf(game.pTrash[animal].figure), basket);
    child.run(200ms);
}

void play(Child& child, shoplist& game) {
    bool mistakeMade = false;
    while (true) {
        child.waitFor([&] { return game.pShowingList || game.isInputOpen() || child.isGameOver(); }, "a list");
        if (child.isGameOver()) break;
        if (!game.pShowingList) {
            // It came in after the list had gone, and knows nothing: an empty basket is checked, and a list follows.
            child.tap(game.pCheckButton->pDisplayGroup);
            child.waitFor([&] { return game.pShowingList || child.isGameOver(); }, "the next list");
            continue;
        }
        child.run(500ms);
        const std::map<std::size_t, int> wanted = readList(game);
        child.waitForTurn();
        if (!mistakeMade) {
            // One too many of the first animal on the list.
            mistakeMade = true;
            child.makeMistake([&] {
                for (const auto& [animal, count] : wanted)
                    for (int i = 0; i < count + (animal == wanted.begin()->first ? 1 : 0); ++i)
                        buy(child, game, animal);
                child.tap(game.pCheckButton->pDisplayGroup);
            });
            continue;
        }
        for (const auto& [animal, count] : wanted)
            for (int i = 0; i < count; ++i) buy(child, game, animal);
        child.midPlay();
        child.run(300ms);
        pressCheck(child, game, "the check");
        child.waitFor([&] { return game.pShowingList || child.isGameOver(); }, "the next list", 10s);
    }
}

const Autoplayer autoplayer("memory.shoplist", play);

}  // namespace
}  // namespace frostfin
