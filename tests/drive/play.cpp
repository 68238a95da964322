/*
 * Plays games through their autoplayers up to the ending, and checks that completion, coins and
 * card were stored. playTwice() opens a game, plays it, restarts it from the popup or the map and
 * plays it again, while a game without an ending is played once. pressPlayButton(), autoplay() and
 * playToMidPlay() are also there for other commands. Steps that wait work by running the app's
 * frames through the child, and failed checks end the attempt by exception.
 */
#include "core/globals.h"
#include "core/libs/tablehelper.h"
#include "core/usersmanagement/progressmanager.h"
#include "core/usersmanagement/usersmanager.h"
#include "drive/commands.h"
#include "engine/display/screen.h"

namespace frostfin {
namespace {

constexpr int kChestCoins = 50;
constexpr Millis kLongestPlay = 20min;
const std::string kPlayAgain = "scenes.playagainpopup", kMap = "scenes.mainmenu";

void waitForLastPopup(Child& child) {
    // Either the popup or the map will do as the end, but not while a scene change is still under
    // way.
    child.waitFor(
        [] {
            return (scenes().overlayName() == kPlayAgain || scenes().currentName() == kMap) && !scenes().isChanging();
        },
        "the play-again popup");
}

void openChest(Child& child) {
    // Taken before the tap, for the check below is exact: 120 coins must become 170, so a chest
    // that pays twice fails as well.
    const int coins = gUsersManager->getCurrentUserCoins();
    child.run(2000ms);
    child.tap(screen().centre() + Point{30, 120});
    waitForLastPopup(child);
    child.expect(gUsersManager->getCurrentUserCoins() == coins + kChestCoins, "the chest pays 50 coins");
}

// Read back from the files, so that only what was stored counts. Nothing here writes to them.
void checkStored(Child& child, const Place& game, const std::optional<std::string>& card) {
    files().settle();
    // Fresh managers are filled from the files. The global one could hold values that were never
    // written.
    usersmanager users;
    users.load();
    progressmanager progress;
    progress.load();
    const int player = gUsersManager->getCurrentUserId();
    child.expect(progress.isGameCompleted(player, game.book, game.id), "the game is stored as completed");
    const auto stored = users.pData.find(player);
    // A player missing from the file fails the checks below; this flag keeps them from reading
    // through the end iterator.
    const bool isStored = stored != users.pData.end();
    child.expect(isStored && stored->second.coins == gUsersManager->getCurrentUserCoins(), "the coins are stored");
    if (card) child.expect(isStored && hasItem(stored->second.cards, *card), "the card " + *card + " is stored");
}

void playTwice(Child& child, const Place& game) {
    open(child, game);
    playToEnding(child, game);
    if (Autoplayer::endingOf(game.module) == Ending::never) return;
    if (scenes().currentName() == kMap) {
        waitForMapInput(child);
        open(child, game);
    } else {
        child.tapItem("restartbutton");
        // The popup must go first. While it lies over the game, the next condition could already
        // hold for the old round.
        child.waitFor([] { return scenes().overlayName() != kPlayAgain; }, "the game to start again");
        child.waitFor([] { return !scenes().isChanging() && scenes().currentName() != "specialgames.reloadscene"; },
                      "the game");
    }
    playToEnding(child, game);
}

}  // namespace

// Does nothing outside a book game, or when the dark cover with the play button is absent or
// hidden, so it can be called for any place.
void pressPlayButton(Child& child) {
    const gameabstract* game = child.bookGame();
    if (!game || !game->pBlackBg || !game->pBlackBg->isVisible) return;
    child.run(1300ms);
    child.tap(game->pPlayButton);
    child.expect(!game->pBlackBg->isVisible, "the play button starts the game");
    child.run(1000ms);
}

void autoplay(Child& child, const Place& game) {
    pressPlayButton(child);
    Autoplayer::of(game.module)(child);
}

void playToMidPlay(Child& child, const Place& game, const std::function<void()>& atMidPlay) {
    // Throwing Enough out of the hook unwinds the autoplayer from wherever it is. Coming back
    // without it means that the hook was not reached.
    child.onMidPlay = [&] {
        atMidPlay();
        throw Enough();
    };
    try {
        autoplay(child, game);
    } catch (const Enough&) {
        return;
    }
    throw Failure("the autoplayer shows no moment of mid-play");
}

void playToEnding(Child& child, const Place& game) {
    const auto frame = child.frame;
    // The wrapper holds a copy of the former frame function, so it does not call itself. The limit
    // is fixed here, twenty minutes from now.
    child.frame = [frame, limit = now() + kLongestPlay] {
        if (now() > limit) throw Failure("the game does not end");
        frame();
    };
    autoplay(child, game);
    if (Autoplayer::endingOf(game.module) == Ending::never) {
        // The plain frame function is put back once the game part is over, so the time limit does
        // not cover what follows.
        child.frame = frame;
        child.expect(!child.isGameOver(), "a screen that steps for ever has not ended");
        return;
    }
    child.waitFor([&] { return child.isGameOver(); }, "the game's ending");
    child.frame = frame;

    // Read while the game is still there, since the steps below may end on the map.
    const auto card = child.game<GameItem>().pGameRewardId;
    if (scenes().overlayName() == "scenes.gamecompleted")
        openChest(child);
    else
        waitForLastPopup(child);
    checkStored(child, game, card);
}

bool play(const DriveOptions& options, const Names& names) {
    return attemptEach(options, choose(listGames(options.resources), names), playTwice);
}

}  // namespace frostfin
