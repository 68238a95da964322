/*
 * Runs a board whose rows and columns are headed by colours, onto which the child drags objects of
 * two colours each. A round first makes the board, which settles the headers and the scale, and
 * then the objects, which use that scale. pTargets handles the dragging and seats an object in any
 * free cell without judging it. checkResult later follows each piece to its seat, from the seat to
 * its cell, and compares the cell's headers with the object's colours. Cells and objects hold
 * pointers into pTargets, so the three are cleared and filled together.
 */
#include "core/booksystem/sceneitems/games/perception/placeincoordinatesbycoloraddition.h"

#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/sceneitems/games/common/effects.h"
#include "core/libs/tablehelper.h"
#include "engine/base/log.h"
#include "engine/display/shapes.h"

namespace frostfin::perception {
namespace {

const ItemRegistration<placeincoordinatesbycoloraddition> registration("perception.placeincoordinatesbycoloraddition");

constexpr double kHeaderShare = 0.3;           // of a cell's side, a header's radius
constexpr double kHeaderGap = 0.08;            // of a cell's side, between a header and the cells, so all of it shows
constexpr Color kHeaderEdge{0.23, 0.2, 0.33};  // so that a white cap shows on a pale frame
constexpr double kHeaderEdgeWidth = 3;

}  // namespace

// An object lies in a cell until the check, which tells a right one from a wrong one. The nearest cell decides, and a
// taken one sends the object home even when another free cell is within reach.
placeincoordinatesbycoloraddition::placeincoordinatesbycoloraddition()
    : gameabstract("placeincoordinatesbycolor"),
      pTargets(*this, {.reach = kReach,
                       .takenTargetsCount = true,
                       .judge = [](const auto&, const auto&) { return Verdict::seated; },
                       .onLift = [this](auto& piece) { objectOf(piece)->dots->isVisible = true; },
                       .onDrop =
                           [this](auto& piece, auto&, Verdict) {
                               // The colour dots show only while an object is out of a cell;
                               // lifting it brings them back.
                               objectOf(piece)->dots->isVisible = false;
                               playSound("snap");
                           },
                       .snapTime = 100ms,
                       .homeTime = 400ms}) {}

Ref<Group> placeincoordinatesbycoloraddition::build(const ItemSource& source) {
    beforeBuild(source);
    for (const XmlNode& position : requiredList("initialpositions", "position"))
        pOriginalPositions.push_back({position.requiredNumber("x"), position.requiredNumber("y")});
    pXMLObjects = requiredList("objects", "item");
    for (const XmlNode& object : pXMLObjects) {
        // The values are dropped here. Asking for them now brings out a missing colour at the
        // start and not in the middle of a game.
        object.requiredAttribute("colora");
        object.requiredAttribute("colorb");
    }
    const XmlNode board = pItemXML.required("board");
    board.requiredAttribute("colors");
    if (board.text().empty()) throw XmlError("<board> names no cell picture");
    return pDisplayGroup;
}

void placeincoordinatesbycoloraddition::nextIteration() {
    beforeNextIteration();
    // pObjects and pBoxes point at the pieces and targets held here, so none of their entries may
    // be used after this call, and both lists are emptied with it.
    pTargets.clear();
    pObjects.clear();
    pBoxes.clear();
    if (pBoard) pBoard->removeSelf();
    const XmlNode& puzzle = currentPuzzle();
    // The board comes first because createObjects scales its pictures by the pBoardScale that is
    // worked out here.
    createBoard(pItemXML.required("board"), puzzle);
    createObjects(puzzle);
}

int placeincoordinatesbycoloraddition::objectCount(const XmlNode& puzzle) const {
    const int wanted = puzzle.integer("numobjects").value_or(5);
    // Each object needs an entry in the list and a home. With 5 wanted, 8 in the list and 4 homes
    // the round gets 4; a puzzle that asks for 0 still gets 1.
    return std::max(1, std::min({wanted, getLength(pXMLObjects), getLength(pOriginalPositions)}));
}

// These are the first entries of the list, the same ones that createObjects shows, so the headers
// are tested against the objects that really appear. Both must take their count from objectCount.
std::vector<ColourPair> placeincoordinatesbycoloraddition::objectColours(int count) const {
    std::vector<ColourPair> pairs;
    for (int i = 0; i < count; ++i)
        pairs.push_back({pXMLObjects[i].requiredAttribute("colora"), pXMLObjects[i].requiredAttribute("colorb")});
    return pairs;
}

void placeincoordinatesbycoloraddition::createBoard(const XmlNode& board, const XmlNode& puzzle) {
    const int rows = puzzle.integer("rows").value_or(3), columns = puzzle.integer("columns").value_or(3);
    const double w = board.number("width").value_or(100), h = board.number("height").value_or(100);
    const std::vector<std::string> colours = explode(board.requiredAttribute("colors"), ",");
    // Checked before any header is drawn, as drawHeaders gives up at once on too few colours and
    // the resize below would then fill up with empty names.
    if (rows < 1 || columns < 1 || getLength(colours) < std::max(rows, columns))
        throw XmlError(fmt::format("a board of {} by {} needs as many colours ({})", rows, columns, colours.size()));

    // Shuffled headers can leave an object without a cell; they are drawn again until none is left out.
    const std::vector<ColourPair> pairs = objectColours(objectCount(puzzle));
    if (const auto headers = drawHeaders(colours, rows, columns, pairs, rng()))
        pHeaders = *headers;
    else {
        logLine("[colour coordinates] - no board of {} by {} has a cell for every object", rows, columns);
        pHeaders = {unsortTable(colours), unsortTable(colours)};
        pHeaders.rows.resize(rows);
        pHeaders.columns.resize(columns);
    }

    pBoard = newGroup(pGameGroup);
    const Ref<Group> content = newGroup(pBoard);
    // The first cell is centred on the origin, and a header lies beyond its edge by the gap and
    // its own radius. With cells of 100 by 100 the radius is 30 and the centre is at -50 - 8 - 30
    // = -88, so the cap ends at -58, which leaves 8 free before the cell.
    const double columnRadius = kHeaderShare * w, rowRadius = kHeaderShare * h;
    const auto header = [&](Point centre, double radius, const std::string& colour) {
        const Ref<Shape> cap = newCircle(content, centre, radius, hex2rgb(colour));
        cap->stroke = kHeaderEdge;
        cap->strokeWidth = kHeaderEdgeWidth;
    };
    for (int i = 0; i < columns; ++i)
        header({w * i, -h / 2 - kHeaderGap * h - columnRadius}, columnRadius, pHeaders.columns[i]);
    for (int j = 0; j < rows; ++j) header({-w / 2 - kHeaderGap * w - rowRadius, h * j}, rowRadius, pHeaders.rows[j]);
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < columns; ++i) {
            const Ref<Image> cell = newPicture(board.text(), {w, h}, content);
            cell->setPosition({w * i, h * j});
            // The target stays unset until the loop at the end, once the board has its final
            // place.
            pBoxes.push_back({.object = cell, .row = j, .column = i});
        }

