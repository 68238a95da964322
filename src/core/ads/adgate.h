// The gate that every step which opens a game or a video passes first. There is always one: gAdsManager.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/globals.h"

namespace frostfin {

inline constexpr char kInterstitial[] = "interstitial", kRewardedVideo[] = "rewardedVideo";

class AdGate {
public:
    using Continuation = std::function<void()>;

    virtual ~AdGate() = default;

    /// Runs the continuation exactly once: when the ad has ended, or before returning when none is shown.
    virtual void show(const std::string& type, const std::string& placement, Continuation continuation,
                      std::optional<int> reward = {}) = 0;

    void showBeforeGame(Continuation startGame) { show(kInterstitial, "startgame", std::move(startGame)); }
};

}  // namespace frostfin
