// The jigsaws' own progress file: the best level finished for each picture, and the level last chosen.
#pragma once

#include <map>

#include "core/globals.h"
#include "specialgames/jigsawpuzzles/jigsaw.h"

namespace frostfin::jigsaw {

class puzzlesdata {
public:
    void loadFile();
    void saveFile() const;

    /// The photo is never stored.
    void completePuzzle(const PuzzleId& id, int level);
    bool isPuzzleCompleted(const PuzzleId& id) const { return pData.pPuzzles.contains(id); }
    std::optional<int> getPuzzleLevel(const PuzzleId& id) const;

    int getLastLevel() const { return pData.pLevel; }
    void setLastLevel(int level);

private:
    struct Data {
        std::map<PuzzleId, int> pPuzzles;
        int pLevel = 1;
    } pData;
};

/// Each level popup loads it anew; the board that follows writes to it.
inline puzzlesdata& gPuzzlesData() {
    return appState<puzzlesdata>();
}

}  // namespace frostfin::jigsaw
