/*
 * Plays the jigsaw from the chooser through the level popup to the finished board, and checks the
 * pixels, the tray, the coins and the stored progress. Most of the play goes through shared player
 * helpers, which find a piece's place by its picture. Where the timing matters, the tests press
 * and move by hand to catch a glide under way. Progress is read back from its file, not from the
 * running game, and the error cases start the creator scene directly with parameters the chooser
 * would not give.
 */
#include "players/specialgames/jigsawpuzzles.h"

#include "core/booksystem/sceneitems/simpletext.h"
#include "core/gametest.h"
#include "core/libs/canvas.h"
#include "core/libs/genericpopup.h"
#include "core/libs/scenechange.h"
#include "core/libs/wallet/wallet.h"
#include "core/usersmanagement/usersmanager.h"
#include "engine/engine.h"
#include "engine/render/bitmap.h"
#include "platform/headless/headlessservices.h"
#include "specialgames/jigsawpuzzles/choosejigsaw.h"
#include "specialgames/jigsawpuzzles/userdata/puzzlesdata.h"

namespace frostfin::jigsaw {
namespace {

// Goes through a file because that is how a capture gives up its pixels. The capture is removed
// first so that it does not show in the next one, and each call overwrites the last file.
Bitmap pixelsOf(const Ref<Image>& capture) {
    capture->save("capture.png", Directory::temporary);
    capture->removeSelf();
    return decodeImage(files().read("capture.png", Directory::temporary).value()).value();
}

// A fresh object loaded from the file, so the tests see what was really written.
puzzlesdata stored() {
    puzzlesdata data;
    data.loadFile();
    return data;
}

platform::HeadlessServices& services() {
    // The cast to a reference throws when the platform is another one, so a wrong setup fails
    // here.
    return dynamic_cast<platform::HeadlessServices&>(engine().platform().services);
}

class Jigsaw : public GameTest {
protected:
    // The chooser is opened here, so each test body begins on it.
    explicit Jigsaw(platform::PixelSize size = {1625, 750}) : GameTest({.size = size}) {
        open("australia/jigsawpuzzles");
    }

    puzzle& start(int level, int picture = 1) {
        choosePicture(child, picture);
        return startLevel(child, level);
    }
    static int coins() { return gUsersManager->getCurrentUserCoins(); }
};

class JigsawOnScreen : public Jigsaw, public testing::WithParamInterface<platform::PixelSize> {
protected:
    JigsawOnScreen() : Jigsaw(GetParam()) {}

