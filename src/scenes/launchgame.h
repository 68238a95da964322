// The way into a game from the world map, the album and the unlock popup: its book, the ad gate, its scene.
#pragma once

#include <optional>
#include <string>

namespace frostfin {

struct GameAddress {
    std::string book, id;
    std::optional<std::string> scene;  // of a special game; a book game is the scene `id` of its book
};

/// Loads the game's book and enters the game. A book that cannot be loaded opens nothing, so that nothing is
/// recorded under the book that was loaded before: false then.
bool launchGame(const GameAddress& game);
/// The second half alone, for a caller that has loaded the book. A game that does not exist starts nothing.
void enterGame(const GameAddress& game);

}  // namespace frostfin
