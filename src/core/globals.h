// The app's global services and values. App sets them at start-up and clears them when it ends.
// Only the names are here: include the header of a service to call it.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/audio/audio.h"

namespace frostfin {

class AdGate;
class backbutton;
class bookmanager;
class config;
class localize;
class progressmanager;
class soundmanager;
class usersmanager;
class wallet;

inline config* gConfig = nullptr;
inline AdGate* gAdsManager = nullptr;
inline localize* _ = nullptr;
inline soundmanager* gSoundManager = nullptr;
inline usersmanager* gUsersManager = nullptr;
inline progressmanager* gProgressManager = nullptr;
inline backbutton* gBackButton = nullptr;
inline wallet* gWallet = nullptr;
inline bookmanager* gBookManager = nullptr;

inline constexpr char gAppName[] = "Frostfin Explorers";
inline constexpr char gAppBundleId[] = "com.quillfox.frostfinthaw";
inline constexpr std::array gGameProgressAudios{"G_08.mp3", "G_09.mp3", "G_11.mp3"};
inline constexpr std::array gGameWrongAudios{"G_10.mp3", "G_14.mp3", "G_17.mp3"};

/// The width of each black side bar; 0 on a screen no wider than the canvas.
inline double gWideScreenCorrection = 0;

struct SoundHandlers {
    Sound tap, snap, crowd, endgame;
};
inline SoundHandlers gSoundHandlers;

inline std::string gMarketingURL;
/// Absent in the editions that have no store.
inline std::optional<std::string> gAppLink, gDeveloperLink;
inline std::optional<int> gIOSAppId;

/// The screens whose introduction has been spoken since launch.
inline std::set<std::string> gSoundInstructions;
/// The cleared continents as the world map last showed them; absent until it has been shown.
inline std::optional<std::vector<std::string>> gCompletedContinents;
/// The continent on which the world map reopens.
inline std::optional<std::string> gLastZoomMapIcon;

std::shared_ptr<void>& appStateSlot(std::type_index type);

/// The running app's one T, made on first use and destroyed with the app. Use it wherever a static would do:
/// a loaded catalogue, or what a screen remembers between visits.
template <class T>
T& appState() {
    std::shared_ptr<void>& slot = appStateSlot(typeid(T));
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
}

/// For App: destroys every appState and puts the values above back as they were before start-up.
void resetGlobals();

}  // namespace frostfin
