/*
 * Picks the ad gate that the rest of the app reaches through gAdsManager. Construction installs a
 * gate that shows nothing, then takes a route that depends on the store: a flags file, the
 * platform's remote configuration, or no question at all. Answers are written into gConfig, and
 * initAds then either keeps the first gate or replaces it with a store gate. gConfig must be set
 * before an AdSetup is made, and the replacement may happen inside the constructor or well after
 * it.
 */
#include "core/ads/adsetup.h"

#include <climits>

#include "core/ads/adsmanager.h"
#include "core/ads/oemmanager.h"
#include "core/config.h"
#include "engine/data/json.h"
#include "engine/engine.h"

namespace frostfin {
namespace {

constexpr double kTabletInches = 7;
constexpr int kHttpOk = 200;

std::map<std::string, std::string> placementsIds(const AdAccounts& accounts) {
    if (device().isIOS()) return {{kInterstitial, "XXXXXXXXX"}};
    const std::string& store = gConfig->pPlatform;
    if (!device().isAndroid() || (store != "android" && store != "amazon")) return {};

    const auto& placements = store == "android" ? accounts.google : accounts.amazon;
    // The diagonal decides: 4 by 6 inches gives about 7.2 and counts as a tablet, 3 by 6 gives
    // about 6.7 and counts as a phone.
    const bool isTablet = std::hypot(device().widthInches, device().heightInches) >= kTabletInches;
    return {{kInterstitial, isTablet ? placements.tabletInterstitial : placements.phoneInterstitial},
            {kRewardedVideo, placements.rewarded}};
}

// A value held as another type than T counts as absent, so the caller's default applies as for a
// missing key.
template <class T>
std::optional<T> remoteValue(const platform::RemoteValues& values, const std::string& key) {
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    if (!value) return {};
    logLine("[REMOTE CONFIG] - {} {}", key, *value);
    return *value;
}

void logFlagsFile(std::string_view message) {
    logLine("[FLAGS FILE CONFIG] - {}", message);
}

}  // namespace

AdSetup::AdSetup(AdAccounts accounts) : pAccounts(std::move(accounts)) {
    // Installed before any question is asked, so that gAdsManager has a gate to point to while an
    // answer is pending.
    install(std::make_unique<oemmanager>());
    askRemoteSwitches();
}

void AdSetup::askRemoteSwitches() {
    if (gConfig->pPlatform == "apple") {
        network().get(pAccounts.remoteFolder + "app_flags.json?a=timestamp", *this,
                      [this](const Reply& reply) { onFlagsFileLoaded(reply); });
    } else if (device().isSimulator || gConfig->isOEM() || gConfig->pPlatform == "amazon") {
        onRemoteConfigFetched({});
    } else {
        // The platform's services know no owners.
        engine().platform().services.fetchRemoteConfig([this, token = lifetime().token()](const auto& values) {
            // The answer may come after this object has ended, so `this` is touched only while the
            // token lives.
            if (!token.expired()) onRemoteConfigFetched(values);
        });
    }
}

void AdSetup::onFlagsFileLoaded(const Reply& reply) {
    readFlagsFile(reply);
    initAds({});
}

// Each early return leaves both switches as gConfig had them, and the caller still goes on to
// initAds.
void AdSetup::readFlagsFile(const Reply& reply) {
    if (reply.isError || reply.status != kHttpOk || reply.body.empty()) {
        logFlagsFile(fmt::format("Cannot check flags file {} {}", reply.status, reply.body));
        return logFlagsFile("CONFIG INIT FAILED - INIT APP WITH DEFAULT VALUES");
    }
    const auto file = Json::parse(reply.body);
    if (!file) return logFlagsFile("Flags file is wrong.");
    const Json& descriptors = (*file)["descriptors"];
    if (!descriptors.isObject()) return logFlagsFile("Descriptors table is null.");
    const Json& entry = descriptors[gAppBundleId];
    if (!entry.isObject()) return logFlagsFile("Cannot found App Bundle Id");

    const std::string store = gConfig->pPlatform == "android" ? "google" : gConfig->pPlatform;
    setSwitch(gConfig->pCrossPromotionEnabled, entry[store + "_crosspromotion_enabled"].boolean());
    setSwitch(gConfig->pAdsEnabled, entry[store + "_ads_enabled"].boolean());
}

void AdSetup::onRemoteConfigFetched(const std::optional<platform::RemoteValues>& values) {
    Tuning tuning;
    if (!values) {
        logLine("[REMOTE CONFIG] - Remote configuration failed. The app starts with default values.");
        return initAds(tuning);
    }
    // Remote values can switch ads off, never on.
    if (gConfig->pAdsEnabled) setSwitch(gConfig->pAdsEnabled, remoteValue<bool>(*values, "ads_enabled"));
    setSwitch(gConfig->pCrossPromotionEnabled, remoteValue<bool>(*values, "cp_enabled"));
    initAds({remoteValue<double>(*values, "ad_timer").value_or(tuning.timerSeconds),
             remoteValue<double>(*values, "cp_prob").value_or(tuning.crossPromotionPercent),
             remoteValue<double>(*values, "ad_reward").value_or(tuning.rewardCoins)});
}

// An absent answer sets the flag to false but also records an open switch, which lets initAds
// install the store gate: with ads_enabled false and cp_enabled missing, both flags end up false
// and the gate is still replaced.
void AdSetup::setSwitch(bool& flag, std::optional<bool> answer) {
    flag = answer.value_or(false);
    pHasOpenSwitch |= !answer;
}

void AdSetup::initAds(Tuning tuning) {
    logLine("INIT ADS SYSTEM");
    if (gConfig->isOEM() || !(gConfig->pAdsEnabled || gConfig->pCrossPromotionEnabled || pHasOpenSwitch))
        return logLine("ADS WILL NOT BE ENABLED {} {}", gConfig->pPlatform, gConfig->pAdsEnabled);

    // The reward is clamped before the cast because converting a double beyond the range of int is
    // undefined; 250.9 becomes 250 and -5 becomes 0.
    AdSettings settings{.adTimer = tuning.timerSeconds * 1s,
                        .adReward = static_cast<int>(std::clamp<double>(tuning.rewardCoins, 0, INT_MAX)),
                        .crosspromotionProb = tuning.crossPromotionPercent,
                        .supportedAds = {kInterstitial, kRewardedVideo},
                        .crosspromotion = gConfig->pCrossPromotionEnabled};
    if (gConfig->pAdsEnabled) {
        settings.kidoz = pAccounts.kidoz;
        settings.superawesome = {.testMode = false, .placementsIds = placementsIds(pAccounts)};
    }
    install(std::make_unique<adsmanager_complete>(std::move(settings)));
}

void AdSetup::install(std::unique_ptr<AdGate> gate) {
    // The previous gate is destroyed here, so callers must go through gAdsManager and not keep a
    // pointer to a gate.
    pGate = std::move(gate);
    gAdsManager = pGate.get();
}

}  // namespace frostfin
