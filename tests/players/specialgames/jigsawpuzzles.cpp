/*
 * Plays the jigsaws from the picture chooser through the level popup to the finished board. A
 * piece's place is found by searching for its pixels in the reference picture, and, where several
 * spots look the same, by matching its edge against the outline drawing. Pieces are then pulled
 * from the tray and dropped near the spot found, one of them wrongly at first. The same moves also
 * build the part-finished boards of the screen entries.
 */
#include "players/specialgames/jigsawpuzzles.h"

#include "core/booksystem/bookmanager.h"
#include "core/libs/scenechange.h"
#include "core/usersmanagement/usersmanager.h"
#include "drive/catalogue.h"
#include "specialgames/jigsawpuzzles/choosejigsaw.h"
#include "specialgames/jigsawpuzzles/userdata/puzzlesdata.h"
#include "support/likeness.h"

namespace frostfin::jigsaw {

void choosePicture(Child& child, int picture) {
    // Pictures count from 1 and thumbnails from 0; a number outside the row makes at() throw.
    child.tap(child.game<choosejigsaw>().pThumbnails.at(picture - 1).frame);
    child.waitForOverlay(kLevelPopup);
}

puzzle& startLevel(Child& child, int level) {
    const Ref<Group> knob = scenelayer::findLiveItem("sliderbutton")->pDisplayGroup;
    // The stops lie 85 apart in the coordinates of the knob's parent: level 1 is at 525 and level
    // 3 at 695. The height stays that of the knob.
    child.drag(Child::centreOf(knob), knob->parent()->localToContent({440.0 + 85 * level, knob->y}));
    child.tapItem("playbutton");
    // The popup has to be gone and the board's scene on before the board can be fetched.
    child.waitFor([] { return !scenes().overlay(); }, "the level popup to close");
    child.waitForScene(kBoard);
    return child.game<puzzle>();
}

Point onScreen(const puzzle& board, Point point) {
    return board.pBoard->localToContent(point);
}

void carry(Child& child, puzzle& board, Piece& piece, Point to) {
    Point finger = Child::centreOf(piece.image);
    child.press(finger);
    // A short first move starts the drag. The piece's position is read only after it, so the slide
    // below reckons with where the piece is by then.
    finger.x += 20;
    child.moveTo(finger);
    // Moves the finger by the distance the piece still has to go, which keeps the grip's offset.
    // With the finger at 120, the piece at 100 and the target at 300, the finger ends at 320.
    child.slideTo(finger + onScreen(board, to) - onScreen(board, piece.image->position()));
    // The reckoning above reads the piece's position as a point of the board, which is right only
    // if the board is its parent.
    child.expect(piece.image->parent() == board.pBoard, "the piece is on the board");
}

void put(Child& child, puzzle& board, Piece& piece, Point to) {
    carry(child, board, piece, to);
    child.lift();
}

Piece& nextPiece(Child& child, puzzle& board) {
    child.run(500ms);
    // The tray must not be empty here, or at() throws.
    return *board.trayPieces().at(0);
}

namespace {

/// The first of the images in an object whose file lies in the folder, or nothing.
Ref<Image> imageIn(const Ref<DisplayObject>& object, const std::string& folder) {
    // An image from another folder ends its branch with nothing, and the search goes on with the
    // next sibling.
    if (const auto image = object.as<Image>()) return image->file().starts_with(folder) ? image : Ref<Image>();
    if (const auto group = object.as<Group>())
        for (const auto& child : group->children())
            if (const auto found = imageIn(child, folder)) return found;
    return {};
}

/// The colour of most of the opaque pixels.
Pixel commonColour(const Bitmap& picture) {
    // Only exactly equal colours are counted together, and half-clear edge pixels are left out so
    // that blends do not compete.
    std::map<std::tuple<int, int, int>, int> counts;
    for (const Pixel& pixel : picture.pixels)
        if (pixel.a == 255) ++counts[{pixel.r, pixel.g, pixel.b}];
    if (counts.empty()) return {0, 0, 0, 255};
    const auto [r, g, b] = std::ranges::max_element(counts, {}, [](const auto& each) { return each.second; })->first;
    return {std::uint8_t(r), std::uint8_t(g), std::uint8_t(b), 255};
}

/// A picture over white paper.
Bitmap onPaper(Bitmap picture) {
    for (Pixel& pixel : picture.pixels) {
        // White shows through as far as the pixel is clear: a red of 60 at an alpha of 100 becomes
        // 215. The sums stay within 255 as long as no channel exceeds its alpha, as in
        // premultiplied colour.
        const int paper = 255 - pixel.a;
        pixel = {std::uint8_t(pixel.r + paper), std::uint8_t(pixel.g + paper), std::uint8_t(pixel.b + paper), 255};
    }
    return picture;
}

/// The places where the piece looks most like a part of the picture, likest first, on the board.
std::vector<std::pair<Point, double>> placesIn(const puzzle& board, const Ref<Image>& picture, const Bitmap& pixels,
                                               const Bitmap& sought, const Piece& piece) {
    // How many of the picture's pixels one pixel of the piece covers. A picture of 1000 pixels
    // over 500 units has 2 per unit; a piece of 50 pixels over 100 units has 2 units per pixel;
    // the scale is 4.
    const double scale = pixels.width / picture->size.width * piece.image->size.width / sought.width;
    std::vector<std::pair<Point, double>> places;
    for (const Likeness& likeness : Sight(pixels).findAll(sought, {scale})) {
        const Point pixel = likeness.at({sought.width / 2.0, sought.height / 2.0});
        // Local coordinates start at the picture's middle, hence the half taken off: pixel 750 of
        // 1000 on a picture 500 wide lies at 125.
        const Point local{(pixel.x / pixels.width - 0.5) * picture->size.width,
                          (pixel.y / pixels.height - 0.5) * picture->size.height};
        places.emplace_back(board.pBoard->contentToLocal(picture->localToContent(local)), likeness.difference);
    }
    return places;
}

}  // namespace

Point placeOf(const puzzle& board, const Piece& piece) {
    constexpr double kAlike = 1.1, kUnnoticed = 50;  // a difference so much larger, or so small, is not seen
    const Bitmap seen = pixelsSeen(piece.image);
    const auto byPicture = placesIn(board, board.pReference, pixelsShown(board.pReference), seen, piece);
    const auto [best, difference] = byPicture.front();
    // Matches within a quarter of the piece's height of the best are taken as the same place.
    // Farther ones make it doubtful when they are nearly as good: for a best difference of 200 the
    // limit is 270.
    const bool isPlain = std::ranges::any_of(byPicture, [&](const auto& other) {
        return distance(other.first, best) > piece.pRealHeight / 4 && other.second < kAlike * difference + kUnnoticed;
    });
    if (!isPlain) return best;

    // Where the picture looks the same in more than one place, only the piece's shape tells: its edge lies on the
    // outline's lines, drawn thicker so that a small slip still counts.
    const Ref<Image> outline = imageIn(board.pBoard, kLayouts);
    const Bitmap lines = pixelsShown(outline);
    const Pixel ink = commonColour(lines);
    // A sixteenth of the piece's shorter side, but at least 4 pixels: 160 gives 10, and 48 gives
    // 4.
    const int edge = std::max(4, std::min(seen.width, seen.height) / 16);
    // Turns the edge's thickness into the outline drawing's own pixels, so that the thickened
    // lines and the piece's edge match in width once scaled.
    const double pixelsPerPiecePixel = lines.width / outline->size.width * piece.image->size.width / seen.width;
    const Bitmap paper = onPaper(thickened(lines, int(edge * pixelsPerPiecePixel), ink));
    // The edge is drawn in the lines' own colour, so that only its shape makes a difference.
    const auto byShape = placesIn(board, outline, paper, edgeOf(seen, edge, ink), piece);
    return byShape.front().first;
}

void assemble(Child& child, puzzle& board, std::size_t left) {
    while (board.trayPieces().size() > left) {
        // Taken anew each time, because the tray gets shorter with every piece placed.
        Piece& piece = nextPiece(child, board);
        const Point clumsiness = polar(child.whim.real(0, 35), child.whim.real(0, 360));
        put(child, board, piece, placeOf(board, piece) + clumsiness);
        child.expect(piece.pPlaced, "a piece dropped near its place stays there");
    }
}

namespace {

void misplaceAndMend(Child& child, puzzle& board) {
    Piece& piece = nextPiece(child, board);
    Piece& other = *board.trayPieces().at(1);
    // The place sought is that of the second piece in the tray, so the first one lands in a spot
    // that belongs to another.
    put(child, board, piece, placeOf(board, other));
    child.expect(piece.pSnapPoint && !piece.pPlaced, "a wrong piece snaps, but does not count");
    child.run(500ms);
    // The piece now lies on the board, where assemble would not find it, as that takes pieces from
    // the tray only. It has to be mended here.
    put(child, board, piece, placeOf(board, piece));
}

// Playing again begins at the level popup.
void play(Child& child) {
    if (scenes().currentName() == kChooser) choosePicture(child, child.whim.between(1, 5));
    child.waitForOverlay(kLevelPopup);
    puzzle& board = startLevel(child, child.whim.between(2, kLevelCount));
    // The pieces are matched against the picture, so the child looks at it.
    if (board.pReference->alpha == 0) child.tapItem("referencebutton");
    // Read before the first piece is laid, as pay begins with the pieces.
    const int coins = gUsersManager->getCurrentUserCoins();

    misplaceAndMend(child, board);
    assemble(child, board, board.pPieces.size() / 2);
    child.midPlay();
    assemble(child, board);
    child.run(4s);
    // A board of nine pieces must pay exactly 2 * 9 + 20 = 38 coins, so the misplaced piece may
    // not be paid twice.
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
        // The level number also serves as the picture number above, so each level shows a
        // different picture.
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
