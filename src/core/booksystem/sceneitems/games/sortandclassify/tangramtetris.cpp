/*
 * Takes pieces out of a stored board and has the player drag them from a tray back into the holes.
 * Each round has two halves: nextIteration closes input and shows the overlay, and a timer then
 * runs nextIteration2, which deals the board, paints it and makes the pieces. pPuzzle is the
 * record of what is covered: onLift uncovers cells, onDrop covers them, and checkResult reads it
 * to end the round. pCellSize measures both board and pieces, so it must be set before either is
 * drawn.
 */
#include "core/booksystem/sceneitems/games/sortandclassify/tangramtetris.h"

#include <cmath>

#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/libs/localize.h"
#include "core/booksystem/sceneitems/games/common/effects.h"
#include "core/libs/canvas.h"
#include "core/libs/instructions/drag.h"
#include "core/libs/tablehelper.h"
#include "core/libs/wallet/wallet.h"
#include "engine/data/json.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "engine/widgets/kit.h"

namespace frostfin::sortandclassify {
namespace {

const ItemRegistration<tangramtetris> registration("sortandclassify.tangramtetris");

constexpr Size kOverlay{630, 630};
constexpr double kOverlayAlpha = 0.8;
constexpr int kDefaultPiecesOut = 3;
const std::string kBoardGrey = "#DDDDDD";

}  // namespace

tangramtetris::tangramtetris() : gameabstract("sortandclassify.tangramtetris") {}

Ref<Group> tangramtetris::build(const ItemSource& source) {
    beforeBuild(source);
    // The order of the shapes in the XML gives them their types, the first being 1. They must be
    // read before the boards, which are checked against them.
    for (const XmlNode& shape : requiredList("shapes", "shape"))
        pPossiblePieces.push_back(
            tetrominoes::readShape(shape.requiredAttribute("rows"), shape.requiredAttribute("color")));
    pPieceBase = pItemXML.required("piecebase");
    pBoardColor = pPieceBase.attribute("boardcolor").value_or(kBoardGrey);
    for (const XmlNode& place : requiredList("tray", "place")) pTrayPlaces.push_back(place.position());
    pTrayScale = pItemXML.required("tray").number("scale").value_or(1);
    // createPiece divides by this scale to size the grip.
    if (pTrayScale <= 0) throw XmlError(pGameModule + ": the tray's scale is not positive");

    const std::string file = pResourcePath + pItemXML.required("puzzlefile").text();
    const std::optional<Json> table = loadTable(file, pBasePath);
    if (!table) throw XmlError(file + " cannot be read");
    pPuzzlesDB = tetrominoes::readBoards(*table, pPossiblePieces, file);

    if (const std::optional<XmlNode> grid = pItemXML.child("grid")) newPicture(*grid);

    pLoadingOverlay = newGroup(pGameGroup);
    pLoadingOverlay->setPosition(pItemXML.required("loading").position());
    newRoundedRect(pLoadingOverlay, Rect::around({}, kOverlay), 40, kit::kInk)->alpha = kOverlayAlpha;
    newText(pLoadingOverlay, {.text = _->t("Loading..."), .font = "Shag-Lounge-Custom", .fontSize = 50});

    pInstructions = make<instructions::drag>(pGameGroup, instructions::DragPath{});
    return pDisplayGroup;
}

void tangramtetris::nextIteration() {
    // Nothing answers while the next board is being laid out.
    closeInput();
    pLoadingOverlay->toFront();
    pLoadingOverlay->isVisible = true;
    // The board is laid out in a later call, so the overlay can be drawn before that work begins.
    pTimer = after(kLoading, [this] { nextIteration2(); });
}

void tangramtetris::nextIteration2() {
    beforeNextIteration();
    // The old board and pieces are dropped only now, so until the timer fires they stay in place
    // behind the overlay.
    discard(pPuzzleRepresentation);
    for (Piece& piece : pPieces) discard(piece.group);
    pPieces.clear();

    const XmlNode& puzzle = currentPuzzle();
    pCellSize = puzzle.requiredNumber("cellsize");
    // tryToPlaceToBoard divides by the cell size to turn a position into a cell.
    if (pCellSize <= 0) throw XmlError(pGameModule + ": the cell size is not positive");
    const int wanted = puzzle.integer("piecestoplace").value_or(kDefaultPiecesOut);
    // takeOut works on a copy, so the board in pPuzzlesDB stays whole and can be picked again.
    tetrominoes::Dealt dealt = tetrominoes::takeOut(rng().pick(pPuzzlesDB), wanted);
    pPuzzle = std::move(dealt.board);
    paintPuzzle(puzzle.position());

    const int out = std::min(getLength(dealt.types), getLength(pTrayPlaces));
    for (int k = 0; k < out; ++k) createPiece(dealt.types[k], pTrayPlaces[k], pTrayScale);
    pLoadingOverlay->isVisible = false;
    showHint(puzzle.position());
}

void tangramtetris::paintPuzzle(Point centre) {
    const int rows = getLength(pPuzzle), columns = getLength(pPuzzle.front());
    pPuzzleRepresentation = newGroup(pGameGroup);
    // The group's origin is the middle of the top-left cell, so it lies half of the columns less
    // one from the centre: with 4 columns of size 50 it is 3 * 50 / 2 = 75 to the left.
    pPuzzleRepresentation->setPosition(centre - Point{(columns - 1) * pCellSize / 2, (rows - 1) * pCellSize / 2});
    pBoardCells.assign(rows, {});
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const Point at{column * pCellSize, row * pCellSize};
            Ref<DisplayObject> cell;
            if (pPuzzle[row][column].id) {
                cell = paintCell(pBoardColor, pPuzzleRepresentation);
            } else {
                // A hole gets an invisible square, so that pBoardCells has an entry for each cell
                // and its indices match those of pPuzzle.
                cell = newRect(pPuzzleRepresentation, Rect::around({}, {pCellSize, pCellSize}));
                cell->isVisible = false;
            }
            cell->setPosition(at);
            pBoardCells[row].push_back(cell);
        }
}

