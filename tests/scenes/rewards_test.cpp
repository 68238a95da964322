/*
 * Follows what happens after a game ends: the chest with its coins and card, game over, play
 * again, and the popups that ask a question or sell a locked game. Each test begins in a blank
 * scene named "game" with a fresh start, opens a popup through the same calls the app uses, and
 * then taps and lets time run. Results are read from the coins, the cards, the sounds played and
 * the names of scene and overlay. Many tests tap twice or leave halfway, because payments and
 * scene changes are delayed and must neither repeat nor arrive after the player has gone.
 */
#include "core/apptest.h"
#include "core/booksystem/bookmanager.h"
#include "core/booksystem/scenelayer.h"
#include "core/booksystem/soundmanager.h"
#include "core/libs/backbutton.h"
#include "core/libs/genericpopup.h"
#include "core/libs/scenechange.h"
#include "core/usersmanagement/progressmanager.h"
#include "core/usersmanagement/usersmanager.h"
#include "engine/display/screen.h"
#include "scenes/playagainpopup.h"
#include "scenes/unlockgamepopup.h"

namespace frostfin {
namespace {

using testing::ElementsAre;

const std::string kMap = "scenes.mainmenu", kPlayAgain = "scenes.playagainpopup";
const std::string kPuzzle = "specialgames.jigsawpuzzles.puzzle", kChooser = "specialgames.jigsawpuzzles.choosejigsaw";

// Counts starts instead of playing. The tests read the count from the fixture's own object, so a
// popup has to call the very item it was given.
struct CountingGame : GameItem {
    void startGame(std::optional<int>) override { ++starts; }
    int starts = 0;
};

class RewardsTest : public AppTest {
protected:
    // The blank scenes are in place before start(), and the completed continents are noted before
    // a test can add to them, so that later progress stands out against this state.
    void SetUp() override {
        useBlankScenes({"game", kMap, kPuzzle, kChooser});
        start();
        gCompletedContinents = gProgressManager->getCompletedContinents();
        enter("game");
    }

    // An empty card stands for a game that rewards coins alone.
    void showChest(std::optional<std::string> card) {
        game.pGameRewardId = std::move(card);
        gProgressManager->gameCompleted(game);
    }
    // The chest is hit a little right of and below the middle of the screen.
    void tapChest() { tap(screen().centre() + Point{20, 150}); }
    void tapItem(const std::string& id) { tap(scenelayer::findLiveItem(id)->pDisplayGroup->contentBounds().centre()); }
    void showGameOver() {
        GameOverParams params;
        params.item = game;
        scenes().showOverlay("scenes.gameoverpopup", {.params = sceneParams(params)});
    }
    static int coins() { return gUsersManager->getCurrentUserCoins(); }

