#include "specialgames/jigsawpuzzles/puzzle.h"

#include "core/booksystem/itembuilder.h"
#include "core/booksystem/libs/localize.h"
#include "core/booksystem/sceneitems/image.h"
#include "core/booksystem/soundmanager.h"
#include "core/config.h"
#include "core/libs/canvas.h"
#include "core/libs/controlbar.h"
#include "core/libs/pressandspring.h"
#include "core/libs/tablehelper.h"
#include "core/libs/wallet/wallet.h"
#include "specialgames/jigsawpuzzles/userdata/puzzlesdata.h"

namespace frostfin::jigsaw {
namespace {

constexpr Size kBoardSize{1139, 960};
constexpr double kOutlineAlpha = 0.5, kReferenceAlpha = 0.4;
constexpr double kRoomForCoinBar = 100, kTrayMargin = 20;  // above the tray, and inside it above and below
constexpr double kFootMargin = 12, kPanelBorder = 8;
constexpr double kBarGap = 8;      // between the picture and the control bar
constexpr double kTrayExit = 300;  // to the left, out of sight
constexpr int kPieceCoins = 2, kFinishCoins = 20;
constexpr Millis kFade = 300ms, kSnapTime = 300ms, kTurnTime = 200ms, kAdmireTime = 5000ms;
constexpr Millis kReturnTime = 300ms, kShiftTime = 400ms;
// The wooden frame round the picture, with its shadow below it, and the picture of it that is stretched to that size.
constexpr Size kFrameSize{984, 717};
constexpr Point kFrameDrop{0, 7};
constexpr double kFramePicture = 96, kFrameCorner = 32;

const SceneRegistration<puzzle> registration(kBoard);

/// Where the board's origin lies at its full size.
Point fullSizeOrigin() {
    return screen().centre() - Rect::at({}, kBoardSize).centre();
}

/// Where the tray's panel ends, on the canvas: above the lower edge of what the screen shows, and never below the
/// canvas itself.
double trayFoot() {
    return std::min(visibleCanvas().bottom, kCanvas.height) - kFootMargin;
}

}  // namespace

puzzle::puzzle() : SpecialGame({.folder = kGame, .gameId = kGame, .card = "cangrejo"}) {
    closeInput();  // until there are pieces
}

void puzzle::create() {
    _->setLanguage(gConfig->getLanguage());
    gSoundManager->stopMusic();
    pSparkle = loadCommonSound("sparkle");
    pSnap = loadCommonSound("gamesnap");
    pLayer.buildFromFile(imageFile("puzzlescreen.xml"), kImages, view());
    fitTray();
    pBoard = newGroup(view());
    preparePuzzle();
    placeBoard();
    buildFrame();
    buildButtons();
    buildControlBar({"au_jigsawboard.mp3"});
    pStars = newEmitter(pBoard, "resource/particles/stars.json");
    pStars->removesItself = false;
    pStars->stop();
}

// The page puts the panel's top under the coin bar; its foot follows the screen's height, so that the last piece in
// it is never cut by the screen's edge.
void puzzle::fitTray() {
    const Ref<Group> tray = pLayer.object("tray");
    const double top = tray->y - tray->height() / 2;
    tray->yScale = (trayFoot() - top) / tray->height();
    tray->y = (top + trayFoot()) / 2;
}

// A screen too low to show the whole picture under the control bar gets a smaller board, its picture between the
// bar and the line where the full-size picture ends, and centred where it was.
void puzzle::placeBoard() {
    const Point origin = fullSizeOrigin();
    pBoard->setPosition(origin);
    if (!pLayout) return;
    const Rect& picture = pLayout->area;
    const double top = barBounds().bottom + kBarGap, bottom = origin.y + picture.bottom;
    if (origin.y + picture.top >= top) return;
    const double scale = (bottom - top) / picture.height();
    pBoard->setScale(scale);
    pBoard->setPosition({origin.x + picture.centre().x * (1 - scale), bottom - picture.bottom * scale});
}

// The frame is the board's own, so that it shrinks with the picture and stays clear of the control bar with it. It is
// a small picture in nine pieces: the corners stay whole and the sides and the face stretch between them.
void puzzle::buildFrame() {
    if (!pLayout) return;
    const Rect frame = Rect::around(pLayout->area.centre() + kFrameDrop, kFrameSize);
    const std::array<double, 4> across{frame.left, frame.left + kFrameCorner, frame.right - kFrameCorner, frame.right};
    const std::array<double, 4> down{frame.top, frame.top + kFrameCorner, frame.bottom - kFrameCorner, frame.bottom};
    const double corner = kFrameCorner / kFramePicture;
    const std::array<double, 4> shares{0, corner, 1 - corner, 1};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect place{across[column], down[row], across[column + 1], down[row + 1]};
            const Ref<Image> piece = newImage(pBoard, kFolder + "images/frame.png", place.size());
            piece->uv = {shares[column], shares[row], shares[column + 1], shares[row + 1]};
            piece->setPosition(place.centre());
            piece->toBack();
        }
    }
}

