/*
 * Plays through the global managers of an app that runs on a temporary documents folder, then
 * starts it again to see what the disk gave back. A second start() therefore stands for a relaunch
 * over the same saves: what the managers held before it is memory, what they hold after it was
 * read from files. The later tests put damaged files, a full disk or a folder in the way of the
 * saves, and name the faults that follow through `faults`.
 */
#include "core/apptest.h"
#include "core/booksystem/bookmanager.h"
#include "core/config.h"
#include "core/usersmanagement/progressmanager.h"
#include "core/usersmanagement/usersmanager.h"
#include "support/fulldisk.h"

namespace frostfin {
namespace {

using namespace testing;

constexpr int kPlayer = usersmanager::kDefaultPlayer;

// The constructor has already started the app, so a test body finds the managers ready and its own
// start() is a relaunch.
struct StoresTest : BareAppTest {
    StoresTest() { start(); }

    /// Starts on the damaged file, plays a little, and finds the file unchanged under another name.
    void expectSetAside(const std::string& file, const std::string& damaged) {
        SCOPED_TRACE(damaged);
        // Both saves go, not just the one to be damaged: coins or games left by the case before
        // would hide whether the app really fell back to 5000 coins and no games.
        for (const char* save : {"users.json", "usersdata.json"}) headless.files.remove(save);
        folder.write("documents/" + file, damaged);
        start();
        EXPECT_EQ(gUsersManager->getCurrentUserCoins(), 5000);
        EXPECT_THAT(gProgressManager->getCurrentUserCompletedGames(), IsEmpty());
        // Playing saves both stores again, which shows that a new save leaves the copy set aside
        // untouched.
        play();
        EXPECT_EQ(document(file + ".damaged"), damaged);
        // Otherwise the next case could find this copy instead of its own.
        headless.files.remove(file + ".damaged");
    }

