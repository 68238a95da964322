/*
 * Exercises the player screens: choosing, creating and deleting players, and taking a photo as an
 * avatar. Gestures are given as screen points, and their outcome is read from the users manager,
 * the scene names and the photo's own transform. The fixture prepares the two longer starting
 * points, a full chooser and a photo that is ready to be moved. Photo tests depend on whether the
 * device counts as a simulator, since that decides if a lifted finger stays down.
 */
#include "scenes/users/players.h"
#include "core/apptest.h"
#include "core/booksystem/scenelayer.h"
#include "core/libs/pinchzoom.h"
#include "core/libs/scenechange.h"
#include "core/libs/wallet/wallet.h"
#include "core/usersmanagement/usersmanager.h"
#include "engine/display/shapes.h"
#include "engine/input/input.h"
#include "support/fulldisk.h"

namespace frostfin {
namespace {

constexpr char kMap[] = "scenes.mainmenu";
constexpr Point kMiddle{640, 400}, kCorner{1210, 730};
// In the chooser's full grid.
constexpr Point kFirstTile{300, 255}, kSecondTile{640, 255}, kLastTile{980, 545};

class PlayersTest : public AppTest {
protected:
    PlayersTest() { useBlankScenes({kMap}); }

    // Creates the players before the scene is entered, one for each avatar number, so the grid
    // opens full and the tile points above hold.
    void chooseAmongSix() {
        start();
        for (int avatar = 1; avatar <= kPhotoAvatar; ++avatar) gUsersManager->createNewUser(avatar);
        enter(kSelectUser);
    }
    // Time runs before the tap so that the popup is up and takes it, and again afterwards so that
    // the answer has its effect.
    void answer(const std::string& button) {
        run(1500ms);
        tap(scenelayer::findLiveItem(button)->pDisplayGroup->contentBounds().centre());
        run(1500ms);
    }
    /// A picture of 1332 by 960 stands in for the camera's.
    Ref<Image> takePhoto() {
        // The camera has to be available before the start, and the photo is answered only after
        // the scene has asked for it.
        headless.services.available.camera = true;
        start();
        enter(kTakeAvatarPicture);
        headless.services.answerPhoto(files().read("resource/users/background.jpg"));
        step();
        // Finds the photo as the object under the middle of the screen that listens for touches.
        // An empty result means that none does.
        for (const auto& object : input().objectsAt(kMiddle))
            if (object->hasTouchListeners()) return object.as<Image>();
        return {};
    }
};

TEST_F(PlayersTest, TheFirstVisitMakesAPlayerWithTheChosenAvatar) {
    start();
    enter(kSelectUser);
    run(1s);
    ASSERT_EQ(scenes().overlayName(), kCreateUser);
    const Point ok{1130, 710};
    // The first ok comes before any avatar is picked and must create nobody; the overlay is still
    // needed for the second one.
    for (const Point point : {ok, Point{630, 250}}) tap(point);
    run(1s);
    tap(ok);
    settle();
    EXPECT_EQ(scenes().currentName(), kMap);
    EXPECT_EQ(gUsersManager->getCurrentUserId(), 1);
    EXPECT_EQ(gUsersManager->pData.at(1).avatarId, 2);
}

TEST_F(PlayersTest, AnotherPlayerBringsTheirOwnCoinsAndContinents) {
    chooseAmongSix();
    gUsersManager->pData.at(2).coins = 77;
    // Belongs to the player before. Choosing another one must replace the list along with the
    // coins in the wallet.
    gCompletedContinents = {"northam"};
    // 22 pixels count as a drag and choose nobody, while the 19 further down still pass for a tap.
    drag(kSecondTile, kSecondTile + Point{22, 0});
    run(400ms);
    EXPECT_EQ(scenes().currentName(), kSelectUser);

    drag(kSecondTile, kSecondTile + Point{19, 0});
    settle();
    EXPECT_EQ(scenes().currentName(), kMap);
    EXPECT_EQ(gWallet->pText->text(), "77");
    EXPECT_THAT(gCompletedContinents.value(), testing::Not(testing::Contains("northam")));
}

TEST_F(PlayersTest, ATileThatAnOverlayTakesFromTheFingerChoosesNoOne) {
    chooseAmongSix();
    const int player = gUsersManager->getCurrentUserId();
    // The finger stays down while the overlay comes up, so the tile loses its touch without a
    // proper end.
    press(kSecondTile);
    scenes().showOverlay(kCreateUser, withFade());
    settle();
    EXPECT_EQ(scenes().currentName(), kSelectUser);
    EXPECT_EQ(scenes().overlayName(), kCreateUser);
    EXPECT_EQ(gUsersManager->getCurrentUserId(), player);
}

TEST_F(PlayersTest, ATileInTheBinDeletesItsPlayerOnlyAfterYes) {
    chooseAmongSix();
    // Released 131 pixels left of the corner the tile is outside the bin; at 129 it is inside and
    // the question comes up.
    drag(kFirstTile, kCorner - Point{131, 0});
    run(400ms);
    EXPECT_FALSE(scenes().overlay());

    drag(kFirstTile, kCorner - Point{129, 0});
    answer("nobutton");
    EXPECT_TRUE(gUsersManager->pData.contains(1));
    drag(kFirstTile, kCorner);
    answer("yesbutton");
    EXPECT_FALSE(gUsersManager->pData.contains(1));

    // One player fewer leaves the last place of the grid free, and a tap there offers to create a
    // new one.
    tap(kLastTile);
    run(1s);
    EXPECT_EQ(scenes().overlayName(), kCreateUser);
}

TEST_F(PlayersTest, ThePhotoFollowsTheFingersAndBecomesTheAvatar) {
    // On a real device a lifted finger is gone, so the first drag leaves nothing behind that would
    // turn the next touch into a pinch.
    headless.device.isSimulator = false;
    const auto photo = takePhoto();
    drag(kMiddle, kMiddle + Point{30, -20});
    EXPECT_NEAR(distance(photo->position(), kMiddle + Point{30, -20}), 0, 0.01) << "smaller than the screen: no clamp";

    press({600, 400}, 0);
    press({700, 400}, 1);
    // The second finger goes from 100 pixels right of the first to 200 below it: a quarter turn
    // and twice the distance. The photo was shown 1000 wide, a scale of about 0.751, and so ends
    // at about 1.502.
    slideTo({600, 600}, 300ms, 1);
    EXPECT_NEAR(photo->rotation, 90, 0.01);
    EXPECT_NEAR(photo->xScale, 2 * 1000.0 / 1332, 0.001);
    lift(1);
    slideTo({1270, 400});
    lift();
    EXPECT_NEAR(photo->x, 1000, 0.01) << "2000 wide, so its left edge stops at the screen's";

    tap(kCorner);
    // A double tap must save once: the current player has id 1.
    tap(kCorner);
    run(1500ms);
    EXPECT_EQ(scenes().currentName(), kMap);
    EXPECT_EQ(gUsersManager->getCurrentUserId(), 1);
    EXPECT_EQ(readImageSize(gUsersManager->pData.at(1).avatarImage.value(), Directory::documents), (Size{700, 700}));
}

TEST_F(PlayersTest, OnTheSimulatorAFingerStaysUntilItsDotIsTapped) {
    const auto photo = takePhoto();
    const double scale = photo->xScale;
    // The first finger stays at 600 after its drag. The second then moves from 700 to 800, so the
    // gap grows from 100 to 200 and the scale doubles.
    drag({500, 400}, {600, 400});
    drag({700, 400}, {800, 400});
    EXPECT_NEAR(photo->xScale, 2 * scale, 0.001);
    // Takes the first finger away, and the next drag moves the photo without scaling it.
    tap({600, 400});
    drag({800, 400}, {900, 400});
    EXPECT_NEAR(photo->xScale, 2 * scale, 0.001);
}

TEST_F(PlayersTest, AnAvatarThatCannotBeSavedMakesNoPlayer) {
    takePhoto();
    {
        // The disk is full only during the tap, which is when the picture is written. Afterwards
        // the scene must still be there and no player made.
        const FullDisk full;
        tap(kCorner);
    }
    run(1500ms);
    EXPECT_EQ(scenes().currentName(), kTakeAvatarPicture);
    EXPECT_FALSE(gUsersManager->pData.contains(1));
}

TEST_F(PlayersTest, FingersOnOneSpotLeaveTheScaleAlone) {
    start();
    const auto object = newRect({}, Rect::around(kMiddle, {100, 100}));
    PinchZoom zoom;
    // Starts with both fingers on one point, where a ratio of distances would divide by zero,
    // spreads them and closes them again, which would shrink the object to nothing. The midpoint
    // never moves, so neither may the object.
    for (const double gap : {0, 50, 0}) {
        zoom.doPinchZoom(*object, {{1, kMiddle - Point{0, gap}}, {2, kMiddle + Point{0, gap}}});
        EXPECT_EQ(object->xScale, 1);
        EXPECT_EQ(object->position(), kMiddle);
    }
}

}  // namespace
}  // namespace frostfin
