// Chooses and owns gAdsManager. The store editions ask their remote switches first,
// and have the gate without ads until the answer is in.
#pragma once

#include <memory>

#include "core/ads/adgate.h"
#include "core/settings.h"
#include "engine/data/network.h"
#include "platform/device.h"

namespace frostfin {

class AdSetup : Owner {
public:
    explicit AdSetup(AdAccounts accounts);

private:
    struct Tuning {
        double timerSeconds = 60, crossPromotionPercent = 10, rewardCoins = 250;
    };

    void askRemoteSwitches();
    void onFlagsFileLoaded(const Reply& reply);
    void readFlagsFile(const Reply& reply);
    void onRemoteConfigFetched(const std::optional<platform::RemoteValues>& values);
    void setSwitch(bool& flag, std::optional<bool> answer);
    void initAds(Tuning tuning);
    void install(std::unique_ptr<AdGate> gate);

    AdAccounts pAccounts;
    bool pHasOpenSwitch = false;  // one that the answer left out: it turns nothing on, but is not off either
    std::unique_ptr<AdGate> pGate;
};

}  // namespace frostfin
