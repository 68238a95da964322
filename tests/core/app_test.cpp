/*
 * Checks what a start of the app settles: the content size and margins, the first scene, the
 * granted cards, and what gets logged or sent. Tests set up the window, device or settings and
 * then call start, as these are read on the way up. Several call start again within one test,
 * which gives a fresh app over the same headless device and saved progress.
 */
#include "core/analytics.h"
#include "core/apptest.h"
#include "core/config.h"
#include "core/libs/backbutton.h"
#include "core/libs/canvas.h"
#include "core/usersmanagement/continents.h"
#include "core/usersmanagement/progressmanager.h"
#include "core/usersmanagement/usersmanager.h"
#include "engine/display/screen.h"
#include "engine/display/shapes.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"

namespace frostfin {
namespace {

using namespace testing;
using StartUpTest = BareAppTest;

// A wide screen keeps a height of 750: 2340 / 1080 * 750 = 1625. The last case is the first one
// turned on its side and gives the same landscape size.
TEST(ContentSize, FollowsTheShapeOfTheScreen) {
    const std::pair<platform::PixelSize, Size> cases[] = {{{1024, 768}, {1280, 960}},  {{1920, 1200}, {1280, 800}},
                                                          {{1700, 1000}, {1275, 753}}, {{1920, 1080}, {1334, 750}},
                                                          {{2340, 1080}, {1625, 750}}, {{768, 1024}, {1280, 960}}};
    for (const auto& [pixels, content] : cases) EXPECT_EQ(contentSizeFor(pixels), content) << pixels.width;
}

TEST_F(StartUpTest, AWideScreenGetsSideBarsThatMarginsAreMeasuredFrom) {
    headless.window.resize({2340, 1080});
    start();
    // Nothing shows on the bars, not even what lies on top of everything.
    newRect(stage(), screen().area(), kWhite);
    const Bitmap shown = engine().renderer().snapshot();
    // Looks along the middle row. Each pair of columns lies four pixels apart across the inner
    // edge of a bar, which puts the edges near 211 and 2128.
    const auto isWhiteAt = [&](int x) { return shown.at(x, 540) == Pixel{255, 255, 255, 255}; };
    EXPECT_THAT((std::array{isWhiteAt(209), isWhiteAt(213), isWhiteAt(2126), isWhiteAt(2130)}),
                ElementsAre(false, true, true, false));
    EXPECT_EQ(gBackButton->pDisplayGroup->position(), (Point{1423.5, 55}));

    const auto object = newGroup();
    fromDeviceLeft(object, 20);
    fromDeviceTop(object, 20);
    // x counts from the inner edge of the left bar. The visible height runs from 105 to 855, which
    // is 750 units, so a margin of 20 gives 125 at the top and 835 at the bottom.
    EXPECT_EQ(object->position(), (Point{20, 125}));
    fromDeviceRight(object, 20);
    fromDeviceBottom(object, 20);
    EXPECT_EQ(object->position(), (Point{1312, 835}));
}

TEST_F(StartUpTest, OnANearSquareScreenMarginsAreMeasuredFromTheScenery) {
    for (const platform::PixelSize size : {platform::PixelSize{1000, 1000}, {800, 800}, {1100, 1000}, {1200, 1000}}) {
        headless.window.resize(size);
        start();
        const auto object = newGroup();
        fromDeviceTop(object, 20);
        // The same numbers hold for all four sizes: the scenery is 960 high, so the bottom margin
        // gives 960 - 20 = 940, and its left edge lies at 26, which gives 46.
        EXPECT_EQ(object->y, 20) << size.width << "x" << size.height;
        fromDeviceBottom(object, 20);
        EXPECT_EQ(object->y, 940) << size.width << "x" << size.height;
        fromDeviceLeft(object, 20);
        EXPECT_EQ(object->x, 46);
    }
}

TEST_F(StartUpTest, TheFirstSceneDependsOnTheDevice) {
    // Stands in for the two scenes a start may open, so that only the choice between them is
    // tested.
    useBlankScenes({"scenes.qfxsplash", "scenes.mainmenu"});
    const auto firstSceneOf = [&](const char* identifier) {
        headless.device.identifier = identifier;
        start();
        return scenes().currentName();
    };
    settings.build.developerIds = {"first", "second"};
    // The place in the list counts: the first id opens the main menu, the second opens no scene,
    // and an id outside the list gets the splash.
    EXPECT_EQ(firstSceneOf("first"), "scenes.mainmenu");
    EXPECT_EQ(firstSceneOf("second"), std::nullopt);
    EXPECT_EQ(firstSceneOf("any"), "scenes.qfxsplash");
    settings.build.developerIds = {};
    EXPECT_EQ(firstSceneOf(""), "scenes.qfxsplash");
    EXPECT_EQ(gBackButton->pHistory.front().scene, "scenes.qfxsplash");
}

TEST_F(StartUpTest, GrantsTheCardsOfClearedContinentsOnce) {
    // One icon for each continent, so a single completed game clears a whole continent.
    for (const ContinentCard& entry : kContinentCards)
        writeResource(iconsFolderOf(entry.continent) + "icons.xml", R"(<layer><icon id="game"/></layer>)");
    start();
    gProgressManager->completeGame(10, "asia", "game");
    // The cards are granted during a start, so the progress made above shows only after this one.
    start();
    EXPECT_THAT(gUsersManager->getCurrentUserCards(), ElementsAre("beluga"));

    gProgressManager->completeAllGames();
    // Two starts in a row: a card granted again would appear twice in the exact list below. The
    // beluga from before keeps its place.
    start();
    start();
    EXPECT_THAT(gUsersManager->getCurrentUserCards(),
                ElementsAre("beluga", "narval", "pinguino", "morsa", "delfin", "foca", "osopolar"));
}

TEST_F(StartUpTest, GoesOnAfterAnErrorAndLogsItOnlyInADebugBuild) {
    settings.keepLog = false;
    for (const bool debug : {false, true}) {
        settings.build.flags.pDebugMode = debug;
        start();
        bool wentOn = false;
        owner.after(0ms, [] { throw std::runtime_error("oops"); });
        // Due after the throwing callback, so it runs only if the error did not stop the timers.
        owner.after(50ms, [&] { wentOn = true; });
        run(100ms);
        EXPECT_TRUE(wentOn);
        EXPECT_EQ(timesLogged("Handling the unhandled error oops"), debug ? 1 : 0);
    }
    faults.expect(Fault::Kind::unhandledError, "oops");
}

TEST_F(StartUpTest, StartsWithoutAnyResources) {
    std::filesystem::remove_all(folder.path() / "resource");
    start();
    run(1s);
    // Missing files may be reported, but a fault of another kind fails the test. An empty list
    // would pass too.
    EXPECT_THAT(faults.take(), Each(Field(&Fault::kind, Fault::Kind::missingFile)));
}

TEST_F(StartUpTest, LeavesNothingToTheNextApp) {
    struct Visits {
        int count = 0;
    };
    settings.build.flags.pPlatform = "apple";
    start();
    // The type is local to this test, so no other code can have touched its state.
    ++appState<Visits>().count;
    gSoundInstructions.insert("album");
    EXPECT_EQ(appState<Visits>().count, 1);
    EXPECT_EQ(gIOSAppId, 1029384756);

    // Clears the platform as well, so the app id has to go along with the state and the set.
    settings.build.flags = {};
    start();
    EXPECT_EQ(appState<Visits>().count, 0);
    EXPECT_THAT(gSoundInstructions, IsEmpty());
    EXPECT_EQ(gIOSAppId, std::nullopt);
}

TEST_F(StartUpTest, AnalyticsEventsLeaveTheAppOnlyWhenEnabled) {
    // The service is there in both passes, so the flag alone decides.
    headless.services.available.analytics = true;
    for (const bool enabled : {false, true}) {
        settings.build.flags.pAnalyticsEnabled = enabled;
        start();
        analyticsLog("ad_notserved", {{"scene", "map"}});
    }
    EXPECT_THAT(headless.services.analyticsEvents, SizeIs(1));
    // The log covers both passes: two attempts, of which one was sent and the other found
    // analytics not initialized.
    EXPECT_EQ(timesLogged(R"(Try to register event ad_notserved {scene="map"})"), 2);
    EXPECT_EQ(timesLogged("[ANALYTICS LOG] - Not initialized"), 1);
}

}  // namespace
}  // namespace frostfin
