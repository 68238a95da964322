// What book games and special games have in common: the view of a game that the progress store
// and the end-of-game overlays get, and the parameters of those overlays.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/scene.h"

namespace frostfin {

class GameItem {
public:
    virtual ~GameItem() = default;

    /// Plays the game from its beginning.
    virtual void startGame(std::optional<int> level = {}) = 0;

    std::optional<std::string> pName;  // what its progress is stored under; absent means the book scene's id
    std::optional<std::string> pGameRewardId;
    std::optional<int> pLevel;

private:
    friend class GameLink;
    Lifetime pLinked;
};

/// An overlay's hold on its game. It goes empty with the game.
class GameLink {
public:
    GameLink() = default;
    GameLink(GameItem& game) : pGame(&game), pToken(game.pLinked.token()) {}

    GameItem* get() const { return pToken.expired() ? nullptr : pGame; }

private:
    GameItem* pGame = nullptr;
    Lifetime::Token pToken;
};

/// What a game may say about how it ended.
struct GameResult {
    std::optional<int> score;
    std::optional<bool> hasSticker, hasLevels;
};

struct GameCompletedEvent : Event {
    explicit GameCompletedEvent(GameResult result = {}) : Event("gameCompleted"), params(result) {}
    GameResult params;
};

/// "gameIterationOK", and "gameOk" in the games that send it.
struct IterationEvent : Event {
    IterationEvent(std::string eventName, int current, int total)
        : Event(std::move(eventName)), iteration(current), maxiterations(total) {}
    int iteration, maxiterations;
};

/// For "scenes.gamecompleted" and "scenes.playagainpopup".
struct EndOfGameParams : SceneParams {
    GameLink item;
    GameResult data;
};

/// For "scenes.gameoverpopup".
struct GameOverParams : SceneParams {
    GameLink item;
    std::optional<int> score;  // without one, neither it nor the animal is shown
    std::optional<std::string> message;
    std::string animalId;  // a card id, or empty
};

}  // namespace frostfin
