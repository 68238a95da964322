/*
 * Looks after the cow by reading the picture in her thought and tapping the menu item for that
 * need. One wrong item is brought at the start to see that it costs happiness. After that, right
 * items follow until the happiness is blocked or the game is over, and the coins are checked
 * against the number of right answers.
 */
#include "specialgames/takecareofthecow/takecareofthecow.h"

#include "core/usersmanagement/usersmanager.h"
#include "drive/catalogue.h"

namespace frostfin {
namespace {

using Need = cow::Need;

/// The need that the cow's thought shows, told by its picture.
std::optional<Need> thoughtOf(const takecareofthecow& game) {
    // A thought that is still fading counts as none, so callers wait until it shows in full.
    if (!game.pThought || game.pThought->alpha < 1) return {};
    const std::string& file = game.pThought->file();
    const std::string stem = file.substr(file.rfind('/') + 1);
    // The need's name is what is left of the file name without its ending: "a/xthought.png" gives
    // "x".
    return cow::needNamed(stem.substr(0, stem.size() - std::string("thought.png").size()));
}

/// The menu item that shows the picture of that need.
const takecareofthecow::MenuItem& itemFor(const takecareofthecow& game, Need need) {
    // The menu must have an item for the need, since the result of the search is used directly.
    return *std::ranges::find(game.pMenu, need, &takecareofthecow::MenuItem::need);
}

void waitForThought(Child& child, const takecareofthecow& game) {
    child.waitFor([&] { return thoughtOf(game) || child.isGameOver(); }, "the cow to think of something", 60s);
}

/// Brings the wrong item once, while she thinks of something else.
void mistake(Child& child, takecareofthecow& game) {
    waitForThought(child, game);
    const Need wanted = *thoughtOf(game);
    const auto wrong = std::ranges::find_if(game.pMenu, [&](const auto& item) { return item.need != wanted; });
    // Taken before the tap, so that the whole cost of the wrong item falls within the comparison.
    const double before = game.pHappiness.value;
    child.tap(wrong->figure);
    child.expect(game.pItemInPlay, "the item comes when it is touched");
    child.waitFor([&] { return !game.pItemInPlay; }, "the wrong item to leave");
    // At least 5 must be gone; a greater loss passes too.
    child.expect(game.pHappiness.value <= before - 5, "a wrong item costs happiness");
}

void play(Child& child, takecareofthecow& game) {
    const int coins = gUsersManager->getCurrentUserCoins();
    int rightAnswers = 0;
    mistake(child, game);
    while (true) {
        waitForThought(child, game);
        if (child.isGameOver()) break;
        child.waitFor([&] { return game.isInputOpen(); }, "the menu to answer");
        // Read again, because the thought may have changed or gone while the menu was closed. If
        // none shows, the loop goes back to waiting.
        const auto need = thoughtOf(game);
        if (!need) continue;
        child.tap(itemFor(game, *need).figure);
        child.expect(game.pItemInPlay, "the item comes when it is touched");
        child.expect(!game.pHint, "the hint goes after a right answer");
        ++rightAnswers;
        if (rightAnswers == 2) child.midPlay();
        // Either the item leaves and the next thought is awaited, or the happiness is blocked and
        // the loop ends.
        child.waitFor([&] { return !game.pItemInPlay || game.pHappiness.isBlocked; }, "the item to do its job");
        if (game.pHappiness.isBlocked) break;
    }
    child.waitFor([&] { return child.isGameOver(); }, "the chest");
    // A lower bound, so other income does no harm: from 50 coins, three right answers need at
    // least 80. After a reset the sum is not checked.
    child.expect(game.pResets > 0 || gUsersManager->getCurrentUserCoins() >= coins + 10 * rightAnswers,
                 "each right item pays 10 coins: " + std::to_string(rightAnswers) + " " + std::to_string(coins) + " " +
                     std::to_string(gUsersManager->getCurrentUserCoins()));
}

const Autoplayer autoplayer("specialgames.takecareofthecow.takecareofthecow", play);

}  // namespace
}  // namespace frostfin
