// The games and screens that the driver can open, and the autoplayers that play the games.
// Games are found in the resources; autoplayers and screens register themselves from players/.
#pragma once

#include <map>

#include "drive/child.h"

namespace frostfin {

class WorldMap;

/// A game or a screen.
struct Place {
    std::string name;      // "<book>/<scene id>", or a scene's name
    std::string book, id;  // empty for a screen outside the books
    std::string module;    // a game's module key or scene name; empty for a screen
    bool isSpecial = false;
    bool isReachable = true;  // false for a game to which nothing in the app leads

    bool isGame() const { return !module.empty(); }
};

std::vector<Place> listGames(const std::filesystem::path& resources);
/// The games, the books' other scenes and the registered screens.
std::vector<Place> listPlaces(const std::filesystem::path& resources);
/// Those of the places that are named; all of them without names. An unknown name is a Failure.
std::vector<Place> choose(std::vector<Place> places, const std::vector<std::string>& names);

/// Goes there from the world map, as if the tutorial were over, but without looking for the way: `approach`,
/// then `enter`.
void open(Child& child, const Place& place);
/// To the world map, and on to what the place comes over, if it comes over something other than the map.
void approach(Child& child, const Place& place);
/// From where `approach` left the child.
void enter(Child& child, const Place& place);
void goToMap(Child& child);
/// Until the world map is shown, has told what it has to tell, and has come to rest.
WorldMap& waitForMapInput(Child& child);

using Play = std::function<void(Child&)>;

/// Most games end by themselves; a free drawing, or a screen for the people who make the content, goes on for ever.
enum class Ending { byItself, never };
/// Children come upon every game but the screens for the people who make the content.
enum class Audience { children, makers };

/// Plays one game from its start until its ending is on its way; the driver does the rest. For a game that never
/// ends, it steps through it and returns.
/// The key is the game's module key, or the scene that its map icon opens.
struct Autoplayer {
    Autoplayer(const std::string& key, Play play, Ending ending = Ending::byItself,
               Audience audience = Audience::children);
    template <class Game>
    Autoplayer(const std::string& key, void (*play)(Child&, Game&), Ending ending = Ending::byItself,
               Audience audience = Audience::children)
        : Autoplayer(
              key, [play](Child& child) { play(child, child.game<Game>()); }, ending, audience) {}

    /// A Failure when there is none.
    static const Play& of(const std::string& key);
    static Ending endingOf(const std::string& key);
    static Audience audienceOf(const std::string& key);
};

/// A special game that no map icon or card leads to, which the driver lists, plays and checks as a game all the same.
struct UnreachedGame {
    explicit UnreachedGame(Place place);
};

/// How long a screen reached through another first looks at that one, as a child would. It is longer than the stretch
/// in which the benchmark finds an opening's work, which would otherwise hold both screens' openings as one.
inline constexpr Millis kLookAround = 2s;

/// A screen for the gallery, the monkey and the benchmark. `enter` starts on the world map and is needed for
/// an overlay, a scene with parameters, or a state of a scene; by default the scene of that name is entered.
/// A screen that the app only ever lays over something else, such as the chest at the end of a game, first goes
/// there with `comesOver`: what the child sees beneath has figures of its own, so the benchmark does not time it.
struct ScreenEntry {
    explicit ScreenEntry(const std::string& name, Play enter = {}, Play comesOver = {});
};

}  // namespace frostfin
