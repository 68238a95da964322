// The odd one out as a child plays it: it names each thing on the tiles, knows what kind of thing that is, and taps
// the one whose kind no other tile shares.
#include "core/booksystem/sceneitems/games/perception/intruder.h"

#include <filesystem>

#include "drive/catalogue.h"
#include "players/verdict.h"

namespace frostfin {
namespace {

using perception::intruder;

/// What a child knows of the things that the tiles show.
const std::map<std::string, std::string> kKinds = {
    {"red-apple", "fruit"},    {"banana", "fruit"},    {"grapes", "fruit"},    {"strawberry", "fruit"},
    {"automobile", "vehicle"}, {"bus", "vehicle"},     {"bicycle", "vehicle"}, {"tractor", "vehicle"},
    {"tropical-fish", "sea"},  {"octopus", "sea"},     {"crab", "sea"},        {"spouting-whale", "sea"},
    {"sunflower", "flower"},   {"tulip", "flower"},    {"rose", "flower"},     {"hibiscus", "flower"},
    {"guitar", "music"},       {"violin", "music"},    {"trumpet", "music"},   {"drum", "music"},
    {"t-shirt", "clothes"},    {"jeans", "clothes"},   {"dress", "clothes"},   {"socks", "clothes"},
    {"soccer-ball", "ball"},   {"basketball", "ball"}, {"baseball", "ball"},   {"tennis", "ball"},
};

std::string kindOf(Child& child, const Ref<Image>& tile) {
    const std::string thing = std::filesystem::path(tile->file()).stem().string();
    const auto kind = kKinds.find(thing);
    child.expect(kind != kKinds.end(), "a tile shows a thing that a child knows: " + thing);
    return kind->second;
}

/// The tile whose kind is unlike the others, or, for a mistake, one of the others.
Ref<Image> pickTile(Child& child, const intruder& game, bool odd) {
    std::map<std::string, int> count;
    for (const auto& tile : game.pObjects) ++count[kindOf(child, tile)];
    child.expect(game.pObjects.size() >= 3 && count.size() == 2, "all tiles but one are of a kind");
    for (const auto& tile : game.pObjects)
        if ((count[kindOf(child, tile)] == 1) == odd) return tile;
    throw Failure("no tile is unlike the others");
}

void tapTile(Child& child, intruder& game, bool odd) {
    child.waitForTurn();
    child.run(1200ms);  // until every tile has popped up
    child.tap(pickTile(child, game, odd));
}

void play(Child& child, intruder& game) {
    child.makeMistake([&] { tapTile(child, game, false); });
    for (int round = 1; round <= game.pIterations; ++round) {
        child.waitForTurn();
        child.expect(game.pIteration == round && !child.isGameOver(), "only the odd one out ends a round");
        if (round == 2) {
            child.run(1200ms);  // a picture of mid-play shows the tiles, not the moment before they pop up
            child.midPlay();
        }
        tapTile(child, game, true);
        waitForVerdict(child, game, "the tile to be judged");
    }
}

const Autoplayer autoplayer("perception.intruder", play);

}  // namespace
}  // namespace frostfin
