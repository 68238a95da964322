/*
 * Checks how the desktop build reads its surroundings, hands addresses to the system's opener and
 * paces its frames. The environment tests set variables through scoped objects, which have to stay
 * alive while the function under test reads them. The opener test puts a script of its own on the
 * path and reads back what that script was given. The pacer tests never sleep: they pass in
 * made-up moments, so their counts are exact.
 */
#include <gmock/gmock.h>

#include <thread>

#include "platform/desktop/desktopservices.h"
#include "platform/desktop/environment.h"
#include "platform/desktop/framepacer.h"
#include "support/scopedvariable.h"
#include "support/temporaryfolder.h"

namespace frostfin::platform {
namespace {

using namespace std::chrono_literals;

TEST(Environment, TheLocaleIsABareLanguageAndACountry) {
    // Pinned because these variables outrank LANG, so the settings of the machine running the test
    // would otherwise decide the result.
    const ScopedVariable list("LANGUAGE", ""), all("LC_ALL", ""), messages("LC_MESSAGES", "");
    const std::pair<const char*, Locale> cases[] = {{"pt_BR.UTF-8", {"pt", "BR"}},
                                                    {"ca_ES@valencia", {"ca", "ES"}},
                                                    {"de", {"de", ""}},
                                                    {"C.UTF-8", {"en", ""}},
                                                    {"", {"en", ""}}};
    for (const auto& [name, locale] : cases) {
        const ScopedVariable lang("LANG", name);
        EXPECT_EQ(userLocale(), locale) << name;
    }
    const ScopedVariable lang("LANG", "de_DE"), preferred("LANGUAGE", "fr:en");
    EXPECT_EQ(userLocale().language, "fr");
}

TEST(Environment, DirectoriesFollowXdgUnlessItsPathIsRelative) {
    // The cache path is relative, so it is ignored and the default below HOME is used instead.
    const ScopedVariable home("HOME", "/home/kim"), data("XDG_DATA_HOME", "/data"), cache("XDG_CACHE_HOME", "here");
    EXPECT_EQ(standardRoots("app").documents, "/data/app");
    EXPECT_EQ(standardRoots("app").caches, "/home/kim/.cache/app/caches");
}

TEST(DesktopServices, OpensOnlyWebAndMailAddressesAndNeverThroughAShell) {
    const TemporaryFolder folder;
    // With nothing else on the path, an opener installed on the machine cannot be found, and the
    // script below has to manage with what the shell has built in.
    const ScopedVariable path("PATH", folder.path());
    DesktopServices services;
    const std::string url = "https://example.org/a b;$(id)'\"";
    EXPECT_FALSE(services.openUrl(url)) << "there is no opener yet";

    // Appends the number of arguments and the first one. Because it appends, a refused address
    // that got through would also spoil the final comparison.
    folder.write("xdg-open", "#!/bin/sh\nprintf '%s:%s' $# \"$1\" >> \"$0.asked\"\n");
    std::filesystem::permissions(folder.path() / "xdg-open", std::filesystem::perms::owner_all);
    for (const char* refused : {"file:///etc/passwd", "/bin/sh", "--help", ""}) EXPECT_FALSE(services.openUrl(refused));
    EXPECT_TRUE(services.openUrl(url));

    const auto asked = [files = Files({folder.path()})] { return files.read("xdg-open.asked").value_or(""); };
    // The opener runs on its own after the call returns, so its file is awaited for up to 1000
    // times 5 ms.
    for (int turn = 0; turn < 1000 && asked().empty(); ++turn) std::this_thread::sleep_for(5ms);
    EXPECT_EQ(asked(), "1:" + url);
}

TEST(FramePacer, MakesGoodShortDelaysAndWritesOffLongOnes) {
    const FramePacer::Clock::time_point start;
    FramePacer pacer(start);
    int steps = 0;
    // The gaps run 70, 7 and 7 ms, giving calls at 0, 70, 77, 84, 154 and so on. The first step is
    // due at 0 and the 300th shortly before 9990 ms.
    for (auto time = 0ms; time < 9990ms; time += time % 3 == 0ms ? 70ms : 7ms)
        steps += pacer.takeDueSteps(start + time);
    EXPECT_EQ(steps + pacer.takeDueSteps(start + 9990ms), 300);

    // Some 50 seconds have passed, about 1500 steps, but the debt is capped and the remainder
    // dropped, so the next wake lies ahead.
    EXPECT_EQ(pacer.takeDueSteps(start + 1min), FramePacer::kMostStepsAtOnce);
    EXPECT_GT(pacer.nextWake(false), start + 1min);
}

TEST(FramePacer, AtRestWakesForEveryOtherStepAndKeepsToTheClock) {
    const FramePacer::Clock::time_point start;
    FramePacer pacer(start);
    EXPECT_EQ(pacer.nextWake(false), start);
    int wakes = 0;
    for (; pacer.nextWake(true) < start + 10s; ++wakes)
        ASSERT_EQ(pacer.takeDueSteps(pacer.nextWake(true)), FramePacer::kStepsAtRest);
    // 150 wakes for 300 steps make two steps a wake, with no drift from the clock.
    EXPECT_EQ(wakes, 150);
    EXPECT_EQ(pacer.nextWake(false), start + 300 * FramePacer::kPeriod);

    EXPECT_FALSE(FramePacer::isRest(kPollsPerSecond - 1));
    EXPECT_TRUE(FramePacer::isRest(kPollsPerSecond));
}

}  // namespace
}  // namespace frostfin::platform