    // Changes both stores at once: the coins go to users.json, the finished game to
    // usersdata.json. From a fresh start one call leaves 5050 coins.
    static void play(const char* game = "clock") {
        gUsersManager->addCoinsToCurrentUser(50);
        gProgressManager->completeGame(kPlayer, "asia", game);
    }
};

TEST_F(StoresTest, PlayersOutliveTheAppButTheChoiceOfPlayerDoesNot) {
    // Coins stop at zero: 5000 less 7000 is stored as 0, not as -2000.
    gUsersManager->removeCoinsToCurrentUser(7000);
    gUsersManager->setCurrentUser(gUsersManager->createNewUser(6, "avatar1.jpg")->id);
    gUsersManager->addCoinsToCurrentUser(25);
    for (const char* card : {"koala", "foca", "koala"}) gUsersManager->addCardToCurrentUser(card);
    start();
    // The 0 shows that the default player is the current one again, as player 1 has 5025.
    EXPECT_EQ(gUsersManager->getCurrentUserCoins(), 0);
    // FieldsAre goes by the order in which the members are declared, so a member added or moved in
    // the player must be followed here. The second koala was dropped, and the coins are 5000 and
    // 25.
    EXPECT_THAT(gUsersManager->pData.at(1),
                FieldsAre(1, "user6", 6, Optional(StrEq("avatar1.jpg")), 5025, ElementsAre("koala", "foca")));
}

TEST_F(StoresTest, SixPlayersFitAndADeletedOneLeavesAGap) {
    // The default player does not count towards the six.
    for (int avatar = 1; avatar <= 6; ++avatar) gUsersManager->createNewUser(avatar);
    EXPECT_FALSE(gUsersManager->createNewUser());

    // The player to be deleted is the current one, so that the coin added afterwards shows who
    // takes over: the default player, with 5000 + 1.
    gUsersManager->setCurrentUser(2);
    gProgressManager->completeGame(2, "asia", "clock");
    gUsersManager->deleteUser(2);
    EXPECT_FALSE(gUsersManager->isAvatarUsed(2));
    EXPECT_TRUE(gUsersManager->isAvatarUsed(3));
    // Progress goes with its player; otherwise the next one to be given id 2 would inherit it.
    EXPECT_FALSE(gProgressManager->isGameUnlocked(2, "asia", "clock"));
    gUsersManager->addCoinsToCurrentUser(1);
    EXPECT_EQ(gUsersManager->pData.at(kPlayer).coins, 5001);
    // The gap is filled before a higher id is used.
    EXPECT_EQ(gUsersManager->createNewUser()->id, 2);
}

TEST_F(StoresTest, ALevelNeverGoesDownButTheFlagIsReplaced) {
    // Mind the order: getGameLevel takes the game and then the book, completeGame the book and
    // then the game.
    EXPECT_EQ(gProgressManager->getGameLevel("clock", "asia"), 0);
    gProgressManager->completeGame(kPlayer, "asia", "clock", 3);
    gProgressManager->completeGame(kPlayer, "asia", "clock", 2);
    // Unlocking a game that is already completed takes nothing back: clock stays completed at
    // level 3.
    gProgressManager->unlockGame(kPlayer, "asia", "clock");
    gProgressManager->completeGame(kPlayer, "asia", "memory");
    gProgressManager->completeGame(kPlayer, "asia", "memory", 2, false);
    gProgressManager->unlockGame(kPlayer, "asia", "pianola");
    // Without a book nothing is added to the completed games, as the single entry below shows.
    gProgressManager->completeGame(kPlayer, std::nullopt, "clock");
    gProgressManager->setDefaultLevel(7);
    start();
    EXPECT_THAT(gProgressManager->getCurrentUserCompletedGames(), ElementsAre(FieldsAre(true, 3)));
    EXPECT_THAT(gProgressManager->progressOf(kPlayer, "asia", "memory"), Optional(FieldsAre(false, 2)));
    EXPECT_TRUE(gProgressManager->isGameUnlocked(kPlayer, "asia", "pianola"));
    // Pianola was unlocked but never given a level, so it answers with the default level, which
    // has outlived the restart too.
    EXPECT_EQ(gProgressManager->getGameLevel("pianola", "asia"), 7);
    EXPECT_EQ(gProgressManager->getGameLevel("clock", "asia"), 3);
}

TEST_F(StoresTest, AFinishedGameOpensTheOverlayAndIsRecordedUnderTheLoadedBook) {
    struct : GameItem {
        void startGame(std::optional<int>) override {}
    } game;
    game.pName = "bathtime";
    useBlankScenes({"game", "scenes.gamecompleted"});
    enter("game");
    // The game does not know its book; the record takes it from the book manager, so the id is set
    // by hand here, with no book loaded.
    gBookManager->pId = "asia";
    gProgressManager->gameCompleted(game);
    EXPECT_EQ(scenes().overlay()->params<EndOfGameParams>()->item.get(), &game);
    EXPECT_THAT(gProgressManager->progressOf(kPlayer, "asia", "bathtime"), Optional(FieldsAre(true, 1)));
}

TEST_F(StoresTest, AContinentIsClearedByAllOfItsReadableIcons) {
    // The icon without an id is passed over, so asia needs clock and b. Europe has no icons and
    // counts as complete from the start; africa cannot be parsed and never does.
    writeResource("resource/worldmap/asiaicons/icons.xml", R"(<layer><icon id="clock"/><icon/><icon id="b"/></layer>)");
    writeResource("resource/worldmap/europeicons/icons.xml", "<layer></layer>");
    writeResource("resource/worldmap/africaicons/icons.xml", "<layer>");
    start();
    play("clock");
    EXPECT_THAT(gProgressManager->getCompletedContinents(), ElementsAre("europe"));
    faults.expect(Fault::Kind::corruptFile, "africaicons/icons.xml: XmlParser: unclosed layer");
    play("b");
    EXPECT_THAT(gProgressManager->getCompletedContinents(), UnorderedElementsAre("europe", "asia"));
    // Completion belongs to the current player, and player 1 has finished nothing.
    gUsersManager->setCurrentUser(1);
    EXPECT_FALSE(gProgressManager->isContinentCompleted("asia"));
}

TEST_F(StoresTest, ADamagedSaveIsKeptAside) {
    play();
    const std::string users = *document("users.json"), progress = *document("usersdata.json");
    // The part must occur in the text: otherwise find gives npos and replace throws, so a change
    // in the saved format shows up here instead of leaving the file undamaged.
    const auto with = [](std::string text, const std::string& part, const std::string& replacement) {
        return text.replace(text.find(part), part.size(), replacement);
    };
    for (const auto& [file, good] : {std::pair{"users.json", users}, {"usersdata.json", progress}})
        for (const std::string& damaged :
             {std::string(), good.substr(0, good.size() / 2), std::string("\0\xff{", 3), std::string("[]"),
              with(good, "\"10\"", "\"ten\""), with(good, "{", "{\"1\":7,")})
            expectSetAside(file, damaged);
    // These are well-formed JSON with a value of the wrong type deep inside, which must condemn
    // the whole file as well.
    expectSetAside("users.json", with(users, "5050", "\"many\""));
    expectSetAside("users.json", with(users, "[]", "[3]"));
    expectSetAside("usersdata.json", with(progress, "true", "\"yes\""));
}

TEST_F(StoresTest, OnAFullDiskPlayGoesOnAndTheLastSavesStayWhole) {
    gUsersManager->createNewUser();
    play("clock");
    {
        // The disk is full only within this block, so the restart below can write again.
        const FullDisk full;
        play("memory");
        gConfig->setMusicOn(false);
        gUsersManager->deleteUser(1);
    }
    for (const char* file : {"users.json", "usersdata.json", "options.cfg"})
        faults.expect(Fault::Kind::unsavedFile, file + std::string(" could not be saved"));
    // Memory has both rounds, 5000 + 50 + 50, while the disk kept the first alone: 5050 coins and
    // one game after the restart.
    EXPECT_EQ(gUsersManager->getCurrentUserCoins(), 5100);
    EXPECT_THAT(gProgressManager->getCurrentUserCompletedGames(), SizeIs(2));
    start();
    EXPECT_EQ(gUsersManager->getCurrentUserCoins(), 5050);
    EXPECT_THAT(gProgressManager->getCurrentUserCompletedGames(), SizeIs(1));
    // Music is back on because turning it off was never saved; pIsFirst being false shows that the
    // older options were still read.
    EXPECT_TRUE(gConfig->getMusicOn() && !gConfig->pIsFirst);
}

TEST_F(StoresTest, ASaveThatTheDiskRefusesAfterwardsIsLogged) {
    // The file must go first, since no folder can be made under a name that a file holds. The
    // folder is not empty, so a save cannot take its place.
    headless.files.remove("users.json");
    std::filesystem::create_directories(folder.path() / "documents/users.json/in the way");
    play();
    headless.files.settle();
    step();
    EXPECT_EQ(timesLogged("users.json could not be saved"), 1);
    faults.expect(Fault::Kind::unsavedFile, "users.json");
}

TEST_F(StoresTest, ALostSaveIsToldOnStandardErrorInARelease) {
    std::vector<std::string> printed;
    setLogSink([&](const std::string& line) { printed.push_back(line); });  // in place of standard error
    settings.keepLog = false;
    start();
    // Drops what the start itself printed, so that the list below holds only what play causes.
    printed.clear();
    std::filesystem::create_directories(folder.path() / "documents/usersdata.json/in the way");
    // With keepLog off this line must not be printed; ElementsAre allows the lost save and nothing
    // else.
    logLine("an ordinary line");
    play();
    headless.files.settle();
    step();
    EXPECT_THAT(printed, ElementsAre(HasSubstr("usersdata.json could not be saved")));
    faults.expect(Fault::Kind::unsavedFile, "usersdata.json");
    // The sink refers to the local `printed`, so the app stops and the fixture's sink returns
    // before that list goes out of scope.
    stop();
    setLogSink([this](const std::string& line) { log.push_back(line); });
}

TEST_F(StoresTest, TheAppRunsWithoutAWritableDocumentsDirectory) {
    headless.files.settle();  // the first start's saves may still be on their way to the folder
    std::filesystem::remove_all(folder.path() / "documents");
    // A plain file under the folder's name keeps the app from simply making the folder again.
    folder.write("documents", "not a folder");
    start();
    play();
    EXPECT_EQ(gUsersManager->getCurrentUserCoins(), 5050);
    EXPECT_GT(timesLogged("users.json could not be saved"), 0);
    faults.take();
}

}  // namespace
}  // namespace frostfin
