// The overlay in which a slider sets the number of pieces, and a button starts the jigsaw.
#include "core/ads/adgate.h"
#include "core/booksystem/sceneitems/elasticbutton.h"
#include "core/booksystem/sceneitems/games/common/drag.h"
#include "core/booksystem/sceneitems/simpletext.h"
#include "core/booksystem/scenelayer.h"
#include "core/libs/scenechange.h"
#include "engine/display/screen.h"
#include "engine/display/shapes.h"
#include "specialgames/jigsawpuzzles/userdata/puzzlesdata.h"

namespace frostfin::jigsaw {
namespace {

constexpr double kTrackLeft = 510, kTrackLength = 330;

// Level 1 sits at the left end, the others at fifths of the track: level 2 at 642, level 5 at 840.
// levelAt() turns each place back into its level.
double knobPlace(int level) {
    return level == 1 ? kTrackLeft : kTrackLeft + kTrackLength / kLevelCount * level;
}

/// Only the very end of the track gives the highest level.
int levelAt(double x) {
    // The cast cuts off the fraction, so levels 1 to 4 each span 82.5 units: 642 gives 1.6, hence
    // level 2. An x kept on the track yields 1 to 5.
    return static_cast<int>((x - kTrackLeft) / kTrackLength * (kLevelCount - 1)) + 1;
}

Grid chosenGrid() {
    // Levels count from 1 and the array from 0, so the stored level must be 1 to 5.
    return kLevels[gPuzzlesData().getLastLevel() - 1];
}

// Keeps no level of its own: the knob's first place, the count and the start all go by the last
// level in the puzzles' data.
class chooselevelpopup : public Scene {
public:
    void create() override {
        gPuzzlesData().loadFile();
        newRect(view(), screen().area(), kBlack.withAlpha(0.8))->swallowInput();
        pLayer.buildFromFile(kImages + "jigsawlevelpopup.xml", kImages, view());
        pLayer.item<elasticbutton>("closebutton")->setCallback([] { scenes().hideOverlay(); });
        pLayer.item<elasticbutton>("playbutton")->setCallback([this] { startPuzzle(); });

        pKnob = pLayer.object("sliderbutton");
        pKnob->x = knobPlace(gPuzzlesData().getLastLevel());
        const double y = pKnob->y;
        makeDraggable(pKnob, {.comesToFront = false,
                              .constrain =
                                  [y](Point place) {
                                      return Point{std::clamp(place.x, kTrackLeft, kTrackLeft + kTrackLength), y};
                                  },
                              .onMove = [this] { chooseLevel(levelAt(pKnob->x)); },
                              .owner = this});
        showCount();
    }

private:
    void showCount() { pLayer.item<simpletext>("numpieces")->changeText(chosenGrid().count()); }

    void chooseLevel(int level) {
        // Runs as the knob moves; comparing before the new level is stored keeps the sound to
        // actual changes.
        if (level != gPuzzlesData().getLastLevel()) audio().play(gSoundHandlers.snap);
        gPuzzlesData().setLastLevel(level);
        showCount();
    }

    void startPuzzle() {
        // Holds a copy of the id and not the popup itself, so it can run after the overlay has
        // gone.
        const auto start = [id = paramsOf<LevelPopupParams>(*this).puzzleId] {
            CreatorParams params;
            params.puzzleId = id;
            params.grid = chosenGrid();
            gotoSceneWithHistory(kCreator, {.params = sceneParams(params)}, false);
        };
        if (gAdsManager)
            gAdsManager->showBeforeGame(start);
        else
            start();
    }

    scenelayer pLayer;
    Ref<Group> pKnob;
};

const SceneRegistration<chooselevelpopup> registration(kLevelPopup);

}  // namespace
}  // namespace frostfin::jigsaw
