/*
 * Records, per player, book and game, what has been unlocked and completed, and answers questions
 * about it. All of it lives in pData: load() fills it from the save file, and the methods that
 * change it write it back at once through save(). An entry's mere presence means that the game is
 * unlocked, so the getters look up without creating any. For the continents, the continent's name
 * serves as the book, and the list of its games is read from the content on first need.
 */
#include "core/usersmanagement/progressmanager.h"

#include "core/booksystem/bookmanager.h"
#include "core/usersmanagement/continents.h"
#include "core/usersmanagement/savefields.h"
#include "core/usersmanagement/usersmanager.h"

namespace frostfin {
namespace {

constexpr char kFile[] = "usersdata.json", kDefaultLevel[] = "defaultLevel";

using Games = std::map<std::string, GameProgress>;
using savefields::read;

bool readGames(const Json& json, Games& games) {
    for (const auto& [name, entry] : json.members())
        if (!read(entry["completed"], games[name].completed) || !read(entry["level"], games[name].level)) return false;
    return json.isObject();
}

bool readProgress(const Json& json, PlayerProgress& progress) {
    for (const auto& [key, value] : json.members()) {
        // The default level sits next to the books under its own key. A book that happens to have
        // that name is an object, which tells them apart.
        const bool isLevel = key == kDefaultLevel && !value.isObject();
        if (!(isLevel ? read(value, progress.defaultLevel) : readGames(value, progress.books[key]))) return false;
    }
    return json.isObject();
}

Json gamesToJson(const Games& games) {
    Json::Object json;
    for (const auto& [name, game] : games) {
        Json::Object entry{{"completed", game.completed}};
        // Left out rather than written as some number, since getGameLevel() takes an absent level
        // as the cue for the player's default.
        if (game.level) entry.emplace_back("level", *game.level);
        json.emplace_back(name, entry);
    }
    return json;
}

Json toJson(const PlayerProgress& progress) {
    Json json = Json::Object{};
    if (progress.defaultLevel) json.set(kDefaultLevel, *progress.defaultLevel);
    for (const auto& [book, games] : progress.books) json.set(book, gamesToJson(games));
    return json;
}

/// Null when the map lacks the key.
template <class Map>
const typename Map::mapped_type* lookUp(const Map& map, const typename Map::key_type& key) {
    // Indexing with [] would add an entry for a missing key, and an added game would count as
    // unlocked.
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

int orCurrent(std::optional<int> player) {
    // value_or() evaluates its argument in both cases, so gUsersManager must exist even when a
    // player is given.
    return player.value_or(gUsersManager->getCurrentUserId());
}

}  // namespace

void progressmanager::load() {
    pData = savefields::loadByPlayer(kFile, readProgress);
}

void progressmanager::save() const {
    savefields::saveByPlayer(kFile, pData, toJson);
}

void progressmanager::gameCompleted(GameItem& item, GameResult data) {
    EndOfGameParams params;
    params.item = item;
    params.data = data;
    scenes().showOverlay("scenes.gamecompleted", {.params = sceneParams(std::move(params))});
    completeGame(gUsersManager->getCurrentUserId(), gBookManager->pId,
                 item.pName ? item.pName : gBookManager->getCurrentSceneName(), item.pLevel.value_or(1));
}

void progressmanager::completeGame(int player, const Key& book, const Key& game, int level, bool completed) {
    if (!book || !game) return;
    // The level never drops: with 3 stored, a game finished at level 2 stays at 3. A stored entry
    // without a level counts as 1. The completed flag, in contrast, is overwritten.
    if (const auto stored = progressOf(player, book, game)) level = std::max(level, stored->level.value_or(1));
    pData[player].books[*book][*game] = {completed, level};
    save();
}

void progressmanager::unlockGame(int player, const Key& book, const Key& game, std::optional<int> level) {
    if (!book || !game) return;
    // try_emplace() leaves an existing entry alone, so unlocking a game again keeps its level and
    // completion.
    pData[player].books[*book].try_emplace(*game, GameProgress{.level = level});
    save();
}

std::optional<GameProgress> progressmanager::progressOf(int player, const Key& book, const Key& game) const {
    const auto* progress = lookUp(pData, player);
    const auto* games = progress && book ? lookUp(progress->books, *book) : nullptr;
    const auto* entry = games && game ? lookUp(*games, *game) : nullptr;
    return entry ? std::optional(*entry) : std::nullopt;
}

bool progressmanager::isGameUnlocked(int player, const Key& book, const Key& game) const {
    return progressOf(player, book, game).has_value();
}

bool progressmanager::isGameCompleted(int player, const Key& book, const Key& game) const {
    return progressOf(player, book, game).value_or(GameProgress{}).completed;
}

// The game comes before the book here, unlike in progressOf(). The game's own level wins, then the
// player's default, then 0: a game unlocked without a level gives 2 for a player whose default is
// 2.
int progressmanager::getGameLevel(const Key& game, const Key& book, std::optional<int> player) const {
    const auto entry = progressOf(orCurrent(player), book ? book : gBookManager->pId,
                                  game ? game : gBookManager->getCurrentSceneName());
    if (entry && entry->level) return *entry->level;
    const auto* progress = lookUp(pData, orCurrent(player));
    return progress ? progress->defaultLevel.value_or(0) : 0;
}

bool progressmanager::isContinentCompleted(const std::string& continent) {
    // A continent whose icons could not be loaded has no list and is not completed; an empty list
    // counts as completed.
    const auto* games = lookUp(gameNamesByContinent(), continent);
    return games && std::ranges::all_of(*games, [&](const std::string& game) {
               return isGameCompleted(gUsersManager->getCurrentUserId(), continent, game);
           });
}

std::vector<std::string> progressmanager::getCompletedContinents() {
    std::vector<std::string> completed;
    for (const ContinentCard& entry : kContinentCards)
        if (isContinentCompleted(entry.continent)) completed.emplace_back(entry.continent);
    return completed;
}

void progressmanager::loadGameNames() {
    GameNames& names = pGameNamesByContinent.emplace();
    for (const ContinentCard& entry : kContinentCards) {
        const auto layer = xmlparser::loadRoot(iconsFolderOf(entry.continent) + "icons.xml", "layer");
        if (!layer) continue;
        auto& games = names[entry.continent];
        for (const XmlNode& icon : layer->children("icon"))
            if (const auto id = icon.attribute("id")) games.push_back(*id);
    }
}

const progressmanager::GameNames& progressmanager::gameNamesByContinent() {
    // One attempt is made: even if no file loads, the map exists afterwards and the files are not
    // tried again.
    if (!pGameNamesByContinent) loadGameNames();
    return *pGameNamesByContinent;
}

void progressmanager::deleteUserProgress(int player) {
    pData.erase(player);
    save();
}

void progressmanager::setDefaultLevel(int level, std::optional<int> player) {
    // Creates the player's record if there is none, but unlocks nothing.
    pData[orCurrent(player)].defaultLevel = level;
    save();
}

std::vector<GameProgress> progressmanager::getCurrentUserCompletedGames(std::optional<int> player) const {
    std::vector<GameProgress> completed;
    if (const auto* progress = lookUp(pData, orCurrent(player)))
        for (const auto& [book, games] : progress->books)
            for (const auto& [name, game] : games)
                if (game.completed) completed.push_back(game);
    return completed;
}

void progressmanager::completeAllGames() {
    logLine(
        "[PROGRESS MANAGER WARNING] - Forced completition of all continents. "
        "It should only happen in development mode");
    // Each completeGame() writes the save file, so this saves once per game. Higher levels already
    // reached are kept.
    for (const auto& [continent, games] : gameNamesByContinent())
        for (const std::string& game : games) completeGame(gUsersManager->getCurrentUserId(), continent, game);
}

}  // namespace frostfin
