// The grid of the pipes game: a way for the water from the tap in the top-left cell down and across to the right edge,
// laid by a walk of its own, partly turned out of place and mixed with decoys; and the water that runs along it.
#pragma once

#include "core/booksystem/sceneitems/games/direction/maze.h"

namespace frostfin::direction {

/// A length of pipe that joins two sides of its cell: a straight piece or a bend. The water runs either way.
struct Piece {
    Side entry, exit;

    bool isStraight() const { return exit == opposite(entry); }
    bool joins(Side a, Side b) const { return (entry == a && exit == b) || (entry == b && exit == a); }
    /// A quarter turn clockwise.
    void turn();
    /// How far the piece's picture is turned, in degrees clockwise: a straight piece stands north to south at 0, a
    /// bend joins north and east.
    double rotation() const;
};

/// Where one step of the water leads.
struct WaterStep {
    enum class Kind { onward, finish, wrongWay } kind;
    Spot next;  // onward: the cell that it runs into
    Side in{};  // and the side by which it comes in
};

class PipeGrid {
public:
    /// The tap's cell, and the side from which it pours.
    static constexpr Spot kTap{1, 1};
    static constexpr Side kPour = Side::north;

    /// One attempt of the walk. Absent when it ran off the grid or into itself.
    static std::optional<PipeGrid> createMaze(GridSize size, Random& random);
    /// Decoys in the cells off the way, and the way's pieces from the third column on turned at random. The last
    /// column keeps only the way's piece.
    void complicateMaze(Random& random);

    GridSize size() const { return pSize; }
    /// From the tap to the cell in the last column, whose piece faces the right edge.
    const std::vector<Spot>& path() const { return pPath; }
    const std::optional<Piece>& pieceAt(Spot spot) const { return pPieces[indexOf(spot)]; }
    void turn(Spot spot);

    /// The water comes into the cell by the side `in`. A piece met by its exit is run through backwards, and stays so.
    WaterStep waterStep(Spot cell, Side in);
    /// Runs the water from the tap to its end. The cells that it fills, and whether it left by the right edge.
    std::pair<std::vector<Spot>, bool> runWater();

private:
    explicit PipeGrid(GridSize size) : pSize(size), pPieces(size.rows * size.columns) {}

    bool addNextCell(Spot from, Random& random);
    int indexOf(Spot spot) const { return (spot.pRow - 1) * pSize.columns + spot.pColumn - 1; }
    std::optional<Piece>& piece(Spot spot) { return pPieces[indexOf(spot)]; }

    GridSize pSize;
    std::vector<std::optional<Piece>> pPieces;
    std::vector<Spot> pPath;
};

/// A grid whose walk went through, drawn a bounded number of times; on a size that admits none, on 5 x 5.
PipeGrid drawPipes(GridSize size, Random& random);

}  // namespace frostfin::direction