    CountingGame game;
};

TEST_F(RewardsTest, TheChestPaysOnceAndGivesOnlyANewCard) {
    // One ending of a game: the card offered, the time from the tap on the chest to the play again
    // popup, and the voices expected by then.
    struct Case {
        std::optional<std::string> card;
        Millis popupAfter;
        int voices, goldenVoices;  // so far
    };
    // The rounds build on each other. The first "oso" is new and takes 5.1 s with a voice; the
    // second is already owned and takes 3.1 s without one. "jaguar" raises only the golden count,
    // while "unicorn" behaves as if no card had been offered.
    for (const Case& each : {Case{"oso", 5100ms, 1, 0}, Case{"oso", 3100ms, 1, 0}, Case{"jaguar", 5100ms, 1, 1},
                             Case{"unicorn", 3100ms, 1, 1}, Case{{}, 3100ms, 1, 1}}) {
        SCOPED_TRACE(each.card.value_or("none"));
        const int before = coins();
        showChest(each.card);
        run(850ms);
        tapChest();  // too early
        run(2s);
        // Nearly three seconds after the chest came up the coins are unchanged, so the early tap
        // was dropped and not kept for later.
        EXPECT_EQ(coins(), before);

        tapChest();
        const Millis tapped = now();
        // A second tap straight after the first; the gain of exactly 50 below shows that only one
        // of them paid.
        tapChest();
        ASSERT_TRUE(runUntil([] { return scenes().overlayName() == kPlayAgain; }));
        // Allows 200 ms either way, much less than the 2 s between the endings with and without a
        // new card.
        EXPECT_NEAR((now() - tapped).count(), each.popupAfter.count(), 200);
        EXPECT_EQ(coins(), before + 50);
        EXPECT_EQ(timesPlayed("woncard"), each.voices);
        EXPECT_EQ(timesPlayed("wongoldencard"), each.goldenVoices);
    }
    EXPECT_TRUE(gUsersManager->userHasCard("oso") && gUsersManager->userHasCard("jaguar"));
    EXPECT_FALSE(gUsersManager->userHasCard("unicorn"));
}

TEST_F(RewardsTest, NothingFollowsAnEndingThatIsLeftEarly) {
    const int before = coins();
    showChest("oso");
    run(2s);
    tapChest();
    run(1100ms);  // the coins would be paid while the overlay fades
    gBackButton->doAction();
    // Well beyond the 5.1 s of the longest ending, so a payment or popup still waiting on a timer
    // would show up.
    run(10s);
    EXPECT_EQ(coins(), before);
    EXPECT_FALSE(gUsersManager->userHasCard("oso"));
    EXPECT_FALSE(scenes().overlay());

    showGameOver();
    // The game over popup is still up at 4.3 s and has given way to play again by 6.3 s, so the
    // back action falls close to that change.
    run(4400ms);
    gBackButton->doAction();
    run(10s);
    EXPECT_FALSE(scenes().overlay());
}

TEST_F(RewardsTest, GameOverLeadsToPlayAgainWhoseFirstPressCounts) {
    showGameOver();
    run(4300ms);
    EXPECT_EQ(scenes().overlayName(), "scenes.gameoverpopup");
    run(2s);
    // Restart and back are pressed with no time between. One start and an unchanged scene show
    // that the back press was ignored.
    tapItem("restartbutton");
    tapItem("backbutton");
    run(2s);
    EXPECT_EQ(game.starts, 1);
    EXPECT_EQ(scenes().currentName(), "game");
    EXPECT_FALSE(scenes().overlay());
}

TEST_F(RewardsTest, PlayAgainGoesBackToTheMapOrTheJigsawChooser) {
    // The scene that was left decides the goal: the puzzle returns to its chooser, an ordinary
    // game to the map.
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"game", kMap}, {kPuzzle, kChooser}}) {
        enter(from);
        showPlayAgainPopup(game);
        run(1200ms);
        tapItem("backbutton");
        run(2s);
        EXPECT_EQ(scenes().currentName(), to);
    }
}

TEST_F(RewardsTest, AClearedContinentSkipsPlayAgain) {
    // Done after SetUp noted the completed continents, so they count as newly cleared when the
    // popup is asked for.
    gProgressManager->completeAllGames();
    showPlayAgainPopup(game);
    // Checked before any time passes: the buttons of play again must not even be built.
    EXPECT_FALSE(scenelayer::findLiveItem("restartbutton"));
    run(1s);
    EXPECT_EQ(scenes().currentName(), kMap);
}

TEST_F(RewardsTest, TheGenericPopupAnswersAndEndsItsSound) {
    std::vector<bool> answers;
    GenericPopupParams question;
    question.callback = [&](bool yes) { answers.push_back(yes); };
    question.audioHandler = loadCommonSound("music/menu");
    int channel = 0;
    // Remembers the channel the popup's sound starts on, as only the channel can be asked whether
    // it still plays.
    owner.listen(audio().started, [&](const Sound& sound, int on) {
        if (sound == question.audioHandler) channel = on;
    });

    showGenericPopup(question);
    step();
    // Without a text for cancelling there is a single button, and the remaining one moves to x
    // 666.
    EXPECT_FALSE(scenelayer::findLiveItem("nobutton")->pDisplayGroup->isVisible);
    EXPECT_EQ(scenelayer::findLiveItem("yesbutton")->pDisplayGroup->x, 666);
    EXPECT_TRUE(audio().isPlaying(channel));
    tapItem("yesbutton");
    run(500ms);
    EXPECT_FALSE(audio().isPlaying(channel));

    // With a text for it the second button appears, and pressing it reports false to the same
    // callback.
    question.cancelbuttontext = "No";
    showGenericPopup(question);
    step();
    tapItem("nobutton");
    run(500ms);
    EXPECT_THAT(answers, ElementsAre(true, false));
    EXPECT_FALSE(scenes().overlay());
}

