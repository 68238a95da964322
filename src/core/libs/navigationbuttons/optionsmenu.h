// The button in the world map's corner that unfolds a column of smaller ones, such as language and music.
// The column folds away again by itself. The menu's group goes with the menu.
#pragma once

#include <string>
#include <vector>

#include "engine/display/displayobject.h"

namespace frostfin {

/// The world map plays its music outside the sound manager. Its scene implements this to follow the music switch.
class MapMusic {
public:
    virtual ~MapMusic() = default;

    /// Plays the last music again.
    virtual void playMusic() = 0;
    virtual void stopMusic() = 0;
};

class optionsmenu : Owner {
public:
    enum class Direction { down, up };
    using FoldCallback = std::function<void(bool isFolded)>;

    struct Entry {
        std::string file;     // the stem of a picture in resource/common/
        Callback callback{};  // replaces what the button does by itself
    };

    struct Option {
        Ref<Group> group;
        double pStartY = 0, pEndY = 0;
    };

    explicit optionsmenu(const std::vector<Entry>& entries, FoldCallback callback = {},
                         Direction direction = Direction::down);
    ~optionsmenu() override { destroy(); }

    void toggleOptions();
    void destroy();

    /// Made on the stage: the owner inserts and places it.
    const Ref<Group> pDisplayGroup = newGroup();
    Ref<DisplayObject> pMainButton;
    std::vector<Option> pButtons;
    bool pIsFolded = true;

private:
    void addOption(const Entry& entry, double endY);
    Callback ownPressOf(const std::string& file, const Ref<Group>& button);
    void foldAfter(Millis delay);
    void rateIt();

    FoldCallback pCallback;
    Handle pTimer;
};

}  // namespace frostfin
