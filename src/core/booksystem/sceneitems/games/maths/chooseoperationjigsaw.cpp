/*
 * Builds rows of jigsaw pieces from generated operations and asks which row pictures the equation
 * shown. Rows are judged by their picture and not by their operation, so more than one can be
 * right. The solution is chosen after all the rows exist, and the operations asked are remembered
 * from round to round so that new ones come first.
 */
#include "core/booksystem/sceneitems/games/maths/chooseoperationjigsaw.h"

#include "core/booksystem/itembuilder.h"
#include "core/libs/canvas.h"
#include "core/libs/pressandspring.h"
#include "core/libs/tablehelper.h"

namespace frostfin::maths {
namespace {

const ItemRegistration<chooseoperationjigsaw> registration("maths.chooseoperationjigsaw");

constexpr double kPressedScale = 0.7;
constexpr Millis kWrongPause = 300ms;

/// How many pieces of each kind show an operation. 7 - 3 looks just like 4 + 3.
struct Picture {
    int first, second;
    bool operator==(const Picture&) const = default;
};

// A subtraction is pictured by its result and the number taken away, which together make up its
// first operand: 7 - 3 = 4 gives 4 and 3 pieces.
Picture pictureOf(const Operation& operation) {
    return {operation.kind == Kind::addition ? operation.a : operation.c, operation.b};
}

}  // namespace

void chooseoperationjigsaw::nextIteration() {
    beforeNextIteration();
    pGenerator.clear();
    // The list is emptied here, so the rows added below are numbered from 0 again.
    for (const Row& row : std::exchange(pButtons, {})) row.group->removeSelf();
    destroyItem(pStatement);

    const XmlNode& puzzle = currentPuzzle();
    const OperationSettings settings = readOperations(puzzle);
    // With firstrowy 200 and rowoffsety 120, three rows lie at 200, 320 and 440.
    for (int row = 0; row < puzzle.requiredInteger("numoptions"); ++row)
        addRow(pGenerator.createComplexOperation(settings),
               puzzle.requiredNumber("firstrowy") + row * puzzle.requiredNumber("rowoffsety"));

    const Operation solution = chooseSolution();
    // Marks each row with the same picture, so a child who touches 4 + 3 when 7 - 3 is asked is
    // right too.
    for (Row& row : pButtons) row.pIsSolution = pictureOf(row.pOperation) == pictureOf(solution);
    pStatement = newPlacedItem<simpletext>(pGameGroup, pItemXML.required("textstyle"));
    pStatement->changeText(fmt::format("{} = {}", solution.spacedText(), solution.c));
}

void chooseoperationjigsaw::addRow(const Operation& operation, double y) {
    const Ref<Group> row = newGroup(pGameGroup);
    row->anchorChildren = true;
    row->setPosition({kCanvasCentre.x, y});
    const Picture picture = pictureOf(operation);
    addPieces(row, "piecesa", picture.first);
    addPieces(row, "piecesb", picture.second);

    // The callback keeps an index, because a reference into pButtons would dangle when the vector
    // grows. The size is this row's index only as long as the row is pushed after this call.
    pressAndSpring(row, {.silent = true,
                         .isEnabled = whileInputOpen(),
                         .onPress = [row] { row->setScale(kPressedScale); },
                         .onRelease = [this, index = pButtons.size()] { onTouchButton(pButtons[index]); }});
    pButtons.push_back({row, operation});
}

// Each kind has two shapes, which take turns along the whole row.
void chooseoperationjigsaw::addPieces(const Ref<Group>& row, const std::string& kind, int count) {
    const std::vector<XmlNode> shapes = pItemXML.children(kind, "item");
    if (shapes.size() < 2) throw XmlError(fmt::format("<{}> needs two items", kind));
    while (count-- > 0) {
        const auto& laid = row->children();
        // The count covers the pieces of both kinds already in the row, so the second kind carries
        // on the alternation. An empty row starts with the second shape; after three pieces comes
        // (3 + 1) % 2 = 0, the first.
        const XmlNode& shape = shapes[(laid.size() + 1) % 2];
        const Ref<Image> piece = newPicture(shape);
        // Each piece lies its own offset to the right of the one before it; with offsets of 40
        // they stand at 0, 40 and 80.
        piece->x = laid.empty() ? 0 : laid.back()->x + shape.requiredNumber("offset");
        piece->y = shape.requiredNumber("y");
        row->insert(piece);
    }
}

// Prefers operands that have not been asked yet.
Operation chooseoperationjigsaw::chooseSolution() {
    if (pButtons.empty()) throw XmlError("the operation jigsaw needs at least one row");
    // Shuffled, so both the first fresh row and the fallback, the last row, are random choices.
    // Only a and b are compared, in order: 7 + 3 counts as asked after 7 - 3, but 3 + 4 does not
    // after 4 + 3.
    const std::vector<Row> rows = unsortTable(pButtons);
    const auto fresh = std::ranges::find_if(rows, [this](const Row& row) {
        return std::ranges::none_of(pSolutionOperations, [&](const Operation& asked) {
            return asked.a == row.pOperation.a && asked.b == row.pOperation.b;
        });
    });
    // Recording the choice is what makes later rounds pass over it.
    return pSolutionOperations.emplace_back((fresh == rows.end() ? rows.back() : *fresh).pOperation);
}

// A row answers only when it was pressed while input was open.
void chooseoperationjigsaw::onTouchButton(const Row& row) {
    row.pIsSolution ? goodAnswer() : badAnswer(reopenInput(), kWrongPause);
}

}  // namespace frostfin::maths