    // Centred on its content, and fitted into its box whichever way round, larger or smaller.
    const Rect bounds = content->localBounds().value();
    content->setPosition(-bounds.centre());
    const double maxWidth = board.number("maxwidth").value_or(100), maxHeight = board.number("maxheight").value_or(100);
    // The side that is relatively longer sets the scale. Bounds of 400 by 200 in a box of 300 by
    // 300 give 2 > 1, so the scale is 300 / 400 = 0.75 and the height becomes 150. Bounds of 100
    // by 100 are enlarged to 3.
    pBoardScale = bounds.width() / bounds.height() > maxWidth / maxHeight ? maxWidth / bounds.width()
                                                                          : maxHeight / bounds.height();
    pBoard->setScale(pBoardScale);
    pBoard->setPosition(board.position());
    // Targets are added only when the board has its final scale and position. The pointer kept
    // here leads from a piece's seat back to the row and column.
    for (Cell& cell : pBoxes)
        cell.target = &pTargets.addTarget(cell.object, fmt::format("{},{}", cell.row, cell.column));
}

// The objects are always the first ones of the list, spread in a new order over the first homes.
void placeincoordinatesbycoloraddition::createObjects(const XmlNode& puzzle) {
    const int count = objectCount(puzzle);
    // The order counts from 1, hence the - 1 below. With an order of 3, 1, 2 the first home gets
    // the third object of the list.
    const std::vector<int> order = unsortedTable(count);
    pObjects.reserve(count);
    for (int i = 0; i < count; ++i) {
        const XmlNode& element = pXMLObjects[order[i] - 1];
        Object& object = pObjects.emplace_back();
        object.colours = {element.requiredAttribute("colora"), element.requiredAttribute("colorb")};
        object.group = newGroup(pGameGroup);
        const Ref<Image> picture = newPicture(element, object.group);
        picture->setPosition({0, 0});
        // Pictures are scaled like the board, so that they keep their proportion to the cells.
        picture->setScale(pBoardScale);
        object.dots = newGroup(object.group);
        // The dots hang below the scaled picture: a height of 100 at a scale of 0.75 puts them
        // 37.5 plus the spacing under its middle.
        const double below = picture->height() * pBoardScale / 2 + kDotSpacing;
        // The first colour goes to the right and the second to the left. The side has no bearing
        // on the answer, as a cell accepts the pair in either order.
        for (const auto& [side, colour] : {std::pair{1, object.colours.a}, std::pair{-1, object.colours.b}}) {
            const Ref<Shape> dot = newCircle(object.dots, {side * kDotSpacing, below}, kDotRadius, hex2rgb(colour));
            dot->stroke = kWhite;
            dot->strokeWidth = 4;
        }
        // The group stands at its home before it becomes a piece, since addPiece is given no home
        // of its own.
        object.group->setPosition(pOriginalPositions[i]);
        object.piece = &pTargets.addPiece(object.group, std::to_string(i + 1));
    }
}

