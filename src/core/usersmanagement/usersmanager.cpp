/*
 * Keeps the players in a map by id and writes the whole map to disk whenever one of these methods
 * changes a record. Everything about coins and cards goes through currentPlayer, which makes a
 * missing record first, so those methods have no case for an absent player.
 */
#include "core/usersmanagement/usersmanager.h"

#include <climits>

#include "core/libs/tablehelper.h"
#include "core/usersmanagement/progressmanager.h"
#include "core/usersmanagement/savefields.h"

namespace frostfin {
namespace {

constexpr char kFile[] = "users.json";

/// No change of coins ever leaves a balance below 0, so a file that holds one is damaged.
bool readPlayer(const Json& json, Player& player) {
    using savefields::read;
    return read(json["id"], player.id) && read(json["name"], player.name) && read(json["avatarId"], player.avatarId) &&
           read(json["avatarImage"], player.avatarImage) && read(json["coins"], player.coins) && player.coins >= 0 &&
           read(json["cards"], player.cards);
}

Json toJson(const Player& player) {
    Json json = Json::Object{{"id", player.id},
                             {"name", player.name},
                             {"avatarId", player.avatarId},
                             {"coins", player.coins},
                             {"cards", Json::Array(player.cards.begin(), player.cards.end())}};
    if (player.avatarImage) json.set("avatarImage", *player.avatarImage);
    return json;
}

}  // namespace

void usersmanager::load() {
    // The map is replaced as a whole, so changes that were not saved are lost.
    pData = savefields::loadByPlayer(kFile, readPlayer);
}

bool usersmanager::save() const {
    return savefields::saveByPlayer(kFile, pData, toJson);
}

std::optional<Player> usersmanager::createNewUser(int avatarId, std::optional<std::string> avatarImage,
                                                  std::optional<int> id) {
    // A given id is not checked against kMaxPlayers, which lets the default player have id 10.
    if (!id) id = firstFreeId();
    if (!id) return {};
    // A record already under this id is overwritten, with coins back at 5000 and no cards. The
    // name follows the avatar, not the id: avatar 3 gives "user3".
    const Player& player = pData[*id] = {.id = *id,
                                         .name = "user" + std::to_string(avatarId),
                                         .avatarId = avatarId,
                                         .avatarImage = std::move(avatarImage)};
    save();
    return player;
}

bool usersmanager::isAvatarUsed(int avatarId) const {
    // The default player's id 10 lies outside this range, so its avatar still counts as unused.
    for (int id = 1; id <= kMaxPlayers; ++id)
        if (pData.contains(id) && pData.at(id).avatarId == avatarId) return true;
    return false;
}

void usersmanager::deleteUser(int id) {
    if (pData.erase(id)) {
        if (gProgressManager) gProgressManager->deleteUserProgress(id);
        // After a failed save the file is out of date, and reading it would undo what the others have won.
        if (!save()) return;
    }
    load();
}

void usersmanager::addCoinsToCurrentUser(int amount) {
    changeCoins(amount);
}

void usersmanager::removeCoinsToCurrentUser(int amount) {
    // Widened before the sign changes, because the negative of INT_MIN does not fit an int.
    changeCoins(-static_cast<long long>(amount));
}

bool usersmanager::userHasCard(const std::string& card) {
    return hasItem(getCurrentUserCards(), card);
}

void usersmanager::addCardToCurrentUser(const std::string& card) {
    if (!userHasCard(card)) currentPlayer().cards.push_back(card);
    save();
}

Player& usersmanager::currentPlayer() {
    if (!pData.contains(pCurrentUser)) pCurrentUser = kDefaultPlayer;
    if (!pData.contains(pCurrentUser)) createNewUser(1, {}, kDefaultPlayer);
    return pData.at(pCurrentUser);
}

std::optional<int> usersmanager::firstFreeId() const {
    // The lowest gap is taken: with 1, 2 and 4 in use it is 3. A deleted player's id therefore
    // comes back.
    for (int id = 1; id <= kMaxPlayers; ++id)
        if (!pData.contains(id)) return id;
    return {};
}

void usersmanager::changeCoins(long long change) {
    int& coins = currentPlayer().coins;
    // The sum is made in long long and then clamped: 100 coins less 250 leave 0, and a huge gain
    // stops at INT_MAX.
    coins = static_cast<int>(std::clamp<long long>(coins + change, 0, INT_MAX));
    save();
}

}  // namespace frostfin
