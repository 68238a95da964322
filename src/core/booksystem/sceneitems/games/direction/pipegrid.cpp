/*
 * Lays a random pipe from the tap to the right edge, disturbs it with turns and decoys, and
 * follows the water through whatever the pieces then join. The walk stores the solved pieces and
 * their order in the path; later turns change the pieces but not the path. Running the water can
 * swap a piece's entry and exit, which leaves its picture's rotation the same.
 */
#include "core/booksystem/sceneitems/games/direction/pipegrid.h"

#include "core/booksystem/sceneitems/games/common/draws.h"
#include "core/libs/tablehelper.h"

namespace frostfin::direction {
namespace {

// Rotational order, unlike kSides, so the next entry is always a quarter turn on; the modulo
// brings west back to north.
constexpr std::array kClockwise{Side::north, Side::east, Side::south, Side::west};
constexpr int kFirstTurnedColumn = 3;

Side clockwise(Side side) {
    const auto at = std::ranges::find(kClockwise, side) - kClockwise.begin();
    return kClockwise[(at + 1) % kClockwise.size()];
}

}  // namespace

void Piece::turn() {
    entry = clockwise(entry);
    exit = clockwise(exit);
}

double Piece::rotation() const {
    if (isStraight()) return joins(Side::north, Side::south) ? 0 : 90;
    // The bends give 0 for north and east, 90 for east and south, 180 for south and west, and 270
    // for west and north.
    for (int quarter = 0; Side from : kClockwise) {
        if (joins(from, clockwise(from))) return 90.0 * quarter;
        ++quarter;
    }
    return 0;
}

std::optional<PipeGrid> PipeGrid::createMaze(GridSize size, Random& random) {
    if (!size.contains(kTap)) return {};
    PipeGrid grid(size);
    // The tap always pours downwards, so a grid with a single row has no way through.
    grid.piece(kTap) = Piece{kPour, Side::south};
    grid.pPath.push_back(kTap);
    if (!grid.addNextCell(kTap, random)) {
        logLine("No solution");
        return {};
    }
    return grid;
}

bool PipeGrid::addNextCell(Spot from, Random& random) {
    const Side out = pieceAt(from)->exit;
    const Spot next = from.neighbour(out);
    // Meeting the edge or a laid piece ends the attempt; createMaze then drops the half-laid grid.
    if (!pSize.contains(next) || pieceAt(next)) return false;
    const Side entry = opposite(out);
    std::vector<Side> exits{Side::south, Side::north, Side::east, Side::west};
    std::erase(exits, entry);
    // A way out that leads off the grid is no way; one into the pipes already laid fails at the next step.
    for (const Side exit : unsortTable(exits, random)) {
        if (!pSize.contains(next.neighbour(exit))) continue;
        pPath.push_back(next);
        if (next.pColumn == pSize.columns) {
            // In the last column the drawn exit is ignored, and the piece always faces the right
            // edge.
            piece(next) = Piece{entry, Side::east};
            return true;
        }
        piece(next) = Piece{entry, exit};
        return addNextCell(next, random);
    }
    return false;
}

void PipeGrid::complicateMaze(Random& random) {
    for (const Spot spot : pSize.spots()) {
        if (spot.pColumn == pSize.columns) continue;
        if (!hasItem(pPath, spot)) {
            const Side exit = random.pick(kSides);
            std::vector<Side> others(kSides.begin(), kSides.end());
            // Without the exit among the choices, a decoy always joins two different sides.
            std::erase(others, exit);
            piece(spot) = Piece{random.pick(others), exit};
        } else if (spot.pColumn >= kFirstTurnedColumn) {
            // Turns of 0 to 3 quarters may leave a piece in place. The way's pieces in the first
            // two columns are never turned here.
            for (int turns = random.between(0, 3); turns > 0; --turns) piece(spot)->turn();
        }
    }
}

void PipeGrid::turn(Spot spot) {
    // An empty cell is ignored, but the spot must lie on the grid, as the index is not checked.
    if (auto& it = piece(spot)) it->turn();
}

WaterStep PipeGrid::waterStep(Spot cell, Side in) {
    if (!pSize.contains(cell) || !pieceAt(cell)) return {WaterStep::Kind::wrongWay};
    Piece& it = *piece(cell);
    // A bend from north to east that is entered from the east becomes one from east to north.
    if (in == it.exit) std::swap(it.entry, it.exit);
    if (in != it.entry) return {WaterStep::Kind::wrongWay};
    const Spot next = cell.neighbour(it.exit);
    // Only the right edge counts as the finish. Water leaving by another edge is sent onward, and
    // the next step finds no cell there and reports the wrong way.
    if (next.pColumn > pSize.columns) return {WaterStep::Kind::finish};
    return {WaterStep::Kind::onward, next, opposite(it.exit)};
}

std::pair<std::vector<Spot>, bool> PipeGrid::runWater() {
    std::vector<Spot> wet;
    Spot cell = kTap;
    Side in = kPour;
    // Every piece has two sides, so the water never comes into a cell twice.
    for (int steps = 0; steps <= getLength(pPieces); ++steps) {
        // The bound leaves one step more than there are cells: on 5 x 5, even water that filled
        // all 25 would have a 26th step to end on. A cell that refuses the water is not counted as
        // wet.
        const WaterStep step = waterStep(cell, in);
        if (step.kind == WaterStep::Kind::wrongWay) break;
        wet.push_back(cell);
        if (step.kind == WaterStep::Kind::finish) return {wet, true};
        cell = step.next;
        in = step.in;
    }
    return {wet, false};
}

PipeGrid drawPipes(GridSize size, Random& random) {
    return drawOnWorkingGrid(size, [&](GridSize grid) {
        return drawUntil([&] { return PipeGrid::createMaze(grid, random); },
                         [](const std::optional<PipeGrid>& pipes) { return pipes.has_value(); }, kWalkAttempts)
            .value_or(std::nullopt);
    });
}

}  // namespace frostfin::direction
