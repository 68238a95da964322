/*
 * Starts the app in one pass: App makes Services, whose constructor makes the engine, then sets up
 * the window, starts the services, grants earned cards and asks for the first scene. Services owns
 * the objects that the global service pointers refer to, so those pointers are good only while it
 * lives. The start order matters, since later steps read globals that earlier ones set.
 */
#include "core/app.h"

#include <ctime>

#include "core/ads/adsetup.h"
#include "core/analytics.h"
#include "core/booksystem/bookmanager.h"
#include "core/booksystem/libs/localize.h"
#include "core/booksystem/soundmanager.h"
#include "core/config.h"
#include "core/libs/backbutton.h"
#include "core/libs/canvas.h"
#include "core/libs/controlbar.h"
#include "core/libs/devicenavigationbuttonsmanager.h"
#include "core/libs/scenechange.h"
#include "core/libs/wallet/wallet.h"
#include "core/usersmanagement/continents.h"
#include "core/usersmanagement/progressmanager.h"
#include "core/usersmanagement/usersmanager.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"

namespace frostfin {
namespace {

constexpr int kAccelerometerRate = 30;
constexpr int kIOSAppId = 1029384756;

Engine::Settings engineSettings(const platform::Window& window, const App::Settings& settings) {
    return {.content = contentSizeFor(window.size()), .seed = settings.seed.value_or(std::time(nullptr))};
}

void setUpEngine(platform::Window& window) {
    window.setIdleTimer(false);
    window.setAccelerometerRate(kAccelerometerRate);
    gWideScreenCorrection = std::max(0.0, (screen().content.width - kCanvas.width) / 2);
    // Two numbers are drawn and dropped, so a seeded run continues from the third.
    rng().real();
    rng().real();
}

void preloadMusic() {
    for (const auto& [id, file] : {std::pair{"maintheme", "menu"},
                                   {"splashtheme", "splash"},
                                   {"endgame", "splash"},
                                   {"arcadetheme", "arcadetheme"}})
        gSoundManager->preload(id, fmt::format("resource/common/sound/music/{}.mp3", file), Directory::resource);
}

/// Beside a picture narrower than the window, the strips stay black, even under the coins that fly to the coin bar.
void cropToCanvas() {
    if (gWideScreenCorrection == 0) return;
    engine().renderer().cropTo(Rect::at({gWideScreenCorrection, 0}, {kCanvas.width, screen().content.height}));
}

void setStoreLinks(const BuildSettings& build) {
    if (gConfig->isOEM()) return;
    gAppLink = build.appLink;
    gDeveloperLink = build.developerLink;
    if (gConfig->pPlatform == "apple") gIOSAppId = kIOSAppId;
}

// Needs the stores to be loaded. An uncompleted continent does not end the loop, as later ones may
// still earn their cards; the final card needs every entry of kContinentCards completed.
void grantContinentCards() {
    bool allCleared = true;
    for (const auto& [continent, card] : kContinentCards) {
        if (gProgressManager->isContinentCompleted(continent))
            gUsersManager->addCardToCurrentUser(card);
        else
            allCleared = false;
    }
    if (allCleared) gUsersManager->addCardToCurrentUser(kFinalCard);
}

void enterFirstScene(const BuildSettings& build) {
    // An empty id must not match, or a build without developer ids would skip the splash on a
    // device whose identifier is empty too.
    const auto isThisDevice = [](const std::string& id) { return !id.empty() && id == device().identifier; };
    // The first id opens the menu directly, the second opens no scene here, and other devices get
    // the splash.
    if (isThisDevice(build.developerIds[0]))
        gotoSceneWithHistory("scenes.mainmenu");
    else if (!isThisDevice(build.developerIds[1]))
        gotoSceneWithHistory("scenes.qfxsplash", withFade());
}

}  // namespace

// A 1920 by 1080 screen has a ratio of 1.78, so the height is 750 and the width 750 * 1920 / 1080
// = 1333.3, rounded up to 1334. A 1024 by 768 screen has a ratio of 1.33 and gives 1280 by 960.
// Portrait sizes give the same results, as only the long and the short side count.
Size contentSizeFor(platform::PixelSize screen) {
    constexpr double kNarrowWidth = 1280, kWideHeight = 750, kWideRatio = 1.7;
    // The lower bound of 1 on both sides avoids dividing by zero for an empty window.
    const double longSide = std::max({screen.width, screen.height, 1});
    const double shortSide = std::max(std::min(screen.width, screen.height), 1);
    const double ratio = longSide / shortSide;
    // Multiplying first keeps a whole result whole, so that rounding up adds nothing to it.
    return {ratio < kWideRatio ? kNarrowWidth : std::ceil(kWideHeight * longSide / shortSide),
            ratio > kWideRatio ? kWideHeight : std::ceil(kNarrowWidth * shortSide / longSide)};
}

struct App::Services : Owner {
    Services(platform::Platform platform, const Settings& settings)
        : engine(std::make_unique<Engine>(platform, engineSettings(platform.window, settings))) {}

