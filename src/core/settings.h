// What differs from one build of the app to another: its edition, its features and its accounts with outside services.
// The defaults are the pre-installed edition, which uses none of those services.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace frostfin {

struct BuildFlags {
    std::string pPlatform = "OEM";  // or "apple", "android", "amazon", "amazonunderground"
    bool pDebugMode = false;
    std::vector<std::string> pAvailableLanguages{"en", "es", "pt", "it", "de", "ru"};
    bool pAnalyticsEnabled = false;
    bool pAdsEnabled = false;
    bool pCrossPromotionEnabled = false;
    bool pCameraEnabled = false;
    // Where the store editions fetch the lists of the maker's other apps and the channel's videos, each ending in
    // "/". Empty: nothing is asked for.
    std::string pFileHost;
    std::string pVideoHost;

    bool isOEM() const { return pPlatform == "OEM"; }
};

struct AdAccounts {
    struct Kidoz {
        std::string publisherID, securityToken;
    };
    struct Placements {
        std::string phoneInterstitial, tabletInterstitial, rewarded;
    };

    std::string remoteFolder;  // the address under which app_flags.json lies, ending in "/"
    Kidoz kidoz;
    Placements google, amazon;
};

struct BuildSettings {
    BuildFlags flags;
    /// A device with the first starts on the world map, one with the second in no scene. An empty one matches none.
    std::array<std::string, 2> developerIds;
    std::string appLink, developerLink;  // in this edition's store
    std::string marketingURL;
    AdAccounts ads;
};

}  // namespace frostfin
