#include "players/specialgames/jigsawpuzzles.h"

#include "core/booksystem/bookmanager.h"
#include "core/libs/scenechange.h"
#include "core/usersmanagement/usersmanager.h"
#include "drive/catalogue.h"
#include "specialgames/jigsawpuzzles/choosejigsaw.h"
#include "specialgames/jigsawpuzzles/userdata/puzzlesdata.h"

namespace frostfin::jigsaw {

void choosePicture(Child& child, int picture) {
    child.tap(child.game<choosejigsaw>().pThumbnails.at(picture - 1).frame);
    child.waitForOverlay(kLevelPopup);
}

puzzle& startLevel(Child& child, int level) {
    const Ref<Group> knob = scenelayer::findLiveItem("sliderbutton")->pDisplayGroup;
    child.drag(Child::centreOf(knob), knob->parent()->localToContent({440.0 + 85 * level, knob->y}));
    child.tapItem("playbutton");
    child.waitFor([] { return !scenes().overlay(); }, "the level popup to close");
    child.waitForScene(kBoard);
    return child.game<puzzle>();
}

void carry(Child& child, puzzle& board, Piece& piece, Point to) {
    Point finger = Child::centreOf(piece.image);
    child.press(finger);
    finger.x += 20;
    child.moveTo(finger);
    child.slideTo(finger + to - piece.image->position());
    child.expect(piece.image->parent() == board.pBoard, "the piece is on the board");
}

void put(Child& child, puzzle& board, Piece& piece, Point to) {
    carry(child, board, piece, to);
    child.lift();
}

Piece& nextPiece(Child& child, puzzle& board) {
    child.run(500ms);
    return *board.pTray->getSortedScrollItems().at(0);
}

Point placeOf(const puzzle& board, const Piece& piece) {
    return board.pSnapPoints.at(piece.pId - 1).position;
}

void assemble(Child& child, puzzle& board, std::size_t left) {
    while (board.pTray->getSortedScrollItems().size() > left) {
        Piece& piece = nextPiece(child, board);
        const Point clumsiness = polar(child.whim.real(0, 35), child.whim.real(0, 360));
        put(child, board, piece, placeOf(board, piece) + clumsiness);
        child.expect(piece.pPlaced, "a piece dropped near its place stays there");
    }
}

namespace {

void misplaceAndMend(Child& child, puzzle& board) {
    Piece& piece = nextPiece(child, board);
    put(child, board, piece, board.pSnapPoints.at(piece.pId % board.pPieces.size()).position);
    child.expect(piece.pSnapPoint && !piece.pPlaced, "a wrong piece snaps, but does not count");
    child.run(500ms);
    put(child, board, piece, placeOf(board, piece));
}

// Playing again begins at the level popup.
void play(Child& child) {
    if (scenes().currentName() == kChooser) choosePicture(child, child.whim.between(1, 5));
    child.waitForOverlay(kLevelPopup);
    puzzle& board = startLevel(child, child.whim.between(2, kLevelCount));
    const int coins = gUsersManager->getCurrentUserCoins();

    misplaceAndMend(child, board);
    assemble(child, board, board.pPieces.size() / 2);
    child.midPlay();
    assemble(child, board);
    child.run(4s);
    child.expect(gUsersManager->getCurrentUserCoins() == coins + 2 * std::ssize(board.pPieces) + 20,
                 "each piece pays 2 coins and the picture 20");
}

choosejigsaw& openChooser(Child& child) {
    gBookManager->loadBook("australia");
    gotoSceneWithHistory(kChooser);
    child.waitForScene(kChooser);
    return child.game<choosejigsaw>();
}

void openLevelPopup(Child& child) {
    openChooser(child);
    choosePicture(child, 1);
}

/// A level, each with a picture of its own, when so many pieces are left.
Play boardWith(int level, std::size_t left, Millis then = 0ms) {
    return [=](Child& child) {
        openChooser(child);
        choosePicture(child, level);
        assemble(child, startLevel(child, level), left);
        child.run(then);
    };
}

const Autoplayer player(kChooser, Play(play));
const ScreenEntry levels(kLevelPopup, openLevelPopup);
const ScreenEntry camera("core.libs.camera.camerapopup", [](Child& child) { openChooser(child).onCustomPuzzle(); });
const ScreenEntry boards[] = {
    ScreenEntry(kBoard, boardWith(1, 4)),        ScreenEntry("jigsaw.3x3", boardWith(2, 5)),
    ScreenEntry("jigsaw.4x4", boardWith(3, 9)),  ScreenEntry("jigsaw.6x4", boardWith(4, 16)),
    ScreenEntry("jigsaw.7x5", boardWith(5, 22)), ScreenEntry("jigsaw.finished", boardWith(1, 0, 2s))};

}  // namespace
}  // namespace frostfin::jigsaw