void puzzle::preparePuzzle() {
    pOrder = paramsOf<BoardParams>(*this);
    pLayout = loadLayout(pOrder.layout);
    for (const Ref<Image>& capture : pOrder.pieces) pBoard->insert(capture);
}

void puzzle::buildButtons() {
    onTap(pLayer.object("restartbutton"), [this] { onRestartButton(); }, {.whileClosed = true});

    const Ref<Group> toggle = newGroup(pLayer.getDisplayGroup());
    toggle->setPosition(pLayer.object("referencebutton")->position());
    for (const Ref<Group>& face : {pLayer.object("referencebutton"), pLayer.object("referencebutton_sel")}) {
        toggle->insert(face);
        face->setPosition({});
    }
    onTap(toggle, [this] { onReferenceButton(); }, {.whileClosed = true});
    toggleReference();
}

void puzzle::begin() {
    if (!pLayout || pLayout->pieces.size() != pOrder.pieces.size()) return returnToChooser();
    nextPuzzle();
    showHint();
    pSpeechButton->playSpeech();
}

void puzzle::leave() {
    for (const Piece& piece : pPieces) cancelTweens(piece.image);
}

void puzzle::nextPuzzle() {
    closeInput();
    discard(pReference);
    discard(pOutline);
    if (pPieces.empty()) return nextPuzzleStep2();

    for (const Piece& piece : pPieces) tween(piece.image, {.alpha = 0, .time = kFade});
    after(kFade, [this] { nextPuzzleStep2(); });
}

void puzzle::nextPuzzleStep2() {
    pTray.reset();  // and the pieces of an earlier deal with it
    buildOutline();
    makePieces();
    dealIntoTray();
    openInput();
}

void puzzle::buildOutline() {
    pOutline = newPlacedItem<image>(pBoard, pLayout->outlines, kLayouts)->pDisplayGroup;
    pOutline->alpha = kOutlineAlpha;
    pReference = newPicture(pBoard, pOrder.puzzleId, {pOutline->width(), pOutline->height()});
    pReference->setPosition(pOutline->position());
    pReference->alpha = 0;
    if (pShowsReference) tween(pReference, {.alpha = kReferenceAlpha, .time = 400ms});
    pOutline->toFront();
}

void puzzle::makePieces() {
    const Grid grid = pLayout->grid;
    // A board dealt again needs pieces anew: the tray took the last ones with it.
    if (std::ranges::any_of(pOrder.pieces, &DisplayObject::isRemoved)) {
        pOrder.pieces = cutPicture(pOrder.puzzleId, pLayout->pieces);
        for (const Ref<Image>& capture : pOrder.pieces) pBoard->insert(capture);
    }
    pPieces.clear();
    pSnapPoints.clear();
    for (int id = 1; id <= grid.count(); ++id) {
        const Ref<Image>& picture = pOrder.pieces[id - 1];
        picture->isVisible = true;
        picture->rotation = pRotationMode ? 90 * rng().between(0, 3) : 0;
        picture->mask = loadMask(fmt::format("{}masks/{}/mask{}.png", kFolder, grid.name(), id));
        // In the tray, the tray passes taps on; on the board they come here.
        onTap(picture, [this, id] {
            if (!isInTray(pPieces[id - 1])) onPieceTap(pPieces[id - 1]);
        });
        pPieces.push_back({id, picture, picture->width() / grid.columns, picture->width() / grid.rows});
        pSnapPoints.push_back({Point{pLayout->area.left, pLayout->area.top} + pLayout->pieces[id - 1].centre(), id});
    }
}