    /// The pixels at which the pieces, seen alone, leave a gap or differ plainly from the picture.
    static int flawsOf(puzzle& board) {
        // Hides the whole board and then shows the pieces alone, so that neither the reference nor
        // the tray can fill a gap between them. The visibility is not restored, so the board is of
        // no use for play afterwards.
        for (const auto& object : board.pBoard->children()) object->isVisible = false;
        for (const Piece& piece : board.pPieces) piece.image->isVisible = true;
        const Rect area = Rect::around(board.pReference->position(), kPictureSize);
        const Bitmap pieces = pixelsOf(captureObject(board.pBoard, area));
        const Bitmap picture = pixelsOf(captureObject(board.pReference));
        int flaws = 0;
        // A pixel counts once, for a gap or for a green value more than 24 off: 100 against 124
        // passes, 100 against 125 does not. `at` comes first and throws if the pieces' capture is
        // the smaller one.
        for (std::size_t i = 0; i < picture.pixels.size(); ++i)
            flaws += pieces.pixels.at(i).a < 250 || std::abs(pieces.pixels[i].g - picture.pixels[i].g) > 24;
        return flaws;
    }
};

TEST_P(JigsawOnScreen, EveryGridAssemblesToItsPicture) {
    for (int level = 1; level <= kLevelCount; ++level) {
        // The level also serves as the picture's number, so each level is stored under a picture
        // of its own and no later one can hide a wrong entry.
        puzzle& board = start(level, level);
        ASSERT_EQ(std::ssize(board.pPieces), kLevels[level - 1].count());
        assemble(child, board);
        // Lets the last piece finish its glide, which would otherwise show as flaws.
        child.run(400ms);
        EXPECT_EQ(flawsOf(board), 0) << "level " << level;
        EXPECT_EQ(stored().getPuzzleLevel(std::to_string(level)), level);
        child.tapBackButton();
        child.waitForScene(kChooser);
    }
}

// One screen at 4:3 and one more than twice as wide as high.
INSTANTIATE_TEST_SUITE_P(Sizes, JigsawOnScreen,
                         testing::Values(platform::PixelSize{1280, 960}, platform::PixelSize{1625, 750}));

TEST_F(Jigsaw, AMoveInTheTrayWaitsThenPullsOrScrolls) {
    puzzle& board = start(5);
    // Sideways, 4 still waits and 5 pulls the piece out; upwards, 5 waits and 8 scrolls. The
    // scrolling case comes last because the offset is checked against a fixed bound.
    const struct {
        Point move;
        bool pulls, scrolls;
    } cases[] = {{{4, -5}, false, false}, {{5, -5}, true, false}, {{4, -8}, false, true}};
    for (const auto& [move, pulls, scrolls] : cases) {
        Piece& piece = nextPiece(child, board);
        const Point finger = Child::centreOf(piece.image);
        child.press(finger);
        child.moveTo(finger + move);
        EXPECT_EQ(!board.isInTray(piece), pulls) << move.x << ", " << move.y;
        // Once the tray scrolls, the finger may go 200 sideways and the scroll still follows it.
        if (scrolls) child.slideTo(finger + Point{200, -100});
        EXPECT_EQ(board.pTray->view()->offset() < -50, scrolls) << move.x << ", " << move.y;
        child.lift();
    }
}

// Each place moves to the next piece's: a player that went by the places would still win.
TEST_F(Jigsaw, ThePlayerMatchesThePicturesAndFailsWhenThePlacesLieElsewhere) {
    puzzle& board = start(2);
    // Copied out and turned by one, so that only the positions change and each snap point keeps
    // the rest of its data. The last place takes the position of the first.
    std::vector<Point> places;
    for (const SnapPoint& point : board.pSnapPoints) places.push_back(point.position);
    std::ranges::rotate(places, places.begin() + 1);
    for (std::size_t id = 0; id < places.size(); ++id) board.pSnapPoints[id].position = places[id];
    EXPECT_THROW(assemble(child, board), Failure);
}

TEST_F(Jigsaw, APieceReturnsOnlyOverTheTrayAndNeverLeavesTheScreen) {
    puzzle& board = start(5);
    Piece& piece = nextPiece(child, board);
    const Point tray = board.pTray->view()->position();
    const double aboveThePlaces = visibleCanvas().top + 20;

    // Beside the tray and above the places: with nothing to take it, the piece stays on the board.
    put(child, board, piece, {tray.x + 250, aboveThePlaces});
    EXPECT_FALSE(board.isInTray(piece));

    // Dropped 20 above the centre of the third waiting piece, it has to take that third place
    // itself. `put` expects board coordinates, hence the conversion.
    const Point third = board.pBoard->contentToLocal(Child::centreOf(board.trayPieces()[2]->image));
    put(child, board, piece, third - Point{0, 20});
    child.run(500ms);
    EXPECT_EQ(board.trayPieces().at(2), &piece);
    EXPECT_NEAR(piece.image->y, 375, 0.01);

    // Aims beyond the right edge; the piece's centre must stop within the visible width.
    put(child, board, piece, {tray.x + 1310, tray.y});
    EXPECT_LE(Child::centreOf(piece.image).x, screen().content.width - gWideScreenCorrection);
}

// The first piece out sets the others gliding up, and the child pulls one of them on its way.
TEST_F(Jigsaw, APiecePulledOutOfARestackStaysWithTheFinger) {
    puzzle& board = start(2);
    Piece& first = nextPiece(child, board);
    Piece& second = *board.trayPieces().at(1);
    Point finger = Child::centreOf(first.image);
    child.press(finger);
    child.moveTo(finger + Point{20, 0});
    child.moveTo(finger + onScreen(board, placeOf(board, first)) - onScreen(board, first.image->position()));
    child.lift();
    ASSERT_TRUE(first.pPlaced);
    // Proves that the restack is still running, without which the rest of the test would show
    // nothing.
    ASSERT_GT(second.image->y, board.pTray->placeOf(0).y) << "the piece is on its way up";
    finger = Child::centreOf(second.image);
    child.press(finger);
    child.moveTo(finger + Point{20, 0});
    // Unchanged after 500ms, so the pull must have ended the glide, for the scale as well as for
    // the position.
    const Point held = second.image->position();
    child.run(500ms);
    EXPECT_FALSE(board.isInTray(second));
    EXPECT_EQ(second.image->position(), held);
    EXPECT_EQ(second.image->xScale, 1);
}

TEST_F(Jigsaw, AWrongPieceBlocksAPlaceUntilItIsTakenAway) {
    puzzle& board = start(2);
    Piece& wrong = nextPiece(child, board);
    Piece& right = *board.trayPieces().at(1);
    const Point place = placeOf(board, right);
    put(child, board, wrong, place);
    // The next piece is `right`, which moved up when `wrong` left the tray. It is dropped near its
    // own place, but that one is taken.
    put(child, board, nextPiece(child, board), place + Point{0, 30});
    EXPECT_FALSE(right.pSnapPoint);

    // Parks `right` on the place of `wrong`, then clears its own place by taking `wrong` back to
    // the tray.
    put(child, board, right, placeOf(board, wrong));
    child.run(400ms);
    put(child, board, wrong, board.pTray->view()->position());
    put(child, board, right, place);
    EXPECT_TRUE(right.pPlaced);
}

TEST_F(Jigsaw, TwoLastGlidesFinishOnceAndALowerLevelIsNotStored) {
    // Picture 3 already stands at level 4, so finishing it at level 1 must not lower the entry.
    files().write("puzzlesdata.json", R"({"pPuzzles": {"3": 4}})");
    puzzle& board = start(1, 3);
    const int before = coins();
    assemble(child, board, 2);
    Piece& last = nextPiece(child, board);
    put(child, board, last, placeOf(board, last));
    ASSERT_TRUE(last.pPlaced);
    // The fourth piece is set down while the third still glides. Both glides then end on a full
    // board, and each could start the finish: paid twice, the coins would grow by 56.
    Piece& other = *board.trayPieces().at(0);
    Point finger = Child::centreOf(other.image);
    child.press(finger);
    finger.x += 20;
    child.moveTo(finger);
    child.moveTo(finger + onScreen(board, placeOf(board, other)) - onScreen(board, other.image->position()));
    child.lift();
    ASSERT_TRUE(other.pPlaced && last.snapGlide.isActive());

    child.waitForOverlay("scenes.gamecompleted");
    EXPECT_EQ(coins(), before + 28);
    EXPECT_EQ(stored().getPuzzleLevel("3"), 4);
}

TEST_F(Jigsaw, LeavingDuringTheFinishEndsIt) {
    assemble(child, start(1));
    // The puzzle is complete but not yet paid, so a finish that ran on after the scene is left
    // would show in the coins or as a game over.
    child.run(400ms);
    const int before = coins();
    gotoSceneWithHistory("scenes.mainmenu", withFade());
    child.run(6s);
    EXPECT_FALSE(scenes().find(kBoard));
    EXPECT_FALSE(child.isGameOver());
    EXPECT_EQ(coins(), before);
}

TEST_F(Jigsaw, TheSliderStoresItsLevelAndOnlyItsEndGivesTheMost) {
    // Both look the item up anew on each call, since the second picture opens another popup.
    const auto count = [] { return scenelayer::findLiveItem("numpieces").as<simpletext>()->text(); };
    const auto knob = [] { return scenelayer::findLiveItem("sliderbutton")->pDisplayGroup; };
    choosePicture(child, 1);
    EXPECT_EQ(count(), "4");
    const Point left = Child::centreOf(knob());
    child.press(left);
    // The numbers change about every 82.5 of the way: 82 is still the first level, 83 the second
    // and 165 the third. The most comes only at the end, which 400 overshoots, while 329 just
    // misses it. The last move leaves the fourth level set.
    for (const auto& [way, pieces] : {std::pair{82, "4"}, {83, "9"}, {165, "16"}, {400, "35"}, {329, "24"}}) {
        child.moveTo(left + Point(way, 0));
        EXPECT_EQ(count(), pieces) << way;
    }
    child.lift();
    child.tapItem("closebutton");
    child.run(1s);
    // The level was set in another picture's popup, closed without playing, and still has to come
    // back with the knob at its place.
    choosePicture(child, 2);
    EXPECT_EQ(knob()->x, 774);
    EXPECT_EQ(count(), "24");
}

TEST_F(Jigsaw, AStrangeProgressFileIsSetAsideAndReadsAsTheFirstLevel) {
    // Numbers out of range, wrong types, a wrong root and a cut-off text. One bad entry spoils the
    // whole file: a valid `pLevel` of 2 beside it also reads as 1.
    for (const char* text : {R"({"pLevel": 6})", R"({"pLevel": 0, "pPuzzles": 2})", R"({"pLevel": "3"})", "[3]", "{",
                             R"({"pLevel": 2, "pPuzzles": {"3": "4"}})", R"({"pLevel": 2, "pPuzzles": {"3": 99}})",
                             R"({"pLevel": 2147483647})", R"({"pLevel": 2, "pPuzzles": {"3": -1}})"}) {
        files().write("puzzlesdata.json", text);
        const puzzlesdata data = stored();
        EXPECT_EQ(data.getLastLevel(), 1) << text;
        EXPECT_FALSE(data.isPuzzleCompleted("3")) << text;
        EXPECT_EQ(files().read("puzzlesdata.json.damaged", Directory::documents), text);
        // Removed so that the next round cannot pass on this one's copy.
        files().remove("puzzlesdata.json.damaged");
    }
    // An entry for a custom picture is passed over without spoiling the rest, so nothing is set
    // aside.
    files().write("puzzlesdata.json", R"({"pLevel": 2, "pPuzzles": {"3": 4, "custom": 5}})");
    EXPECT_EQ(stored().getLastLevel(), 2);
    EXPECT_EQ(stored().getPuzzleLevel("3"), 4);
    EXPECT_FALSE(stored().isPuzzleCompleted(kCustom));
    EXPECT_FALSE(files().exists("puzzlesdata.json.damaged", Directory::documents));
}

TEST_F(Jigsaw, PlayNeedsNoAdGate) {
    AdGate* const gate = std::exchange(gAdsManager, nullptr);
    EXPECT_EQ(start(1).pPieces.size(), 4u);
    // The pointer is global, so the tests that follow need it back.
    gAdsManager = gate;
}

TEST_F(Jigsaw, ALayoutThatCannotBeReadLeadsBackToTheChooser) {
    CreatorParams params;
    // No layout exists for this grid, so the creator fails while it loads.
    params.grid = {9, 9};
    gotoSceneWithHistory(kCreator, {.params = sceneParams(params)}, false);
    try {
        child.run(1500ms);
        ADD_FAILURE() << "a missing layout is not reported";
    } catch (const Failure& failure) {
        EXPECT_THAT(failure.what(), testing::HasSubstr("layout9x9.xml: there is no layout"));
    }
    // Steps the engine itself, because the child's `run` is what turns a reported error into an
    // exception.
    for (int frame = 0; frame < 2 * kFramesPerSecond; ++frame) engine().step();
    EXPECT_EQ(scenes().currentName(), kChooser);
    EXPECT_TRUE(gWallet->pScoreBar->isVisible);

    XmlNode layout = xmlparser::loadRoot(kLayouts + "layout2x2.xml", "layout").value();
    // The node says three rows but still holds the pieces of two, and a layout must refuse such a
    // mismatch.
    layout.required("puzzle").setProperty("rows", "3");
    EXPECT_THROW(Layout{layout}, XmlError);
}

TEST_F(Jigsaw, AMissingPictureIsReportedAndLeadsBackToTheChooser) {
    CreatorParams params;
    // No photo has been taken, so the custom puzzle has no picture to cut.
    params.puzzleId = kCustom;
    gotoSceneWithHistory(kCreator, {.params = sceneParams(params)}, false);
    EXPECT_THROW(child.run(500ms), Failure);
    for (int frame = 0; frame < kFramesPerSecond; ++frame) engine().step();
    EXPECT_EQ(scenes().currentName(), kChooser);
}

TEST_F(Jigsaw, TheReferenceButtonSwitchesTheFaintPicture) {
    const puzzle& board = start(1);
    const Point button = Child::centreOf(scenelayer::findLiveItem("referencebutton")->pDisplayGroup);
    // The first tap fades the reference in to 0.4, the second fades it out again.
    for (const double alpha : {0.4, 0.0}) {
        child.tap(button);
        child.run(400ms);
        EXPECT_NEAR(board.pReference->alpha, alpha, 0.001);
    }
}

TEST_F(Jigsaw, APhotoIsCutFinishedAndNotStored) {
    services().available.camera = true;
    child.game<choosejigsaw>().onCustomPuzzle();
    child.tapItem("messagecamera");
    // An empty answer stands for no photo: the popup stays open and the camera can be asked again.
    services().answerPhoto({});
    EXPECT_EQ(scenes().overlayName(), "core.libs.camera.camerapopup");
    child.tapItem("messagecamera");
    Bitmap photo(200, 100);
    std::ranges::fill(photo.pixels, Pixel{200, 0, 0, 255});
    services().answerPhoto(encodeImage(photo, ImageFormat::jpeg));
    child.waitForOverlay(kLevelPopup);

    puzzle& board = startLevel(child, 1);
    const int before = coins();
    assemble(child, board);
    child.waitForOverlay("scenes.gamecompleted");
    EXPECT_EQ(coins(), before + 28);
    EXPECT_THAT(files().read("puzzlesdata.json", Directory::documents).value(), Not(testing::HasSubstr(kCustom)));
}

TEST_F(Jigsaw, APieceFliesBackToTheTrayAndPiecesShiftSideways) {
    puzzle& board = start(2);
    Piece& piece = nextPiece(child, board);
    const Point first = piece.image->position();
    const double scale = piece.image->xScale;
    // The remainder keeps the index within the nine places of level 2: an id of 9 would wrap to 0.
    put(child, board, piece, board.pSnapPoints.at(piece.pId % 9).position);
    child.run(500ms);
    board.returnToScroll(piece);
    child.run(1s);
    EXPECT_TRUE(board.isInTray(piece) && !piece.pSnapPoint);
    EXPECT_DOUBLE_EQ(piece.image->x, first.x);
    EXPECT_DOUBLE_EQ(piece.image->xScale, scale);

    const std::vector<Piece*> waiting = board.trayPieces();
    board.moveScrollItemsDown(8, waiting);
    // Both shifts write to x: a piece moved by them takes the target place's height as its x, and
    // waiting[6], above the shifted range, keeps its own.
    board.moveScrollItemUp(1, *waiting[1]);
    child.run(500ms);
    EXPECT_DOUBLE_EQ(waiting[1]->image->x, first.y);
    EXPECT_DOUBLE_EQ(waiting[6]->image->x, first.x);
    EXPECT_DOUBLE_EQ(waiting[7]->image->x, waiting[8]->image->y);
}

TEST_F(Jigsaw, OnlyInRotationModeArePiecesDealtTurnedAndTurnedByATap) {
    puzzle& board = start(3);
    for (const bool isOn : {false, true}) {
        board.pRotationMode = isOn;
        // The mode acts when the pieces are dealt, so they are dealt again after it changes.
        board.nextPuzzle();
        const Ref<Image> top = nextPiece(child, board).image;
        EXPECT_EQ(std::ranges::any_of(board.pPieces, [](auto& piece) { return piece.image->rotation != 0; }), isOn);
        // A dealt piece may already be turned, so the tap is measured from this angle.
        const double dealt = top->rotation;
        child.tap(top);
        child.run(300ms);
        EXPECT_DOUBLE_EQ(top->rotation, dealt + (isOn ? 90 : 0));
    }
}

TEST_F(Jigsaw, TheBoardIsDealtAgainSavedMailedAndLeft) {
    puzzle& board = start(1);
    // Three of four pieces, here and after the new deal, keep the finish from starting and
    // covering the board.
    assemble(child, board, 3);
    board.nextPuzzle();
    child.run(400ms);
    EXPECT_EQ(board.trayPieces().size(), 4u);
    assemble(child, board, 3);

    board.savePuzzle();
    EXPECT_FALSE(scenes().overlay()) << "without a photo library nothing was saved";
    services().available.photoLibrary = true;
    board.savePuzzle();
    child.waitForOverlay(kGenericPopup);

    board.sendPuzzle();
    EXPECT_TRUE(files().exists(services().mails.at(0).attachment.value(), Directory::temporary));

    // With the puzzle unfinished, going back asks first, and the chooser comes only after the yes.
    board.onBackButton(kChooser);
    child.run(1500ms);
    child.tapItem("yesbutton");
    child.waitForScene(kChooser);
}

}  // namespace
}  // namespace frostfin::jigsaw
