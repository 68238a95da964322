// What every shipped game owes the app: it reports bad content, and it can be left at any moment.
#include "core/booksystem/bookmanager.h"
#include "core/gametest.h"
#include "core/libs/scenechange.h"
#include "core/libs/tablehelper.h"
#include "core/usersmanagement/usersmanager.h"

namespace frostfin {
namespace {

const std::string kMap = "scenes.mainmenu";
const DriveOptions kOptions{.resources = BUILT_RESOURCES};

/// Runs `play`, and breaks it off after the first frame at which `isEnough` holds.
void playUntil(Child& child, const std::function<bool()>& isEnough, const std::function<void()>& play) {
    child.frame = [isEnough] {
        engine().step();
        if (isEnough()) throw Enough();
    };
    try {
        play();
    } catch (const Enough&) {
    }
    child.frame = [] { engine().step(); };
}

class EveryGame : public testing::TestWithParam<std::string> {
protected:
    ~EveryGame() override { setLogSink(formerSink); }

    const LogSink formerSink = setLogSink({});
    const Place game = choose(listGames(BUILT_RESOURCES), {GetParam()}).front();
};

/// One kind of damage to a game's element, by a path such as "/basket/back" or "/basket/back@width".
using Damages = std::map<std::string, std::vector<std::function<void()>>>;

void listDamages(XmlNode element, const std::string& path, Damages& damages) {
    for (const auto& [name, value] : element.properties())
        if (toNumber(value))
            damages[path + "@" + name].push_back([element, key = name]() mutable { element.setProperty(key, "many"); });
    for (const XmlNode& child : element.children()) {
        damages[path + "/" + child.name()].push_back([element, child]() mutable { element.removeChild(child); });
        listDamages(child, path + "/" + child.name(), damages);
    }
}

/// To the game's scene in the book that is loaded.
Damages damagesTo(const Place& game) {
    Damages damages;
    for (const XmlNode& layer : gBookManager->getSceneById(game.id)->XML.children("layers", "layer"))
        for (const XmlNode& item : layer.children("item"))
            if (item.attribute("type") == "game") listDamages(item, "", damages);
    return damages;
}

bool backButtonLeadsToTheMap(Child& child) {
    for (int taps = 0; taps < 10 && scenes().currentName() != kMap; ++taps) {
        child.tapBackButton();
        child.run(2s);
    }
    return scenes().currentName() == kMap;
}

TEST_P(EveryGame, ReportsAMissingElementOrABadNumberOrDoesWithout) {
    for (std::size_t i = 0; !game.isSpecial; ++i) {
        bool isReported = false;
        Child child(kOptions);
        child.onFault = [&](const Fault&) { isReported = true; };
        setLogSink([&](const std::string& line) { isReported |= mentions(line, "bad number"); });  // until the app ends
        goToMap(child);
        gBookManager->loadBook(game.book);
        Damages damages = damagesTo(game);
        damages.erase("/checkbutton");  // the base takes it or leaves it, for any game
        ASSERT_FALSE(damages.empty());
        if (i == damages.size()) break;
        const auto& [path, steps] = *std::next(damages.begin(), i);
        SCOPED_TRACE(path);
        for (const auto& step : steps) step();

        gBookManager->gotoScene(game.id);
        child.waitForScene("core.booksystem.scenes.bookscene");
        const Millis limit = now() + 5min;
        child.onMidPlay = [] { throw Enough(); };
        try {
            if (!isReported)
                playUntil(
                    child, [&] { return isReported || now() > limit; }, [&] { autoplay(child, game); });
            EXPECT_LE(now(), limit) << "the game is stuck, and nothing was reported";
        } catch (const std::exception& error) {
            ADD_FAILURE() << "nothing was reported, but " << error.what();
            continue;
        }
        child.run(3s);
        EXPECT_TRUE(backButtonLeadsToTheMap(child));
    }
}

/// The pictures, shapes and texts that are seen in it.
int countShown(const Ref<DisplayObject>& object) {
    const auto group = object.as<Group>();
    if (!group) return object->isShown() && object->localBounds();
    int count = 0;
    for (const auto& child : group->children()) count += countShown(child);
    return count;
}

int countShownAboveTheScenes() {
    return countShown(stage()) - countShown(stage()->children().front());
}

std::vector<Millis> momentsToLeave(const Place& game) {
    Child child(kOptions);
    std::vector<Millis> moments;
    open(child, game);
    Owner watcher;
    const auto noteFirst = [&](std::function<bool()> happened, std::vector<Millis> offsets) {
        watcher.everyFrame([&moments, happened, offsets]() mutable {
            if (!happened()) return;
            for (const Millis offset : std::exchange(offsets, {})) moments.push_back(now() + offset);
        });
    };
    std::optional<std::string> card;
    child.onMidPlay = [&] {
        moments.push_back(now());
        card = child.game<GameItem>().pGameRewardId;
    };
    noteFirst([coins = gUsersManager->getCurrentUserCoins()] { return gUsersManager->getCurrentUserCoins() > coins; },
              {100ms});
    noteFirst([&] { return card && gUsersManager->userHasCard(*card); }, {100ms});
    noteFirst([&] { return child.isGameOver(); }, {-200ms, 500ms});
    playToEnding(child, game);
    return moments;
}

// The same seed gives the same play, so a first one tells when the rewards come.
TEST_P(EveryGame, LeavesNothingBehindInMidPlayOrMidReward) {
    const int furniture = [] {
        Child child(kOptions);
        goToMap(child);
        waitForMapInput(child);
        return countShownAboveTheScenes();
    }();
    for (const Millis moment : momentsToLeave(game)) {
        SCOPED_TRACE(fmt::format("left after {:.0f} ms", moment.count()));
        Child child(kOptions);
        open(child, game);
        playUntil(
            child, [&] { return now() >= moment; }, [&] { playToEnding(child, game); });
        const GameLink link(child.game<GameItem>());
        gotoSceneWithHistory(kMap, withFade());
        child.waitForScene(kMap);

        EXPECT_FALSE(child.runUntil([] { return scenes().overlay() || scenes().currentName() != kMap; }, 10s));
        EXPECT_EQ(link.get(), nullptr);
        EXPECT_EQ(countShownAboveTheScenes(), furniture);
    }
}

// Read once: each test's name is made from them all.
const std::vector<std::string>& gameNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const Place& game : listGames(BUILT_RESOURCES)) all.push_back(game.name);
        return all;
    }();
    return names;
}

// By the scene's id, or by book and id where two books have a game of the same id.
std::string testName(const testing::TestParamInfo<std::string>& game) {
    const std::vector<std::string>& names = gameNames();
    const std::string id = explode(game.param, "/").back();
    const auto sameId = std::ranges::count_if(names, [&](const std::string& name) { return name.ends_with("/" + id); });
    return sameId > 1 ? explode(game.param, "/").front() + "_" + id : id;
}

INSTANTIATE_TEST_SUITE_P(, EveryGame, testing::ValuesIn(gameNames()), testName);

}  // namespace
}  // namespace frostfin
