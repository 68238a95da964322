// Which games each player has unlocked and completed, and at which level, kept in usersdata.json.
// It also knows when a continent is cleared, and is where a finished game reports.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/gameitem.h"
#include "core/globals.h"

namespace frostfin {

struct GameProgress {
    bool completed = false;
    std::optional<int> level;
};

struct PlayerProgress {
    std::map<std::string, std::map<std::string, GameProgress>> books;  // by book, then by game
    std::optional<int> defaultLevel;
};

class progressmanager {
public:
    /// A book's id or a game's name. With an absent one nothing is stored, and nothing is found.
    using Key = std::optional<std::string>;

    void load();
    void save() const;

    /// Opens the end-of-game overlay and records the completion under the loaded book.
    void gameCompleted(GameItem& item, GameResult data = {});
    /// The level never goes down; the flag is replaced.
    void completeGame(int player, const Key& book, const Key& game, int level = 1, bool completed = true);
    void unlockGame(int player, const Key& book, const Key& game, std::optional<int> level = {});

    std::optional<GameProgress> progressOf(int player, const Key& book, const Key& game) const;
    bool isGameUnlocked(int player, const Key& book, const Key& game) const;
    bool isGameCompleted(int player, const Key& book, const Key& game) const;
    /// Defaults to the current book scene, book and player. Without a level it is the player's default, or 0.
    int getGameLevel(const Key& game = {}, const Key& book = {}, std::optional<int> player = {}) const;

    /// False too for an unknown name, and for a continent whose icons cannot be read.
    bool isContinentCompleted(const std::string& continent);
    std::vector<std::string> getCompletedContinents();
    void loadGameNames();

    void deleteUserProgress(int player);
    void setDefaultLevel(int level, std::optional<int> player = {});
    std::vector<GameProgress> getCurrentUserCompletedGames(std::optional<int> player = {}) const;
    void completeAllGames();

private:
    using GameNames = std::map<std::string, std::vector<std::string>>;
    const GameNames& gameNamesByContinent();

    std::map<int, PlayerProgress> pData;
    std::optional<GameNames> pGameNamesByContinent;
};

}  // namespace frostfin
