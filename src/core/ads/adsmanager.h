// The ad gates of the store editions. They keep the gaps between interstitials but start no ad network,
// so they log why an ad is skipped and always go on at once.
#pragma once

#include <map>
#include <vector>

#include "core/ads/adgate.h"
#include "core/settings.h"

namespace frostfin {

struct AdSettings {
    struct SuperAwesome {
        bool testMode = false;
        std::map<std::string, std::string> placementsIds;  // by ad type
    };

    std::optional<Millis> adTimer;
    int adReward = 250;
    double crosspromotionProb = 0;  // percent
    std::vector<std::string> supportedAds;
    bool crosspromotion = false;
    std::optional<AdAccounts::Kidoz> kidoz;
    std::optional<SuperAwesome> superawesome;
};

/// What the two managers share: the first gap, and the reasons for skipping an ad.
class GapKeepingGate : public AdGate, protected Owner {
public:
    const Millis pFirstAdGap, pTimeGap;
    bool pTimesUp = false;
    int pReward;

protected:
    GapKeepingGate(Millis gap, int reward);
    /// `openGap` names the gap that an interstitial would fall into, if there is one.
    static void skipAd(const std::string& type, std::optional<std::string> openGap, const Continuation& continuation);
};

class adsmanager_complete : public GapKeepingGate {
public:
    explicit adsmanager_complete(AdSettings settings);

    void show(const std::string& type, const std::string& placement, Continuation continuation,
              std::optional<int> reward = {}) override;

    const AdSettings pSettings;
};

/// The older manager, which has a gap of its own for the placement "mainmenu" and remembers the last reward given.
class adsmanager : public GapKeepingGate {
public:
    explicit adsmanager(const AdSettings& settings);

    void show(const std::string& type, const std::string& placement, Continuation continuation,
              std::optional<int> reward = {}) override;

    bool pTimesUpCrossProm = false;
};

}  // namespace frostfin