void puzzle::dealIntoTray() {
    // Where the panel stands on the screen, whatever the board's scale.
    const Point origin{fullSizeOrigin().x, canvasOrigin().y};
    const Point corner =
        pBoard->contentToLocal(origin + Point{pLayout->trayLeft, visibleCanvas().top + kRoomForCoinBar});
    const Point farCorner =
        pBoard->contentToLocal(origin + Point{pLayout->trayLeft + pLayout->trayWidth, trayFoot() - kPanelBorder});
    const Rect window{corner.x, corner.y, farCorner.x, farCorner.y};
    pTray.emplace(
        *this, [this] { return isInputOpen(); }, pBoard,
        PieceTray::Rules{.window = window,
                         .pitch = pLayout->slotSize,
                         .scale = pLayout->trayScale,
                         .margin = kTrayMargin,
                         .onLift = [this](const Ref<DisplayObject>& image) { lift(pieceOf(image)); },
                         .onDrop = [this](const Ref<DisplayObject>& image) { return drop(pieceOf(image)); },
                         .onTap = [this](const Ref<DisplayObject>& image) { onPieceTap(pieceOf(image)); }});
    for (const int id : unsortedTable(getLength(pPieces))) pTray->add(pPieces[id - 1].image);
}

void puzzle::showHint() {
    const Point centre = screen().centre();
    pHint =
        make<instructions::drag>(view(), instructions::DragPath{{50 + gWideScreenCorrection, centre.y - 100}, centre});
    pHint->startAnimation();
}

Piece& puzzle::pieceOf(const Ref<DisplayObject>& image) {
    return *std::ranges::find(pPieces, image, [](const Piece& piece) -> Ref<DisplayObject> { return piece.image; });
}

std::vector<Piece*> puzzle::trayPieces() {
    std::vector<Piece*> waiting;
    for (const Ref<DisplayObject>& image : pTray->pieces()) waiting.push_back(&pieceOf(image));
    std::ranges::stable_sort(waiting, {}, [](const Piece* piece) { return piece->image->y; });
    return waiting;
}

void puzzle::lift(Piece& piece) {
    piece.pSnapPoint = nullptr;
    piece.snapGlide.cancel();
}

bool puzzle::drop(Piece& piece) {
    if (checkSnapPoints(piece)) return true;
    if (overlapScrollView(piece)) return false;

    // A piece hangs to the right of the finger, and out of sight it could never be picked up again.
    const double rightEdge = pBoard->contentToLocal({screen().content.width - gWideScreenCorrection, 0}).x;
    piece.image->x = std::min(piece.image->x, rightEdge);
    return true;
}

// A box smaller than the piece with its tabs, so that a tab that reaches over the tray's edge does not pull it in.
bool puzzle::overlapScrollView(const Piece& piece) const {
    return Rect::around(piece.image->position(), {piece.pRealWidth, piece.pRealHeight}).touches(pTray->window());
}

void puzzle::onPieceTap(Piece& piece) {
    if (!pRotationMode || piece.pPlaced) return;
    tween(piece.image,
          {.rotation = piece.image->rotation + 90, .time = kTurnTime, .onComplete = [this] { checkComplete(); }});
}