Ref<Image> tangramtetris::paintCell(const std::string& color, const Ref<Group>& parent) {
    const Ref<Image> cell = newPicture(pPieceBase, parent);
    // Clears whatever position the picture came with; the caller moves the cell to its place in
    // the parent.
    cell->setPosition({});
    cell->tint = hex2rgb(color);
    return cell;
}

void tangramtetris::createPiece(int type, Point place, double scale) {
    // Types count from 1, the list from 0.
    const tetrominoes::Shape& shape = pPossiblePieces.at(type - 1);
    Piece piece{.group = newGroup(pGameGroup), .type = type};
    std::optional<Rect> cells;
    for (const tetrominoes::Cell& cell : shape.cells) {
        const Ref<Image> image = paintCell(shape.color, piece.group);
        const Point at{cell.column * pCellSize, cell.row * pCellSize};
        image->setPosition(at);
        piece.pCells.push_back(image);
        const Rect area = Rect::around(at, {pCellSize, pCellSize});
        // Grows to the box round all the cells. It starts half a cell before the origin: two cells
        // of 50 side by side span -25 to 75, with their centre at 25.
        cells = cells ? cells->united(area) : area;
    }
    // In the tray a thin piece is caught within reach of a finger all the same; on the board its grip shrinks to
    // its cells, so that it never reaches over a neighbour.
    const Size grip{std::max(cells->width(), kLeastGrip / scale), std::max(cells->height(), kLeastGrip / scale)};
    // The least grip is divided by the scale because the group is drawn shrunken. For a bar of 40
    // by 160 at scale 0.5 the least is 90 / 0.5 = 180, so the grip is 180 by 180 and measures 90
    // in the tray. pGripOnBoard is then 40 / 180 by 160 / 180, which brings it back to the cells.
    piece.pGrip = newHitArea(piece.group, Rect::around({}, grip));
    piece.pGrip->setPosition(cells->centre());
    piece.pGrip->toBack();
    piece.pGripOnBoard = {cells->width() / grip.width, cells->height() / grip.height};

    // Its cells, not its grip, are centred on the tray's place.
    piece.pInitScale = scale;
    // The group scales about its origin, the top-left cell, so the offset to the middle shrinks
    // with it: a centre of (60, 20) at scale 0.5 puts the origin 30 left of the place and 10 above
    // it.
    piece.pOriginal = place - cells->centre() * scale;
    piece.group->setPosition(piece.pOriginal);
    piece.group->setScale(scale);
    piece.group->alpha = kTrayAlpha;

    // The callbacks keep the piece's index, as a later push_back may move the pieces in memory. It
    // is taken before the push, so it is the place this piece is about to get.
    const std::size_t index = pPieces.size();
    piece.drag = makeDraggable(
        piece.group, {.onLift = [this, index] { onLift(index); }, .onDrop = [this, index] { onDrop(index); }});
    pPieces.push_back(std::move(piece));
}

