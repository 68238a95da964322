// The tools of the free-drawing games: a column of buttons, each of which unfolds a strip of choices to its left
// (paper colours, pens, wheels), and a button that erases. Also the star that comes by itself after a while of
// drawing, records the game as done and lets the child draw on.
#pragma once

#include "core/booksystem/sceneitems/games/gameabstract.h"

namespace frostfin {

class ToolsMenu {
public:
    static constexpr double kSwatchRadius = 52;
    static constexpr Point kSwatchOffset{3, -3};
    static constexpr double kFolded = 0.00001;
    static constexpr Millis kOpenTime = 1000ms, kFoldTime = 300ms, kOpenAfterFold = 300ms;

    struct Option {
        Ref<DisplayObject> object;
        std::string pAffects, pValue;
    };
    struct Strip {
        Ref<Group> group;  // anchored on the middle of its right edge
        bool pOpened = false;
        Handle pTimer;  // its opening, while it waits for another strip to fold
        std::vector<Option> options;
    };
    struct Tool {
        std::string pId;
        Ref<Image> icon;
    };

    /// Builds the menu in the game's group from its `menu` element and applies the first choice of every tool.
    /// `onSelect` receives every choice, the first ones too; `onReset` runs for the erasing button.
    ToolsMenu(gameabstract& game, const XmlNode& menu, std::function<void(const Option&)> onSelect,
              std::function<void()> onReset);
    ToolsMenu(const ToolsMenu&) = delete;

    void openSubmenu(const std::string& id);
    void closeSubmenu(const std::string& id);
    void closeAllSubmenus();
    void cancelOpenings();

    Ref<Group> pDisplayGroup;
    std::vector<Tool> pTools;
    std::map<std::string, Strip> pSubmenus;

private:
    void buildStrip(const XmlNode& tool, const std::string& id);
    void onTool(const std::string& id);
    void onOption(const Option& option);

    gameabstract& pGame;
    std::function<void(const Option&)> pOnSelect;
    std::function<void()> pOnReset;
};

/// After `delay` from its making, unless the game is already recorded as done in this book for this player: records
/// it, and a star character flies in above everything, gives its star and fades. It pays nothing and ends nothing.
class TimedReward {
public:
    static constexpr Point kStart{-200, 700};
    static constexpr double kStarScale = 0.1, kFlight = 300;
    static constexpr Millis kFlightTime = 500ms, kFadeDelay = 4000ms, kFadeTime = 500ms;

    TimedReward(gameabstract& game, Millis delay, std::string gameName);
    TimedReward(const TimedReward&) = delete;
    ~TimedReward();

    void giveReward();
    bool isGiven() const { return static_cast<bool>(pStar); }

    Ref<Skeleton> pStar;

private:
    gameabstract& pGame;
    std::string pGameName;
    Handle pRewardTimer;
};

}  // namespace frostfin
