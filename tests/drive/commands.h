// The driver's commands. Each prints its findings and returns whether all went well.
#pragma once

#include "drive/catalogue.h"

namespace frostfin {

using Names = std::vector<std::string>;

bool play(const DriveOptions& options, const Names& names);
bool journey(const DriveOptions& options);
bool monkey(const DriveOptions& options, const Names& names, int frames);
bool script(const DriveOptions& options, const std::filesystem::path& file);
bool gallery(const DriveOptions& options, const std::filesystem::path& folder, const Names& names);
bool bench(const DriveOptions& options, const Names& names);
/// Watches each place at its start, as its first round opens and in mid-play, for things out of reach or sight.
bool layout(const DriveOptions& options, const Names& names, bool screensOnly);

/// Runs `visit` in a freshly launched app and prints "FAIL NAME reason" when it fails.
bool attempt(const DriveOptions& options, const std::string& name, const Play& visit);
/// One attempt a place, with "ok NAME" for each that goes well.
bool attemptEach(const DriveOptions& options, const std::vector<Place>& places,
                 const std::function<void(Child&, const Place&)>& visit);

/// Thrown from a hook to end an autoplayer's run early, with no failure.
struct Enough {};
/// Presses the book game's play button once it has sprung up, if it is shown.
void pressPlayButton(Child& child);
/// Presses the play button, if the game has one, and lets the game's autoplayer play.
void autoplay(Child& child, const Place& game);
/// Lets the game's autoplayer play until its moment of mid-play, calls `atMidPlay` then and stops there. A player that
/// reaches no such moment is a failure.
void playToMidPlay(Child& child, const Place& game, const std::function<void()>& atMidPlay);
/// Plays the game that is open to its ending, takes the rewards and checks them. It ends on the play-again popup
/// or, when the game has cleared its continent, on the world map. A game that never ends is only played through.
void playToEnding(Child& child, const Place& game);

}  // namespace frostfin
