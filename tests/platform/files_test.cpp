/*
 * Exercises reading, writing, renaming and removing files on a real temporary folder, chiefly
 * where something goes wrong. A write goes to a draft that is then renamed over the target, so a
 * failure leaves the old content in place. It can report success before the disk has finished,
 * which is why some tests settle first and then ask for the failures. Files that are damaged, or
 * drafts left by processes that have ended, have rules of their own.
 */
#include "platform/files.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/fulldisk.h"
#include "support/temporaryfolder.h"

namespace frostfin::platform {
namespace {

using namespace std::string_literals;
using enum Directory;

struct FilesTest : testing::Test {
    TemporaryFolder folder;
    Files files{folder.roots()};
};

TEST_F(FilesTest, KeepsBytesInTheDirectoryNamedAndMakesItsFolders) {
    ASSERT_TRUE(files.write("a/b.bin", "x\0y"s));
    // The folder "a/c" does not exist, so the name has to be resolved as text; the system itself
    // would fail on it.
    EXPECT_EQ(files.read("a/c/../b.bin", documents), "x\0y"s);
    EXPECT_FALSE(files.exists("a/b.bin", caches));
    EXPECT_EQ(files.read("a", documents), std::nullopt);

    EXPECT_TRUE(files.rename("a/b.bin", "d/e.bin"));
    EXPECT_FALSE(files.remove("a/b.bin"));
    EXPECT_TRUE(files.remove("d/e.bin"));
}

TEST_F(FilesTest, NoNameLeavesItsDirectoryAndResourcesAreReadOnly) {
    folder.write("secret", "x");
    files.write("mine", "x");
    // The last name has a zero byte inside: a C call would cut it short to "mine", a file that
    // does exist.
    for (const auto& name : {"../secret"s, "a/../../secret"s, (folder.path() / "secret").string(), "mine\0.png"s}) {
        EXPECT_FALSE(files.read(name, documents)) << name;
        EXPECT_FALSE(files.write(name, "y") || files.rename("mine", name) || files.remove(name)) << name;
    }
    EXPECT_FALSE(files.write("", "y") || files.write(".", "y") || files.write("new", "y", resource));
}

TEST_F(FilesTest, AWriteThatRunsOutOfRoomLeavesTheOldFileAndNoLitter) {
    files.write("save", "old");
    // Held in an optional so that the shortage can be ended before the results are looked at.
    std::optional<FullDisk> full(std::in_place);
    const bool written = files.write("save", std::string(100, 'n'));
    full.reset();

    EXPECT_FALSE(written);
    EXPECT_EQ(files.read("save", documents), "old");
    // A single entry means that no draft was left beside the old file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.roots().documents), {}), 1);
}

TEST_F(FilesTest, AWriteThatTheDiskRefusesAfterwardsIsReportedAndLeavesNoLitter) {
    // A folder with something in it cannot be replaced by a file, so the final rename is bound to
    // fail.
    std::filesystem::create_directories(folder.roots().documents / "save/in the way");
    EXPECT_TRUE(files.write("save", "new"));  // only its rename fails
    files.settle();
    EXPECT_THAT(files.takeFailedWrites(), testing::ElementsAre("save"));
    // Taking the list empties it, so a failure is reported once.
    EXPECT_THAT(files.takeFailedWrites(), testing::IsEmpty());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.roots().documents), {}), 1);
}

TEST_F(FilesTest, AFileThatCouldNotBeSetAsideIsNeverReplaced) {
    files.write("save", "damaged");
    const auto obstacle = folder.roots().documents / "save.damaged";
    std::filesystem::create_directory(obstacle);
    EXPECT_FALSE(files.setAside("save") || files.write("save", "new") || files.write("save", "new"));

    std::filesystem::remove(obstacle);
    // The first write now sets the damaged file aside by itself. The second must not do so again,
    // or "save.damaged2" would appear.
    EXPECT_TRUE(files.write("save", "new") && files.write("save", "newer"));
    EXPECT_EQ(files.read("save.damaged", documents), "damaged");
    EXPECT_FALSE(files.exists("save.damaged2", documents));
}

TEST_F(FilesTest, OnlyTheDraftsOfCopiesThatAreGoneAreRemoved) {
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    // Collects the ended child; until then its number would still count as that of an existing
    // process.
    waitpid(gone, nullptr, 0);
    const std::string goneDraft = ".draft" + std::to_string(gone);
    // The parent process is certainly running, so a draft bearing its number must survive.
    const std::string running = "users.json.draft" + std::to_string(getppid());
    const std::vector<std::string> kept{"users.json", "users.json.damaged", "notes.draft", "a.draft12x", running};
    for (const std::string& name : kept) files.write(name, "kept");
    for (const std::string& name : {"users.json" + goneDraft, "sub/usersdata.json" + goneDraft}) files.write(name, "x");
    files.settle();

    EXPECT_EQ(files.removeStaleDrafts(), 2);
    for (const std::string& name : kept) EXPECT_EQ(files.read(name, documents), "kept") << name;
    EXPECT_FALSE(files.exists("users.json" + goneDraft, documents));
    EXPECT_EQ(files.removeStaleDrafts(resource), 0);
}

}  // namespace
}  // namespace frostfin::platform
