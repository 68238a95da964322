/*
 * Lets every step go on without an ad and logs the reason, with timers started at construction
 * marking when a gap is over. Both managers reduce show() to updating pReward, picking the open
 * gap and calling skipAd.
 */
#include "core/ads/adsmanager.h"

namespace frostfin {
namespace {

constexpr Millis kDefaultGap = 60s, kOlderDefaultGap = 60ms;

}  // namespace

GapKeepingGate::GapKeepingGate(Millis gap, int reward) : pFirstAdGap(gap), pTimeGap(gap), pReward(reward) {
    after(pFirstAdGap, [this] { pTimesUp = true; });
}

void GapKeepingGate::skipAd(const std::string& type, std::optional<std::string> openGap,
                            const Continuation& continuation) {
    if (type == kInterstitial && openGap) logLine("[ADS MANAGER] - Show() - {} not completed. Skipping Ad.", *openGap);
    if (type == kRewardedVideo) logLine("[ADS MANAGER] - Show() - Ads Manager is not Enabled. Skipping Ad.");
    if (continuation) continuation();
}

// The base reads adTimer and adReward before pSettings is initialised, so the move cannot empty
// them first.
adsmanager_complete::adsmanager_complete(AdSettings settings)
    : GapKeepingGate(settings.adTimer.value_or(kDefaultGap), settings.adReward), pSettings(std::move(settings)) {}

void adsmanager_complete::show(const std::string& type, const std::string&, Continuation continuation,
                               std::optional<int> reward) {
    // Without a reward the configured one returns: after a call with 100, the next falls back to
    // adReward.
    pReward = reward.value_or(pSettings.adReward);
    skipAd(type, pTimesUp ? std::nullopt : std::optional("Time gap"), continuation);
}

adsmanager::adsmanager(const AdSettings& settings)
    : GapKeepingGate(settings.adTimer.value_or(kOlderDefaultGap), settings.adReward) {
    after(pTimeGap, [this] { pTimesUpCrossProm = true; });
}

void adsmanager::show(const std::string& type, const std::string& placement, Continuation continuation,
                      std::optional<int> reward) {
    // Here a reward carries over: after a call with 100, later calls without one keep 100.
    pReward = reward.value_or(pReward);
    if (placement == "mainmenu")
        skipAd(type, pTimesUpCrossProm ? std::nullopt : std::optional("Time gap cross prom"), continuation);
    else
        skipAd(type, pTimesUp ? std::nullopt : std::optional("Time gap"), continuation);
}

}  // namespace frostfin
