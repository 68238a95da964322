// The coin bar in the top-left corner, and the coins that fly into and out of it.
// It keeps no balance: the player store is changed first, and the bar reads its number back from there.
#pragma once

#include "core/globals.h"
#include "core/libs/advancedtext.h"

namespace frostfin {

struct CoinOptions {
    bool oneIconPerCoin = false;  // up to ten
    bool showText = true;
    bool instant = false;  // the coin flies without popping up first
    double scale = 1;
    bool mute = false;
};

class wallet {
public:
    static constexpr double pScaleFactor = 0.7;

    wallet();
    ~wallet() { destroy(); }

    /// Points are content coordinates.
    void addCoins(int amount, Point from, CoinOptions options = {});
    /// By default the coins go to the centre of the screen.
    void pay(int amount, std::optional<Point> to = {});

    void show() { pScoreBar->isVisible = true; }
    void hide() { pScoreBar->isVisible = false; }
    void emptyTrash();
    void destroy();

    Ref<Group> pScoreBar;
    Ref<AdvancedTextObject> pText;
};

}  // namespace frostfin
