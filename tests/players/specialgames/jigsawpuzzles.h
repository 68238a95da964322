// A child's moves at the jigsaws, for their autoplayer and their tests.
#pragma once

#include "drive/child.h"
#include "specialgames/jigsawpuzzles/puzzle.h"

namespace frostfin::jigsaw {

/// On the chooser; pictures count from 1.
void choosePicture(Child& child, int picture);
/// On the level popup: slides to the level, presses play and waits for the board.
puzzle& startLevel(Child& child, int level);

/// Where a point of the board shows, which the board's scale may bring closer to its origin.
Point onScreen(const puzzle& board, Point point);
/// Pulls a piece out of the tray, or picks it up from the board, and keeps holding it at a point of the board.
void carry(Child& child, puzzle& board, Piece& piece, Point to);
void put(Child& child, puzzle& board, Piece& piece, Point to);
/// The uppermost piece of the tray, once that has come to rest.
Piece& nextPiece(Child& child, puzzle& board);
/// Where the board's picture shows what the piece shows, as a child matches them: not the game's own place for it.
Point placeOf(const puzzle& board, const Piece& piece);
/// Places pieces from the tray until so many are left in it.
void assemble(Child& child, puzzle& board, std::size_t left = 0);

}  // namespace frostfin::jigsaw