// The first point within reach counts, not the nearest.
bool puzzle::checkSnapPoints(Piece& piece) {
    const auto point = std::ranges::find_if(pSnapPoints, [&](const SnapPoint& candidate) {
        return distance(candidate.position, piece.image->position()) < piece.image->height() / 2;
    });
    if (point == pSnapPoints.end() || std::ranges::count(pPieces, &*point, &Piece::pSnapPoint) > 0) return false;

    piece.pSnapPoint = &*point;
    piece.snapGlide = tween(piece.image, {.x = point->position.x,
                                          .y = point->position.y,
                                          .time = kSnapTime,
                                          .easing = easing::outExpo,
                                          .onComplete = [this] { checkComplete(); }});
    if (point->pId == piece.pId)
        place(piece);
    else
        play(pSnap);
    return true;
}

void puzzle::place(Piece& piece) {
    piece.pPlaced = true;
    pTray->fix(piece.image);
    for (const Piece& other : pPieces)
        if (!other.pPlaced) other.image->toFront();

    pStars->setPosition(piece.pSnapPoint->position);
    pStars->toFront();
    pStars->start();
    play(pSparkle);
    gWallet->addCoins(kPieceCoins, pBoard->localToContent(pStars->position()), {.oneIconPerCoin = true});
    discard(pHint);
}

bool puzzle::checkComplete() {
    if (!std::ranges::all_of(pPieces, &Piece::pPlaced)) return false;
    if (!isInputOpen()) return true;  // an earlier glide has started the finish
    closeInput();

    const int level = levelOf(pOrder.layout);
    if (gPuzzlesData().getPuzzleLevel(pOrder.puzzleId).value_or(0) < level)
        gPuzzlesData().completePuzzle(pOrder.puzzleId, level);
    startFinishAnimation();
    return true;
}

void puzzle::startFinishAnimation() {
    after(kAdmireTime, [this] { endGame(); });
    // The empty tray has done its work, and leaves the picture to itself.
    const Ref<Group> tray = pLayer.object("tray");
    tween(tray, {.x = tray->x - kTrayExit, .time = 600ms, .easing = easing::inBack});
    const Ref<Image> finished = newFinishedPicture();
    pBoard->insert(finished);
    finished->size = {pOutline->width(), pOutline->height()};
    finished->setPosition(pOutline->position());
    finished->isVisible = true;
    finished->alpha = 0;
    tween(finished, {.alpha = 1, .time = 1500ms, .delay = 1000ms, .onComplete = [] {
                         gWallet->addCoins(kFinishCoins, screen().centre(), {.oneIconPerCoin = true});
                     }});
}

// A photo has no festive version, and shows as it was cut.
Ref<Image> puzzle::newFinishedPicture() {
    if (pOrder.puzzleId == kCustom) return cutPicture(kCustom, {Rect::at({}, kPictureSize)}).at(0);
    return newImage(pBoard, kPictures + "scene" + pOrder.puzzleId + "_ok.jpg");
}

void puzzle::returnToScroll(Piece& piece) {
    const Ref<ScrollView>& view = pTray->view();
    tween(piece.image, {.x = view->x, .y = view->y, .time = kReturnTime, .onComplete = [this, &piece] {
                            piece.pSnapPoint = nullptr;
                            pTray->putBack(piece.image);
                        }});
}

void puzzle::moveScrollItemsDown(int index, const std::vector<Piece*>& list) {
    for (int place = index; place <= getLength(list); ++place) moveScrollItemUp(place + 1, *list[place - 1]);
}

// Sideways, as far as the place lies down the tray: what the gap needs is not known.
void puzzle::moveScrollItemUp(int index, Piece& piece) {
    tween(piece.image, {.x = pTray->placeOf(index - 1).y, .time = kShiftTime, .easing = easing::outQuad});
}

void puzzle::startGame(std::optional<int>) {
    onRestartButton();
}

void puzzle::onRestartButton() {
    showLevelPopup(pOrder.puzzleId);
}

void puzzle::onReferenceButton() {
    playTapSound();
    pShowsReference = !pShowsReference;
    toggleReference();
}

void puzzle::toggleReference() {
    pLayer.object("referencebutton")->isVisible = !pShowsReference;
    pLayer.object("referencebutton_sel")->isVisible = pShowsReference;
    if (pReference) tween(pReference, {.alpha = pShowsReference ? kReferenceAlpha : 0, .time = kFade});
}

}  // namespace frostfin::jigsaw
