// Saves spoilt in every way a disk, a kill or a curious hand can spoil them: the app must reach the map, keep the
// spoilt file aside for whoever wants it back, and play on without a player ever losing coins.
#include <gmock/gmock.h>

#include <climits>

#include "core/booksystem/sceneitems/games/arcade/slingshot.h"
#include "core/libs/wallet/wallet.h"
#include "core/usersmanagement/progressmanager.h"
#include "core/usersmanagement/usersmanager.h"
#include "drive/commands.h"
#include "engine/display/screen.h"
#include "specialgames/jigsawpuzzles/userdata/puzzlesdata.h"

namespace frostfin {
namespace {

namespace fs = std::filesystem;

constexpr int kPrize = 50;
constexpr char kDirectory[] = "<a directory>";

struct DamagedSave {
    std::string file, bytes;
};

void PrintTo(const DamagedSave& save, std::ostream* out) {
    *out << save.file << ": " << testing::PrintToString(save.bytes.substr(0, 60));
}

std::string players(const std::string& player) {
    return R"({"10": )" + player + "}";
}

std::string player(const std::string& coins, const std::string& cards = R"(["koala"])") {
    return R"({"id": 10, "name": "user1", "avatarId": 1, "coins": )" + coins + R"(, "cards": )" + cards + "}";
}

std::string options(const std::string& language) {
    return "<?xml version=\"1.0\"?>\n<config>\n  <language>" + language +
           "</language>\n  <music>true</music>\n  <voice>true</voice>\n  <text>true</text>\n</config>";
}

const std::string kGoodPlayers = players(player("700"));
const std::string kGoodProgress = R"({"10": {"asia": {"findit": {"completed": true, "level": 1}}}})";

std::vector<DamagedSave> damagedSaves() {
    std::vector<DamagedSave> saves;
    const auto spoil = [&](const std::string& file, const std::string& good, std::vector<std::string> spoilt) {
        for (std::string& bytes : spoilt) saves.push_back({file, std::move(bytes)});
        for (std::string bytes : {std::string(), good.substr(0, good.size() / 2), std::string("\0\xff\xfe{[", 5),
                                  std::string(kDirectory), std::string(100000, '[') + std::string(100000, ']')})
            saves.push_back({file, std::move(bytes)});
        if (file.ends_with(".json")) saves.push_back({file, "[" + good + "]"});
    };
    spoil(
        "users.json", kGoodPlayers,
        {players(player("-500")), players(player("\"many\"")), players(player("1e300")), players(player("2147483648")),
         players(player("700.5")), players(player("700", "[3]")), players(player("700", R"(["ko\udc00la"])")),
         players(player("700", "[\"k\xc3\x28la\"]")), R"({"ten": )" + player("700") + "}", players("[]")});
    spoil("usersdata.json", kGoodProgress,
          {R"({"10": {"asia": {"findit": {"completed": "yes"}}}})", R"({"10": {"asia": {"findit": 1}}})",
           R"({"10": {"asia": {"findit": {"completed": true, "level": 1e99}}}})", R"({"10": 7})",
           "{\"10\": {\"as\xffia\": {}}}"});
    spoil("options.cfg", options("de"), {options("fr"), options("zz"), options("EN"), options("")});
    spoil("puzzlesdata.json", R"({"pPuzzles": {"3": 4}, "pLevel": 2})",
          {R"({"pPuzzles": {"3": "4"}, "pLevel": 2})", R"({"pPuzzles": {"3": 4}, "pLevel": 99})",
           R"({"pPuzzles": [4], "pLevel": 2})", R"({"pPuzzles": {"3": 2147483647}})"});
    return saves;
}

class DamagedSaves : public testing::TestWithParam<DamagedSave> {
protected:
    /// A launch on the documents, which has come through the title to the map when this returns.
    void launch() {
        child.reset();
        child.emplace(DriveOptions{.documents = documents.path(), .resources = BUILT_RESOURCES});
        child->waitForScene("scenes.licensesplash");
        child->tapItem("playbutton");
        waitForMapInput(*child);
    }

