// The whole app as a child meets it, by touch alone: from the first launch through the tutorial and every game
// on the map to the final card, and then through every game of the playgrounds, each played once.
#include <fmt/format.h>

#include "core/booksystem/bookmanager.h"
#include "core/usersmanagement/continents.h"
#include "core/usersmanagement/usersmanager.h"
#include "drive/commands.h"
#include "scenes/mainmenu.h"

namespace frostfin {
namespace {

const std::string kMap = "scenes.mainmenu", kPage = "core.booksystem.scenes.bookscene", kPlayground = "playground";

class Journey {
public:
    Journey(Child& child, std::vector<Place> games) : pChild(child), pGames(std::move(games)) {}

    void travel() {
        passTitle();
        for (const ContinentCard& prize : kContinentCards) clear(prize);
        for (const ContinentCard& prize : kContinentCards) tourPlayground(prize.continent);
        checkEnding();
    }

private:
    void passTitle() {
        pChild.waitForScene("scenes.qfxsplash");
        pChild.waitForScene("scenes.licensesplash");
        pChild.tapItem("playbutton");
        pChild.waitForScene(kMap);
        pChild.expect(!pChild.game<mainmenu>().map().takesInput(),
                      "the first visit to the map begins with the tutorial");
    }

    /// The games of a continent's icons, in their order.
    std::vector<Place> gamesOnMap(const std::string& continent) {
        Names names;
        for (const auto& icon : waitForMapInput(pChild).getWorldIconByName(continent)->pGameIcons)
            names.push_back(icon->pGame.book + "/" + icon->pGame.id);
        return names.empty() ? std::vector<Place>{} : choose(pGames, names);
    }

    Continent& zoomTo(const std::string& id) {
        WorldMap& map = waitForMapInput(pChild);
        Continent& continent = *map.getWorldIconByName(id);
        if (continent.isActive()) return continent;
        if (gLastZoomMapIcon) pChild.tapItem("magnifier");
        pChild.run(1s);
        pChild.tap(continent.pIcon);
        pChild.run(1s);
        pChild.expect(continent.isActive(), "a tap opens " + id);
        return continent;
    }

    void startFromMap(const Place& game) {
        for (const auto& icon : zoomTo(game.book).pGameIcons)
            if (icon->pGame.id == game.id) {
                pChild.tap(icon->localToContent({}));
                break;
            }
        if (game.isSpecial)
            pChild.waitForScene(game.module);
        else
            waitForPage(game.id);
    }

    void waitForPage(const std::string& id) {
        pChild.waitFor([&] { return gBookManager->getCurrentSceneName() == id; }, "the page " + id);
        pChild.waitForScene(kPage);
    }

    /// The jigsaws lead back by way of their chooser, so it may take more than one step.
    void returnToMap() {
        constexpr int kMostSteps = 4;
        for (int steps = 0; scenes().currentName() != kMap; ++steps) {
            pChild.expect(steps < kMostSteps, "the back button leads to the map");
            if (scenes().overlayName() == "scenes.playagainpopup")
                pChild.tapItem("backbutton");
            else
                pChild.tapBackButton();
            pChild.run(3s);
        }
    }

    /// Says which game a failure belongs to.
    void visit(const Place& game, const std::function<void()>& steps) {
        try {
            steps();
            pReached.insert(game.name);
        } catch (const Failure& failure) {
            throw Failure(game.name + ": " + failure.what());
        }
    }

    void clear(const ContinentCard& prize) {
        for (const Place& game : gamesOnMap(prize.continent))
            visit(game, [&] {
                pChild.expect(!gUsersManager->userHasCard(prize.card), "the continent's card waits for its last game");
                startFromMap(game);
                playToEnding(pChild, game);
                returnToMap();
            });
    }

    void tourPlayground(const std::string& continent) {
        const std::vector<Place> onMap = gamesOnMap(continent);
        const auto door = std::ranges::find(onMap, false, &Place::isSpecial);
        if (door == onMap.end()) {
            pLacking.push_back("a way into the playground of " + continent);
            return;
        }
        visit(*door, [&] {
            startFromMap(*door);
            enterPlayground();
        });
        for (const Place& game : gamesInPlayground(continent))
            visit(game, [&] {
                pChild.tapItem(game.id);
                waitForPage(game.id);
                pChild.expect(pChild.bookGame(), "the page holds its game");
                playToEnding(pChild, game);
                leaveForPlayground();
            });
        returnToMap();
    }

    void enterPlayground() {
        pChild.tapItem("playgroundbutton");
        waitForPage(kPlayground);
    }

    /// From the play-again popup the way back to the playground is by the page: a new round, and its bar.
    void leaveForPlayground() {
        if (scenes().overlayName() == "scenes.playagainpopup") {
            pChild.tapItem("restartbutton");
            pChild.waitFor([] { return !scenes().overlayName(); }, "the page without its popup");
        }
        enterPlayground();
    }

    std::vector<Place> gamesInPlayground(const std::string& continent) const {
        std::vector<Place> games = pGames;
        std::erase_if(games, [&](const Place& game) {
            return game.book != continent || !game.isReachable || !scenelayer::findLiveItem(game.id);
        });
        return games;
    }

    // All that is amiss is told at once, as one continent without games keeps several things from happening.
    void checkEnding() {
        const WorldMap& map = waitForMapInput(pChild);
        for (const auto& [continent, card] : kContinentCards)
            if (!gUsersManager->userHasCard(card) || map.pPollution.pLayers.at(continent)->isShown())
                pLacking.push_back(fmt::format("a clean {} and its card", continent));
        // Nothing leads to the games kept for the driver, nor to the dictionary's screens for the people who fill it.
        for (const Place& game : pGames)
            if (game.isReachable && Autoplayer::audienceOf(game.module) == Audience::children &&
                !pReached.contains(game.name))
                pLacking.push_back("a way to " + game.name);
        if (!gUsersManager->userHasCard(kFinalCard)) pLacking.emplace_back("the final card");
        pChild.expect(pLacking.empty(), fmt::format("{}", fmt::join(pLacking, "; ")));
    }

    Child& pChild;
    std::vector<Place> pGames;
    std::set<std::string> pReached;
    Names pLacking;
};

}  // namespace

bool journey(const DriveOptions& options) {
    const bool arrived =
        attempt(options, "journey", [&](Child& child) { Journey(child, listGames(options.resources)).travel(); });
    if (arrived) fmt::print("ok journey\n");
    return arrived;
}

}  // namespace frostfin