    // The engine goes first: the scenes that end with it may still call any service.
    ~Services() override {
        engine.reset();
        resetGlobals();
        // Present only if keepOnlyUnsavedFilesInLog replaced the sink; putting it back lets the
        // next App start with the original one.
        if (oldPrint) setLogSink(*std::move(oldPrint));
    }

    // gConfig must be set before the analytics check, the ads and the store links, which all read
    // it, and gSoundManager before preloadMusic uses it.
    void startServices(const Settings& settings) {
        files().removeStaleDrafts();
        navigation.emplace();
        gConfig = &configuration.emplace(settings.build.flags);
        gConfig->init();
        if (gConfig->pAnalyticsEnabled) startAnalytics();
        ads.emplace(settings.build.ads);
        startLocalisation();
        gSoundManager = &sounds;
        sounds.init();
        preloadMusic();
        if (!gConfig->pDebugMode && !settings.keepLog) keepOnlyUnsavedFilesInLog();
        gSoundHandlers = {loadCommonSound("tap"), loadCommonSound("gamesnap"), loadCommonSound("crowd")};
        gMarketingURL = settings.build.marketingURL;
        loadStores();
        buildTopLevel();
        setStoreLinks(settings.build);
        gBookManager = &books;
    }

    /// A release build logs nothing, but a save that was lost is told on standard error, where a user can find it.
    void keepOnlyUnsavedFilesInLog() {
        // setLogSink hands back the sink it replaces, which the listener below uses to write past
        // the silenced log.
        oldPrint = setLogSink({});
        listen(engine->faults, [this](const Fault& fault) {
            if (fault.kind == Fault::Kind::unsavedFile && *oldPrint) (*oldPrint)(fault.message);
        });
    }

    void startLocalisation() {
        _ = &localisation.emplace();
        _->init();
        _->fontSubstitution({{"ru", "Shag-Lounge-Custom", "Monaco"}, {"ru", "Lobster1.4", "Lobster-Regular"}});
    }

    void loadStores() {
        gUsersManager = &users;
        users.load();
        gProgressManager = &progress;
        progress.load();
    }

    void buildTopLevel() {
        cropToCanvas();
        gBackButton = &back.emplace(barPlace(BarButton::back));
        gWallet = &coinBar.emplace();
    }

    // The engine has already ended the callback that failed and goes on with the next event.
    void handleUnhandledErrors() {
        listen(engine->faults, [](const Fault& fault) {
            if (fault.kind == Fault::Kind::unhandledError) logLine("Handling the unhandled error {}", fault.message);
        });
    }

    // Declared first, so that the engine exists before the plain members below are constructed;
    // the optional ones wait for startServices.
    std::unique_ptr<Engine> engine;
    std::optional<LogSink> oldPrint;
    std::optional<devicenavigationbuttonsmanager> navigation;
    std::optional<config> configuration;
    std::optional<AdSetup> ads;
    std::optional<localize> localisation;
    soundmanager sounds;
    usersmanager users;
    progressmanager progress;
    std::optional<backbutton> back;
    std::optional<wallet> coinBar;
    bookmanager books;
};

App::App(platform::Platform platform, Settings settings) : pServices(std::make_unique<Services>(platform, settings)) {
    // Must precede setUpEngine and startServices, or faults raised there would go unheard.
    if (settings.onFault) pServices->listen(engine().faults, settings.onFault);
    setUpEngine(platform.window);
    pServices->startServices(settings);
    grantContinentCards();
    enterFirstScene(settings.build);
    pServices->handleUnhandledErrors();
}

// Defined here, where Services is complete, because unique_ptr needs the full type to delete it.
App::~App() = default;

Engine& App::engine() {
    return *pServices->engine;
}

}  // namespace frostfin
