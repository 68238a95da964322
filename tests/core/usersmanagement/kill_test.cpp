#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>

#include <atomic>
#include <thread>

#include "core/config.h"
#include "core/gametest.h"
#include "core/globals.h"
#include "core/libs/wallet/wallet.h"
#include "core/usersmanagement/progressmanager.h"
#include "core/usersmanagement/usersmanager.h"
#include "engine/base/random.h"

namespace frostfin {
namespace {

constexpr int kKills = 200;

/// What the app had stored for certain when it was killed. It lies in memory that both processes see.
struct Stored {
    std::atomic<int> coins, level;
    std::atomic<bool> isPlaying;
};

int draftsIn(const std::filesystem::path& folder) {
    files().settle();
    return std::ranges::count_if(std::filesystem::directory_iterator(folder), [](const auto& entry) {
        return entry.path().filename().string().find(".draft") != std::string::npos;
    });
}

int storedLevel() {
    return gProgressManager->getGameLevel("airhockey", "northam");
}

[[noreturn]] void playAndSaveForEver(Child& child, Stored& stored) {
    try {
        for (;; stored.isPlaying = true) {
            child.step();
            gWallet->addCoins(1, {640, 400});
            stored.coins = gUsersManager->getCurrentUserCoins();
            gProgressManager->completeGame(gUsersManager->getCurrentUserId(), "northam", "airhockey",
                                           storedLevel() + 1);
            stored.level = storedLevel();
            gConfig->setMusicOn(!gConfig->getMusicOn());
        }
    } catch (...) {
        _exit(EXIT_FAILURE);
    }
}

TEST(Saves, SurviveTheAppBeingKilledAtAnyMoment) {
    const LogSink sink = setLogSink({});
    const TemporaryFolder documents;
    void* memory = mmap(nullptr, sizeof(Stored), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    Stored& stored = *new (memory) Stored{Player().coins, 0, false};
    Random random(1);

    // Each launch but the first follows a kill; the last launch only looks.
    for (int kills = 0; !HasFailure(); ++kills) {
        Child child({.documents = documents.path(), .resources = BUILT_RESOURCES});
        // A kill loses at most one save: the one that was under way, or the last if the disk had not taken it yet.
        EXPECT_THAT(gUsersManager->getCurrentUserCoins() - stored.coins, testing::AnyOf(-1, 0, 1));
        EXPECT_THAT(storedLevel() - stored.level, testing::AnyOf(-1, 0, 1));
        EXPECT_EQ(gConfig->pIsFirst, kills == 0);
        EXPECT_EQ(draftsIn(documents.path()), 0);  // those of the copy that was killed are gone
        if (kills == kKills) break;
        stored.coins = gUsersManager->getCurrentUserCoins();
        stored.level = storedLevel();
        stored.isPlaying = false;

        files().settle();  // so that the copy has no write under way that it cannot finish
        const pid_t app = fork();
        ASSERT_GE(app, 0);
        if (app == 0) playAndSaveForEver(child, stored);
        while (!stored.isPlaying) {
            ASSERT_EQ(waitpid(app, nullptr, WNOHANG), 0) << "the app ended by itself";
            std::this_thread::sleep_for(1ms);
        }
        std::this_thread::sleep_for(Millis(random.real(0, 30)));
        kill(app, SIGKILL);
        int status = 0;
        waitpid(app, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status));
    }
    EXPECT_GE(stored.level, kKills);  // each run saved at least once before its kill
    munmap(memory, sizeof(Stored));
    setLogSink(sink);
}

}  // namespace
}  // namespace frostfin
