/*
 * Moves through the fixture book, whose scenes are "items" and then "game", and loads and saves
 * books in the documents directory. The book manager is a global that the fixture has already
 * loaded, so the tests start with a book but no current scene. Return values and the current
 * scene's name change at once, while the scene itself appears only after awaitScene().
 */
#include "booktest.h"

namespace frostfin {
namespace {

using BookManagerTest = BookTest;

// For the two stepping calls true means that there is nowhere to go and false that the change has
// begun. gotoScene() differs: there false means that no such scene was found.
TEST_F(BookManagerTest, WalksTheScenesAndStopsAtBothEnds) {
    EXPECT_EQ(gBookManager->getTitle(), "Every kind of item");
    EXPECT_EQ(gBookManager->getCurrentSceneName(), std::nullopt);
    EXPECT_TRUE(gBookManager->gotoPreviousScene());
    open("items");
    EXPECT_TRUE(gBookManager->isCurrentSceneBrowsable());
    EXPECT_TRUE(gBookManager->gotoPreviousScene());
    EXPECT_FALSE(gBookManager->gotoScene("nowhere"));

    EXPECT_FALSE(gBookManager->gotoNextScene());
    EXPECT_FALSE(audio().isActive(soundmanager::pMusicChannel));
    awaitScene();
    EXPECT_EQ(scene().pId, "game");
    EXPECT_TRUE(gBookManager->gotoNextScene());
    EXPECT_FALSE(gBookManager->gotoPreviousScene());
    // The name has already changed although the scene has not been awaited.
    EXPECT_EQ(gBookManager->getCurrentSceneName(), "items");
}

TEST_F(BookManagerTest, LoadingSaysWhetherItWorkedAndForgetsTheCurrentScene) {
    open("game");
    EXPECT_TRUE(gBookManager->loadBook("fixture"));
    EXPECT_EQ(gBookManager->getCurrentSceneName(), std::nullopt);

    open("game");
    // A failed load keeps the old book's id, but its scene "game" can no longer be opened.
    EXPECT_FALSE(gBookManager->loadBook("missing"));
    EXPECT_EQ(gBookManager->pId, "fixture");
    EXPECT_EQ(gBookManager->getCurrentSceneName(), std::nullopt);
    EXPECT_FALSE(gBookManager->gotoScene("game"));
}

TEST_F(BookManagerTest, ADamagedBookFileIsReportedByName) {
    headless.files.write("books/truncated/scenes.xml", "<book id=\"truncated\"><scenes><scene id=\"a\"><sound");
    headless.files.write("books/empty/scenes.xml", "");
    for (const std::string book : {"truncated", "empty"}) {
        EXPECT_FALSE(gBookManager->loadFromFile("scenes.xml", "books/" + book + "/", Directory::documents));
        EXPECT_FALSE(gBookManager->gotoScene("a"));
        // Takes the fault, which would otherwise fail the test.
        faults.expect(Fault::Kind::corruptFile, fmt::format("books/{}/scenes.xml: ", book));
    }
}

TEST_F(BookManagerTest, SavesOnlyWithABackupOfTheOldFile) {
    const auto write = [&](const std::string& name) { headless.files.write(kFolder + name, "old"); };
    // Backup names carry the time to the second, so the test cannot know the exact one beforehand.
    const auto backupName = [](int secondsFromNow) {
        const std::time_t time = std::time(nullptr) + secondsFromNow;
        char name[64];
        return std::string(name,
                           std::strftime(name, sizeof name, "backup_%Y%m%d_%Hh%Mm%Ss.xml", std::localtime(&time)));
    };
    ASSERT_TRUE(gBookManager->saveBookToFile());
    ASSERT_TRUE(gBookManager->loadFromFile("scenes.xml", kFolder, Directory::documents));
    EXPECT_THAT(gBookManager->getScenesId(), testing::ElementsAre("items", "game"));

    // Folders stand where the backup would go.
    write("scenes.xml");
    // Writing a file inside makes the name a folder. Thirty seconds' worth of names are taken, so
    // the save meets one even if the clock moves on meanwhile.
    for (int second = 0; second < 30; ++second) write(backupName(second) + "/taken");
    EXPECT_FALSE(gBookManager->saveBookToFile());
    EXPECT_EQ(document(kFolder + "scenes.xml"), "old");

    const auto books = folder.roots().documents / kFolder;
    std::filesystem::remove_all(books);
    write("scenes.xml");
    EXPECT_TRUE(gBookManager->saveBookToFile());
    // The two entries are the new scenes.xml and the backup of the old one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(books), {}), 2);
}

}  // namespace
}  // namespace frostfin