// Finds the object by the address of its piece, so the piece must be the very one that addPiece
// returned and not a copy. The result is never null; a piece of no object throws.
placeincoordinatesbycoloraddition::Object* placeincoordinatesbycoloraddition::objectOf(
    const DropTargets::Piece& piece) {
    for (Object& object : pObjects)
        if (object.piece == &piece) return &object;
    throw std::logic_error("a piece that is no object of the board");
}

// A wrong object, placed or not, goes home with its dots shown again; the right ones stay in their cells.
void placeincoordinatesbycoloraddition::checkResult() {
    bool isRight = true;
    for (Object& object : pObjects) {
        // Null while the object lies in no cell, which counts as wrong, so the check passes only
        // when every object is seated.
        const DropTargets::Target* seat = object.piece->seat;
        // Without a seat the search finds no cell, as every cell has its target by now. The result
        // is therefore used only behind the test of the seat.
        const auto cell = std::ranges::find(pBoxes, seat, &Cell::target);
        if (seat && pHeaders.fits(cell->row, cell->column, object.colours)) continue;
        isRight = false;
        // The loop goes on after a wrong object, so that a single check sends all the wrong ones
        // home.
        if (seat) pTargets.sendHome(*object.piece);
        object.dots->isVisible = true;
    }
    // The input opens again after the pause, and the objects that were right are still seated for
    // the next try.
    if (!isRight) return badAnswer(reopenInput(), kRetryPause);
    goodAnswer();
    for (const Object& object : pObjects) starBurst(pGameGroup, object.group->position());
}

}  // namespace frostfin::perception
