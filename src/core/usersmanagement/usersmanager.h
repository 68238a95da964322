// The players with their coins and cards, kept in users.json and saved after every change.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/globals.h"

namespace frostfin {

struct Player {
    int id = 0;
    std::string name;
    int avatarId = 1;
    std::optional<std::string> avatarImage;  // a photo in the documents directory
    int coins = 5000;
    std::vector<std::string> cards;  // in the order won
};

class usersmanager {
public:
    /// Players that are made on the players' screens have the ids 1 to kMaxPlayers.
    static constexpr int kMaxPlayers = 6, kDefaultPlayer = 10;

    void load();
    bool save() const;

    /// Without an id it takes the first free one, and is absent when there is none.
    std::optional<Player> createNewUser(int avatarId = 1, std::optional<std::string> avatarImage = {},
                                        std::optional<int> id = {});
    bool isAvatarUsed(int avatarId) const;
    /// Its progress goes with it.
    void deleteUser(int id);

    // When the current player has no record, these make the default player current first.
    int getCurrentUserCoins() { return currentPlayer().coins; }
    void addCoinsToCurrentUser(int amount);
    void removeCoinsToCurrentUser(int amount);
    const std::vector<std::string>& getCurrentUserCards() { return currentPlayer().cards; }
    bool userHasCard(const std::string& card);
    void addCardToCurrentUser(const std::string& card);

    int getCurrentUserId() const { return pCurrentUser; }
    void setCurrentUser(int id) { pCurrentUser = id; }

    std::map<int, Player> pData;

private:
    Player& currentPlayer();
    std::optional<int> firstFreeId() const;
    void changeCoins(long long change);

    int pCurrentUser = kDefaultPlayer;
};

}  // namespace frostfin
