/*
 * Starts the app with chosen build flags and checks which ads manager it ends up with and what a
 * manager logs when asked for an ad. startEdition sets the flags and starts the app; a test then
 * supplies the remote answer or the flags file, or holds it back. fullManager tells by type
 * whether ads were switched on, and logOfShow checks that the game goes on whatever the manager
 * decides.
 */
#include "core/ads/adsmanager.h"
#include "core/apptest.h"
#include "core/config.h"
#include "support/loopbackserver.h"

namespace frostfin {
namespace {

using namespace testing;

struct AdsTest : BareAppTest {
    AdsTest() {
        headless.device.isSimulator = false;
        headless.services.available.remoteConfig = true;
        settings.build.ads = {.remoteFolder = "https://files.example/", .google = {"phone", "tablet", "video"}};
    }

    void startEdition(const char* platform, bool ads = false) {
        settings.build.flags = {.pPlatform = platform, .pAdsEnabled = ads};
        // Drops the lines of an earlier edition, so a test that starts several reads those of the
        // latest.
        log.clear();
        start();
    }

    // Null when the current manager is of another type or there is none. Being static, it can be
    // handed to pollUntil as a plain function.
    static adsmanager_complete* fullManager() { return dynamic_cast<adsmanager_complete*>(gAdsManager); }

    /// What the gate logs. Whatever that is, the step must have been taken once.
    std::vector<std::string> logOfShow(AdGate& gate, const char* type, const char* placement = "startgame") {
        int steps = 0;
        // The gate has to accept an empty step as well. The lines of this call are dropped, and
        // only the second call is counted and returned.
        gate.show(type, placement, {});
        log.clear();
        gate.show(type, placement, [&] { ++steps; });
        EXPECT_EQ(steps, 1);
        return log;
    }

    // Puts the switches into the app's entry as they are; an empty string gives an entry that
    // exists but sets nothing.
    static std::string flagsFile(const std::string& switches) {
        return R"({"descriptors": {"com.quillfox.frostfinthaw": {)" + switches + "}}}";
    }
};

TEST_F(AdsTest, ThePreInstalledEditionHasNoAdsAndAsksNobody) {
    startEdition("OEM", true);
    run(1s);
    EXPECT_FALSE(fullManager());
    EXPECT_THAT(logOfShow(*gAdsManager, kRewardedVideo), IsEmpty());
    EXPECT_THAT(headless.http.requestedUrls, IsEmpty());
    // Throws because no request is waiting for an answer, even though ads were enabled in the
    // flags.
    EXPECT_ANY_THROW(headless.services.answerRemoteConfig({}));
}

TEST_F(AdsTest, GamesOpenWhileTheRemoteAnswerIsOutstanding) {
    startEdition("android", true);
    EXPECT_THAT(logOfShow(*gAdsManager, kInterstitial), IsEmpty());
    // The answer arrives after the app has gone and must not bring a manager back.
    stop();
    headless.services.answerRemoteConfig({});
    EXPECT_EQ(gAdsManager, nullptr);
}

TEST_F(AdsTest, TheFlagsFileDecidesOnApple) {
    const struct {
        std::string body;
        int status;
        const char* logged;
        bool isFull;
    } cases[] = {
        {"gone", 404, "Cannot check flags file 404 gone", false},
        {"{", 200, "Flags file is wrong.", false},
        {"{}", 200, "Descriptors table is null.", false},
        {R"({"descriptors": {}})", 200, "Cannot found App Bundle Id", false},
        {flagsFile(R"("apple_ads_enabled": false, "apple_crosspromotion_enabled": false)"), 200, "WILL NOT BE", false},
        {flagsFile(""), 200, "INIT ADS SYSTEM", true}};
    for (const auto& [body, status, logged, isFull] : cases) {
        headless.http.serve("https://files.example/app_flags.json?a=timestamp", body, status);
        startEdition("apple");
        step(2);
        EXPECT_EQ(timesLogged(logged), 1) << body;
        // Stops the test on a mismatch, since the check after the loop dereferences the manager.
        ASSERT_EQ(fullManager() != nullptr, isFull) << body;
    }
    // Reads the manager left by the last case, whose entry sets no switches, so that case has to
    // stay last.
    EXPECT_FALSE(fullManager()->pSettings.kidoz || fullManager()->pSettings.crosspromotion);
}

TEST_F(AdsTest, ARealServerCanSwitchAdsOnForApple) {
    // The server runs the app's steps while it waits, or the request would never move on.
    LoopbackServer server([this] { step(); });
    settings.build.ads.remoteFolder = server.url;
    headless.http.useRealNetwork();
    headless.device.platformName = "iOS";
    startEdition("apple");
    // No length is given: in HTTP/1.0 the body then ends when the connection closes.
    server.respond("HTTP/1.0 200 OK\r\n\r\n" + flagsFile(R"("apple_ads_enabled": true)"));
    server.pollUntil(fullManager);
    EXPECT_THAT(fullManager()->pSettings.superawesome.value().placementsIds,
                ElementsAre(Pair(kInterstitial, "XXXXXXXXX")));
}

TEST_F(AdsTest, RemoteValuesTuneTheManagerButNeverSwitchAdsOn) {
    const platform::RemoteValues values{{"ads_enabled", true}, {"cp_enabled", false}, {"ad_timer", 5.0}};
    // The build says no while the remote values say yes, and the build wins.
    startEdition("android", false);
    headless.services.answerRemoteConfig(values);
    EXPECT_FALSE(gConfig->pAdsEnabled || fullManager());

    // With the height at 0 the width alone sets the size: 6.9 still counts as a phone and 7.0 is
    // already a tablet.
    headless.device.heightInches = 0;
    for (const auto& [inches, placement] : {std::pair{6.9, "phone"}, {7.0, "tablet"}}) {
        headless.device.widthInches = inches;
        startEdition("android", true);
        headless.services.answerRemoteConfig(values);
        ASSERT_TRUE(fullManager());
        EXPECT_EQ(fullManager()->pSettings.superawesome.value().placementsIds.at(kInterstitial), placement);
    }
    EXPECT_EQ(fullManager()->pFirstAdGap, 5s);
    // None of the remote values names the reward, so this amount holds without one.
    EXPECT_EQ(fullManager()->pReward, 250);
}

TEST_F(AdsTest, TheManagersSayWhyTheySkipAnAd) {
    startEdition("amazon", true);
    adsmanager older({.adTimer = 60s});
    // One second short of the 60 second gap. The refused calls below do not start the gap again,
    // as both managers are silent one second later.
    run(59s);
    EXPECT_THAT(logOfShow(*gAdsManager, kInterstitial), ElementsAre(HasSubstr("Time gap not completed")));
    EXPECT_THAT(logOfShow(older, kInterstitial, "mainmenu"), ElementsAre(HasSubstr("Time gap cross prom not")));
    run(1s);
    EXPECT_THAT(logOfShow(*gAdsManager, kInterstitial), IsEmpty());
    EXPECT_THAT(logOfShow(older, kInterstitial, "mainmenu"), IsEmpty());
    EXPECT_THAT(logOfShow(*gAdsManager, kRewardedVideo), ElementsAre(HasSubstr("Ads Manager is not Enabled")));
}

}  // namespace
}  // namespace frostfin
