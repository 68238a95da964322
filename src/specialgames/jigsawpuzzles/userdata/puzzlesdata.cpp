/*
 * Keeps the level recorded for each picture and the level last chosen in memory, and writes both
 * out whenever either is set. Loading is all or nothing: one bad entry resets everything to the
 * defaults.
 */
#include "specialgames/jigsawpuzzles/userdata/puzzlesdata.h"

#include "engine/data/json.h"

namespace frostfin::jigsaw {
namespace {

constexpr char kFile[] = "puzzlesdata.json";

/// A level that no board has is a damaged file, not a level to play.
bool readLevel(const Json& value, int& level) {
    // The range is checked before the assignment, so a refused value leaves the level as it was.
    const auto stored = value.integer();
    if (!stored || *stored < 1 || *stored > kLevelCount) return false;
    level = *stored;
    return true;
}

}  // namespace

void puzzlesdata::loadFile() {
    pData = {};
    const bool wasRead = loadSave(kFile, [this](const Json& table) {
        const Json &level = table["pLevel"], &puzzles = table["pPuzzles"];
        if (!table.isObject() || !(level.isNull() || readLevel(level, pData.pLevel))) return false;
        if (!puzzles.isNull() && !puzzles.isObject()) return false;
        for (const auto& [id, stored] : puzzles.members())
            if (!readLevel(stored, pData.pPuzzles[id])) return false;
        // Drops a photo's entry found in the file, as completePuzzle() refuses to add one.
        pData.pPuzzles.erase(kCustom);
        return true;
    });
    // A refused file may have left some entries behind, even a zero from the map's operator[], so
    // the data is reset again.
    if (!wasRead) pData = {};
}

void puzzlesdata::saveFile() const {
    const Json::Object puzzles(pData.pPuzzles.begin(), pData.pPuzzles.end());
    saveTable(Json::Object{{"pPuzzles", puzzles}, {"pLevel", pData.pLevel}}, kFile);
}

void puzzlesdata::completePuzzle(const PuzzleId& id, int level) {
    if (id == kCustom) return;
    pData.pPuzzles[id] = level;
    saveFile();
}

std::optional<int> puzzlesdata::getPuzzleLevel(const PuzzleId& id) const {
    if (!isPuzzleCompleted(id)) return {};
    return pData.pPuzzles.at(id);
}

void puzzlesdata::setLastLevel(int level) {
    pData.pLevel = level;
    saveFile();
}

}  // namespace frostfin::jigsaw