// A piece lifted off the board gives its cells back at once, so that it may be dropped over some
// of the holes it has just left. Its place is forgotten in the same step, and the grip returns to
// its full size.
void tangramtetris::onLift(std::size_t index) {
    Piece& piece = pPieces[index];
    piece.group->alpha = 1;
    tween(piece.group, {.scale = 1, .easing = easing::outElastic});
    if (piece.pPlace) {
        tetrominoes::cover(pPuzzle, pPossiblePieces[piece.type - 1], *std::exchange(piece.pPlace, {}), {});
        piece.pGrip->setScale(1);
    }
}

void tangramtetris::onDrop(std::size_t index) {
    Piece& piece = pPieces[index];
    // A quick drop cuts its growth short; it is judged, and laid, at its full size.
    cancelTweens(piece.group);
    piece.group->setScale(1);
    if (const std::optional<tetrominoes::Cell> place = tryToPlaceToBoard(piece)) {
        // Any id would do to mark the cells as covered, since fits and isFull ask only whether
        // there is one. The cells must be marked before checkResult looks at the board.
        tetrominoes::cover(pPuzzle, pPossiblePieces[piece.type - 1], *place, 1000);
        piece.pPlace = place;
        piece.pGrip->xScale = piece.pGripOnBoard.width;
        piece.pGrip->yScale = piece.pGripOnBoard.height;
        // Board and piece are both placed in pGameGroup and both have a top-left cell's middle as
        // origin, so the sum puts cell exactly on cell.
        piece.group->setPosition(pPuzzleRepresentation->position() +
                                 Point{place->column * pCellSize, place->row * pCellSize});
        playSound("snap");
        destroyInstructions();
        checkResult();
        return;
    }
    playSound("drop");
    // The drop found no room: the piece glides back to its tray place and shrinks to its tray
    // size. Its pPlace is already empty, so the next lift uncovers nothing.
    tween(piece.group, {.x = piece.pOriginal.x,
                        .y = piece.pOriginal.y,
                        .scale = piece.pInitScale,
                        .time = kBackToTray,
                        .easing = easing::outQuad});
    piece.group->alpha = kTrayAlpha;
}

// The board cell nearest to the middle of the piece's top-left cell, if the piece lies wholly on holes from there.
std::optional<tetrominoes::Cell> tangramtetris::tryToPlaceToBoard(const Piece& piece) const {
    const Point corner = piece.group->position() - pPuzzleRepresentation->position();
    // Rounds to the nearest cell: with cells of 50, a corner at (-20, 70) gives column -0.4, so 0,
    // and row 1.4, so 1. The result may lie off the board, which fits refuses.
    const tetrominoes::Cell at{static_cast<int>(std::lround(corner.y / pCellSize)),
                               static_cast<int>(std::lround(corner.x / pCellSize))};
    if (!tetrominoes::fits(pPuzzle, pPossiblePieces[piece.type - 1], at)) return {};
    return at;
}

void tangramtetris::checkResult() {
    // Called after each piece laid; until no hole is left it does nothing.
    if (!tetrominoes::isFull(pPuzzle)) return;
    for (const Piece& piece : pPieces) {
        starBurst(pGameGroup, piece.group->position());
        // The pieces take the colour of the fixed cells, so the full board looks like one.
        for (const Ref<Image>& cell : piece.pCells) cell->tint = hex2rgb(pBoardColor);
    }
    gWallet->addCoins(kCoinsPerBoard, pGameGroup->localToContent(kCanvasCentre), {.oneIconPerCoin = true});
    goodAnswer();
}

// From the third place of the tray to the board, as long as no piece has yet been laid there.
void tangramtetris::showHint(Point board) {
    // The hint starts from the third tray place, so a shorter tray gets none.
    if (!pInstructions || pTrayPlaces.size() < 3) return;
    pInstructions.as<instructions::drag>()->changePositions(pTrayPlaces[2], board);
    pInstructions->toFront();
    pInstructions->startAnimation(kHintDelay);
}

}  // namespace frostfin::sortandclassify