    fs::path pathOf(const std::string& name) const { return documents.path() / name; }

    std::string contentOf(const std::string& name) const {
        return fs::is_directory(pathOf(name)) ? kDirectory : files().read(name, Directory::documents).value_or("");
    }

    TemporaryFolder documents;
    std::optional<Child> child;
};

TEST_P(DamagedSaves, ReachTheMapAreKeptAsideAndCostNoCoins) {
    const DamagedSave& save = GetParam();
    for (const auto& [name, good] : {std::pair{"users.json", kGoodPlayers}, {"usersdata.json", kGoodProgress}})
        documents.write(name, good);
    if (save.bytes == kDirectory) {
        fs::remove(pathOf(save.file));
        fs::create_directories(pathOf(save.file) / "in the way");
    } else {
        documents.write(save.file, save.bytes);
    }

    launch();
    if (save.file == "puzzlesdata.json") jigsaw::gPuzzlesData().loadFile();  // as the jigsaw's level popup does
    EXPECT_EQ(contentOf(save.file + ".damaged"), save.bytes);
    const int coins = gUsersManager->getCurrentUserCoins();
    EXPECT_GE(coins, 700);
    gWallet->addCoins(kPrize, screen().centre());
    child->run(3s);
    EXPECT_EQ(gUsersManager->getCurrentUserCoins(), coins + kPrize);

    launch();
    EXPECT_EQ(gUsersManager->getCurrentUserCoins(), coins + kPrize);
    EXPECT_FALSE(fs::exists(pathOf(save.file + ".damaged2")));
    child.reset();
}

INSTANTIATE_TEST_SUITE_P(Saves, DamagedSaves, testing::ValuesIn(damagedSaves()));

/// The games that give their card in play, as the progress store names them, with the level that winning stores.
struct CardGame {
    std::string name;
    int level = 1;
};

void PrintTo(const CardGame& game, std::ostream* out) {
    *out << game.name;
}

class LostCards : public testing::TestWithParam<CardGame> {};

// The players' file was set aside, and the progress was kept: the games are done, but the cards are gone.
TEST_P(LostCards, AreWonAgainAtTheNextWin) {
    const Place game = choose(listGames(BUILT_RESOURCES), {GetParam().name}).front();
    const TemporaryFolder documents;
    documents.write("usersdata.json", fmt::format(R"({{"10": {{"{}": {{"{}": {{"completed": true, "level": {}}}}}}}}})",
                                                  game.book, game.id, GetParam().level));
    Child child({.documents = documents.path(), .resources = BUILT_RESOURCES});
    open(child, game);
    playToEnding(child, game);  // which checks that the card is stored
}

INSTANTIATE_TEST_SUITE_P(Saves, LostCards,
                         testing::Values(CardGame{"australia/airplanerush"}, CardGame{"australia/slingshot", 3},
                                         CardGame{"australia/pickupbottles"}, CardGame{"northam/catchfallingobjects"},
                                         CardGame{"europe/simplecatchfallingobjects"}, CardGame{"southam/mazechase"},
                                         CardGame{"southam/savethesloth"}));

}  // namespace
}  // namespace frostfin

namespace frostfin {
namespace {

// A level that no slingshot level has is taken as the nearest that exists, and the game is played to its end.
TEST(StoredLevels, OutsideTheSlingshotsLevelsAreReadAsTheNearest) {
    const Place game = choose(listGames(BUILT_RESOURCES), {"australia/slingshot"}).front();
    for (const int level : {-5, 16, 1000, INT_MAX}) {
        SCOPED_TRACE(level);
        const TemporaryFolder documents;
        documents.write(
            "usersdata.json",
            fmt::format(R"({{"10": {{"australia": {{"slingshot": {{"completed": false, "level": {}}}}}}}}})", level));
        Child child({.documents = documents.path(), .resources = BUILT_RESOURCES});
        open(child, game);
        EXPECT_EQ(arcade::slingshot::savedLevel(), std::clamp(level, 0, arcade::slingshot::kLevels));
        playToEnding(child, game);
    }
}

}  // namespace
}  // namespace frostfin