TEST_F(RewardsTest, AnUnlockThatIsPaidForCannotBeCutShort) {
    // SetUp has already started the app, so it is started again for the platform to take effect.
    settings.build.flags.pPlatform = "android";  // where the back key closes popups too
    start();
    enter("game");
    showUnlockGamePopup({"australia", "jigsawpuzzles", kChooser}, 1000);
    step();
    const int before = coins();
    tap(screen().centre());
    // The game is unlocked as soon as the popup is tapped, before the animation and the change of
    // scene.
    EXPECT_TRUE(gProgressManager->isGameUnlocked(gUsersManager->getCurrentUserId(), "australia", "jigsawpuzzles"));

    // Every way to interrupt in turn: another tap, a tap beside the popup, the back button and the
    // back key. The popup must still be up 3.5 s later and reach the chooser by 5 s.
    tap(screen().centre());
    tap({20, 400});
    gBackButton->doAction();
    pressKey(Key::back);
    run(3500ms);
    EXPECT_EQ(scenes().overlayName(), "scenes.unlockgamepopup");
    run(1500ms);
    EXPECT_EQ(scenes().currentName(), kChooser);
    EXPECT_EQ(gBookManager->pId, "australia");
    // Taken once, in spite of the second tap.
    EXPECT_EQ(coins(), before - 1000);
}

TEST_F(RewardsTest, TheUnlockPopupClosesByItselfWhenItsGameDoesNotExist) {
    // Covers both a game without any scene and one whose scene was never registered; the player
    // has to land in "game" again either way.
    for (const std::optional<std::string>& scene : {std::optional<std::string>(), {"no.such.scene"}}) {
        showUnlockGamePopup({"northam", "jigsawpuzzles", scene}, 1000);
        step();
        tap(screen().centre());
        run(6s);
        EXPECT_FALSE(scenes().overlay());
        EXPECT_EQ(scenes().currentName(), "game");
    }
}

TEST_F(RewardsTest, TheUnlockPopupRefusesTooFewCoinsAndStopsWhenItIsHidden) {
    const int before = coins();
    // Hidden beforehand to show that the popup brings the button up for itself and puts back the
    // earlier state when it closes.
    gBackButton->pDisplayGroup->isVisible = false;
    // The price is one coin more than the player has, the closest case that must be refused.
    showUnlockGamePopup({"australia", "jigsawpuzzles", kChooser}, before + 1);
    step();
    EXPECT_TRUE(gBackButton->pDisplayGroup->isVisible);
    tapItem("playgamebutton");
    run(500ms);
    tap({20, 400});
    run(1s);
    EXPECT_FALSE(scenes().overlay());
    EXPECT_FALSE(gBackButton->pDisplayGroup->isVisible);
    EXPECT_EQ(coins(), before);

    // A price equal to the balance is enough, and leaves exactly 0.
    showUnlockGamePopup({"australia", "jigsawpuzzles", kChooser}, before);
    step();
    tap(screen().centre());
    run(1s);
    // Leaves while the unlock is running. The coins stay spent, but the chest sound and the change
    // to the chooser must not follow on the map.
    enter(kMap);
    run(10s);
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(timesPlayed("chest_opening"), 0);
    EXPECT_EQ(scenes().currentName(), kMap);
}

}  // namespace
}  // namespace frostfin
