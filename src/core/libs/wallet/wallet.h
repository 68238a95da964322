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
    /// Sets the number to the current player's coins, without any show.
    void showBalance();
    void emptyTrash();
    void destroy();

    Ref<Group> pScoreBar;
    Ref<AdvancedTextObject> pText;
    Ref<AdvancedTextObject> pAmount;  // the last amount to float up

private:
    struct Burst {
        Ref<DisplayObject> emitter;
        std::chrono::seconds born;
    };

    void showAmount(int amount, Point at);
    void flyToBar(Point from, Millis stagger, const CoinOptions& options);
    void sparkle(Point at, Millis leadIn);
    void bounce(bool mute);
    void flyFromBar(Point target, Point landing);
    void burst(Point at, double scale = 1);

    struct {
        Sound collectgem, addgems, paygems;
    } pSoundHandlers;
    Ref<Group> pEffects;  // all that flies and sparkles
    Owner pBounces;
    std::vector<Burst> pEmitterTrash;
};

}  // namespace frostfin
