/*
 * Follows the way back through the app: the history of scenes, the on-screen back button, the back
 * key and a shake. Blank scenes stand under the names that the navigation treats specially, and
 * must be registered before the start. Tests enter scenes, go back and compare the name on show,
 * where an overlay hides the name of its scene.
 */
#include "core/apptest.h"
#include "core/libs/backbutton.h"
#include "core/libs/scenechange.h"

namespace frostfin {
namespace {

using namespace testing;

constexpr char kMap[] = "scenes.mainmenu", kChooser[] = "specialgames.jigsawpuzzles.choosejigsaw";

struct NavigationTest : BareAppTest {
    NavigationTest() {
        useBlankScenes({"a", "b", "c", "d", "e", "x.loading", "x.licensesplash", "x.puzzlemaker", "x.album",
                        "x.parentsarea", "popup", "x.playagainpopup", "x.gamecompleted", kMap, kChooser});
        start();
    }

    // Joins the scene names with the newest first; a bar stands for an entry without a scene.
    static std::string history() {
        std::string scenes;
        for (const auto& entry : gBackButton->pHistory) scenes += entry.scene.value_or("|");
        return scenes;
    }

    /// The overlay while one is shown, else the scene.
    static std::string shown() { return scenes().overlayName().value_or(scenes().currentName().value_or("")); }

    std::string afterGoingBack() {
        gBackButton->doAction();
        run(1s);
        return shown();
    }

    void shake() {
        headless.window.push(platform::TiltEvent{.isShake = true});
        step();
    }
};

TEST_F(NavigationTest, TheHistoryKeepsTheFourNewestScenesThatWereNotPassedThrough) {
    for (const char* scene : {"a", "x.loading", "b", "b"}) enter(scene);
    enter("e", {}, false);
    enter("nowhere");
    faults.expect(Fault::Kind::badContent, "nowhere");
    // The loading scene is left out, the repeated b is kept once, e was entered without history,
    // and the unknown scene failed.
    EXPECT_EQ(history(), "ba|");
    for (const char* scene : {"c", "d", "e"}) enter(scene);
    // With c, d and e added there are five named scenes, so the oldest, a, drops out.
    EXPECT_EQ(history(), "edcb|");
}

TEST_F(NavigationTest, BackRetracesTheHistoryWithItsOptions) {
    const auto params = sceneParams(SceneParams{});
    enter("a", withFade(300ms, params));
    enter("b");
    enter("c", {}, false);
    // The unrecorded c is not in the history, so the first step back leads to its newest entry, b.
    EXPECT_EQ(afterGoingBack(), "b");
    EXPECT_EQ(afterGoingBack(), "a");
    EXPECT_EQ(scenes().current()->rawParams(), params);
    EXPECT_EQ(afterGoingBack(), "a");
    // Going back from the oldest scene empties the history and stays there; with an empty history,
    // going back changes nothing.
    EXPECT_EQ(history(), "");
    EXPECT_EQ(afterGoingBack(), "a");
}

TEST_F(NavigationTest, BackClosesAnyPopupButThePlayAgainOne) {
    enter("a");
    enter("b");
    scenes().showOverlay("popup");
    // An ordinary popup uses up the step, so b remains. The play-again popup does not, and the
    // same action leads on to a.
    EXPECT_EQ(afterGoingBack(), "b");
    scenes().showOverlay("x.playagainpopup");
    EXPECT_EQ(afterGoingBack(), "a");
}

TEST_F(NavigationTest, TheButtonActsWhenItHasSprungBackWhateverAGameCancels) {
    enter("a");
    enter("b");
    drag(gBackButton->pDisplayGroup->position(), {600, 400});
    // Neither lifting the finger far from the button nor cancelling all tweens may stop the
    // action, which comes between 650 and 750 ms after this.
    cancelAllTweens();
    run(650ms);
    EXPECT_EQ(scenes().currentName(), "b");
    run(100ms);
    EXPECT_EQ(scenes().currentName(), "a");
    EXPECT_EQ(gBackButton->pDisplayGroup->yScale, 1);
}

TEST_F(NavigationTest, ASceneChangeRemovesRegisteredObjectsAndRaisesTheButton) {
    const auto registered = newGroup(), other = newGroup();
    removeAtSceneChange(registered);
    gotoSceneWithHistory("a", withFade());
    EXPECT_TRUE(registered->isRemoved());
    EXPECT_FALSE(other->isRemoved());
    // The last child of the stage is drawn on top, so the button stays above the new scene.
    EXPECT_EQ(stage()->children().back(), gBackButton->pDisplayGroup);
}

TEST_F(NavigationTest, TheBackKeyAndAShakeQuitThePreInstalledEdition) {
    pressKey(Key::enter);
    tilt(0.5, 0.5);
    EXPECT_FALSE(engine().isExitRequested());
    pressKey(Key::back);
    EXPECT_TRUE(engine().isExitRequested());
    // A new start clears the exit request left by the back key, so the shake is judged on its own.
    start();
    shake();
    EXPECT_TRUE(engine().isExitRequested());
}

// Each case enters a first, then the scene and perhaps an overlay, and presses the key. Only the
// plain scene b returns to a; the named screens stay or lead to the map or the chooser. Over b the
// play-again popup leads to the map here, whereas the on-screen button goes to the previous scene.
TEST_F(NavigationTest, InAStoreEditionTheBackKeyLeadsByTheScreen) {
    settings.build.flags.pPlatform = "amazon";
    start();
    const struct {
        const char *scene, *overlay, *leadsTo;
    } cases[] = {{"x.licensesplash", nullptr, "x.licensesplash"},
                 {kMap, nullptr, kMap},
                 {kChooser, nullptr, kMap},
                 {"x.puzzlemaker", nullptr, kChooser},
                 {"x.album", nullptr, kMap},
                 {"x.parentsarea", nullptr, kMap},
                 {"b", nullptr, "a"},
                 {"x.album", "popup", "x.album"},
                 {"b", "x.gamecompleted", kMap},
                 {"b", "x.playagainpopup", kMap}};
    for (const auto& [scene, overlay, leadsTo] : cases) {
        enter("a");
        enter(scene);
        if (overlay) scenes().showOverlay(overlay);
        pressKey(Key::back);
        settle();
        EXPECT_EQ(shown(), leadsTo) << "from " << scene;
    }
    EXPECT_FALSE(engine().isExitRequested());
}

TEST_F(NavigationTest, TheSystemBarsAreDimmedAgain) {
    // Reads the flag and clears it in one go, as if the system had brought its bars back; within
    // four seconds it must be set again.
    EXPECT_TRUE(std::exchange(headless.services.areSystemBarsDimmed, false));
    run(4s);
    EXPECT_TRUE(headless.services.areSystemBarsDimmed);
}

}  // namespace
}  // namespace frostfin
