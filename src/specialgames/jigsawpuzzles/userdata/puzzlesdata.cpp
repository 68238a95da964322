#include "specialgames/jigsawpuzzles/userdata/puzzlesdata.h"

#include "engine/data/json.h"

namespace frostfin::jigsaw {
namespace {

constexpr char kFile[] = "puzzlesdata.json";

int storedLevel(const Json& value) {
    const int level = value.integer().value_or(1);
    return level >= 1 && level <= kLevelCount ? level : 1;
}

}  // namespace

void puzzlesdata::loadFile() {
    pData = {};
    loadSave(kFile, [this](const Json& table) {
        pData.pLevel = storedLevel(table["pLevel"]);
        for (const auto& [id, level] : table["pPuzzles"].members())
            if (id != kCustom) pData.pPuzzles[id] = storedLevel(level);
        return table.isObject();
    });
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
