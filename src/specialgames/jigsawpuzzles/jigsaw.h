// What the jigsaws' screens share: their names, the five levels, the pictures and the layout files.
// The way leads from the chooser over the level popup and the piece creator to the board.
#pragma once

#include <array>

#include "core/libs/xmlparser.h"
#include "engine/display/image.h"
#include "engine/scene/scene.h"

namespace frostfin::jigsaw {

inline constexpr char kChooser[] = "specialgames.jigsawpuzzles.choosejigsaw";
inline constexpr char kLevelPopup[] = "specialgames.jigsawpuzzles.chooselevelpopup";
inline constexpr char kCreator[] = "specialgames.jigsawpuzzles.puzzlecreator";
inline constexpr char kBoard[] = "specialgames.jigsawpuzzles.puzzle";

inline const std::string kGame = "jigsawpuzzles", kFolder = "specialgames/" + kGame + "/";
inline const std::string kImages = kFolder + "images/", kLayouts = kFolder + "layouts/";
inline const std::string kPictures = kFolder + "jigsawspackage/";

/// "1" to "5", or kCustom. Always text, which is also its key in the progress file.
using PuzzleId = std::string;
inline constexpr char kFirstPuzzle[] = "1", kCustom[] = "custom";
inline constexpr char kCustomPhoto[] = "custom.jpg";  // in the temporary directory
inline constexpr Size kPictureSize{960, 679};

struct Grid {
    int columns = 4, rows = 4;

    int count() const { return columns * rows; }
    std::string name() const { return std::to_string(columns) + "x" + std::to_string(rows); }
    std::string layoutFile() const { return "layout" + name() + ".xml"; }
};

/// Level 1 comes first.
inline constexpr std::array<Grid, 5> kLevels{{{2, 2}, {3, 3}, {4, 4}, {6, 4}, {7, 5}}};
inline constexpr int kLevelCount = kLevels.size();
/// 0 for a file that belongs to no level.
int levelOf(const std::string& layoutFile);

struct Layout {
    /// Throws an XmlError for anything but one puzzle with an item for each cell of its grid.
    explicit Layout(const XmlNode& element);

    Grid grid;
    Rect area;                 // of the picture, on the board
    std::vector<Rect> pieces;  // in the picture, tabs included; piece 1 comes first
    XmlNode outlines;
    double trayLeft, trayWidth, slotSize, trayScale;
};

/// Absent, and logged, when the file cannot be read or is no layout.
std::optional<Layout> loadLayout(const std::string& file);

/// At that size; the photo takes the width and keeps its proportions. Empty, and reported, when it cannot be read.
Ref<Image> newPicture(const Ref<Group>& parent, const PuzzleId& id, Size size);
/// Parts of the picture as hidden images on the stage, a unit to a unit of the picture. None if it cannot be read.
std::vector<Ref<Image>> cutPicture(const PuzzleId& id, const std::vector<Rect>& parts);

struct LevelPopupParams : SceneParams {
    PuzzleId puzzleId = kFirstPuzzle;
};

struct CreatorParams : SceneParams {
    PuzzleId puzzleId = kFirstPuzzle;
    Grid grid;
};

struct BoardParams : SceneParams {
    PuzzleId puzzleId = kFirstPuzzle;
    std::string layout = kLevels.front().layoutFile();
    std::vector<Ref<Image>> pieces;
};

/// The scene's parameters, or the defaults when it was given none.
template <class Params>
Params paramsOf(const Scene& scene) {
    return scene.params<Params>() ? *scene.params<Params>() : Params();
}

void showLevelPopup(const PuzzleId& id);
/// The way out when a jigsaw cannot be made.
void returnToChooser();

}  // namespace frostfin::jigsaw
