#include "specialgames/bathtime/bathtime.h"

#include "core/usersmanagement/usersmanager.h"
#include "drive/catalogue.h"
#include "specialgames/bathtime/bathtime_old.h"
#include "specialgames/bathtime/dressup.h"

namespace frostfin {
namespace {

constexpr double kStroke = 40;  // a rub's move, longer than the game's least
const std::string kBath = "specialgames.bathtime.bathtime";

/// The tool that pulses is the one to take.
bool isOffered(const bathtime::Tool& tool) {
    return tool.drag && tool.drag->isEnabled && tool.group->isShown();
}

/// Where the panda's face is, on the screen.
Point faceOf(const Ref<Skeleton>& panda) {
    const Rect seen = panda->contentBounds();
    return {seen.centre().x, seen.top + seen.height() * 0.35};
}

void takeTool(Child& child, const bathtime::Tool& tool) {
    child.waitFor([&] { return isOffered(tool); }, "the tool to take");
    child.run(600ms);
    child.press(Child::centreOf(tool.face));
}

/// Holds the shower over the panda until what it looks for is gone or there.
void shower(Child& child, bathtime& game, const bathtime::Tool& tool, const std::function<bool()>& isDone) {
    takeTool(child, tool);
    child.slideTo(faceOf(game.pFirstPanda) - Point{0, 40}, 600ms);
    child.waitFor(isDone, "the panda under the shower", 20s);
    child.lift();
}

/// Rubs to and fro over the panda's face until what it looks for is there.
void rub(Child& child, const Ref<Skeleton>& panda, const std::function<bool()>& isDone, bool isMidPlay) {
    const Point face = faceOf(panda);
    child.slideTo(face, 500ms);
    for (int strokes = 0; !isDone(); ++strokes) {
        child.expect(strokes < 400, "the rubbing does its work");
        child.moveTo(face + Point{strokes % 2 ? kStroke : -kStroke, child.whim.real(-10, 30)});
        if (isMidPlay && strokes == 80) child.midPlay();
    }
    child.lift();
}

void scrub(Child& child, bathtime& game) {
    takeTool(child, game.pSponge);
    rub(
        child, game.pFirstPanda, [&] { return bathtime::alphaOf(game.pFirstPanda, "manchas1") == 0; }, true);
}

bool isDry(const bathtime& game) {
    return bathtime::alphaOf(game.pSecondPanda, "water") == 0;
}

/// Holds the dryer by the panda's head until its fur shows no water.
void dry(Child& child, bathtime& game) {
    takeTool(child, game.pDryer);
    child.slideTo(faceOf(game.pSecondPanda) - Point{110, 30}, 600ms);
    child.waitFor([&] { return isDry(game); }, "the panda to dry", 20s);
    child.lift();
}

void bathe(Child& child, bathtime& game) {
    shower(child, game, game.pShower, [&] { return bathtime::alphaOf(game.pFirstPanda, "water") == 1; });
    scrub(child, game);
    shower(child, game, game.pShower2, [&] { return bathtime::alphaOf(game.pFirstPanda, "espuma") == 0; });
    child.expect(game.pBubbles->pState == bubblegenerator::State::STOP, "the rinse stops the bubbles");
}

void playBath(Child& child, bathtime& game) {
    const int coins = gUsersManager->getCurrentUserCoins();
    bathe(child, game);
    dry(child, game);
    child.waitFor([&] { return gUsersManager->getCurrentUserCoins() == coins + 80; }, "20 coins for each stage");
}

/// The earlier bath pays nothing, and its dryer is rubbed over the panda like a towel.
void playEarlierBath(Child& child, bathtime& game) {
    const int coins = gUsersManager->getCurrentUserCoins();
    bathe(child, game);
    takeTool(child, game.pDryer);
    rub(
        child, game.pSecondPanda, [&] { return isDry(game); }, false);
    child.expect(gUsersManager->getCurrentUserCoins() == coins, "the earlier bath pays no coins");
    child.waitForScene(dressup::kName);
}

/// Puts on what it sees in the menu, changes its mind once, and shows the panda off.
void dressUp(Child& child, dressup& game) {
    const auto thing = [&](const std::string& id) -> const dressup::Accessory& {
        return *std::ranges::find(game.pAccessories, id, &dressup::Accessory::pId);
    };
    const auto wear = [&](const std::string& id) {
        child.tap(thing(id).image);
        child.run(500ms);
    };
    child.run(800ms);
    wear("headphones2");
    wear("glasses3");
    wear("headphones1");  // in place of the others
    child.expect(game.alphaOf("headphones2") == 0 && game.alphaOf("headphones1") == 1, "the headphones change");
    wear("glasses3");  // off again
    child.expect(game.alphaOf("glasses3") == 0, "a second tap takes the glasses off");
    wear("glasses4");
    // The bow tie lies at the foot of the menu.
    const Rect window = game.pMenu->window();
    const Ref<Group> layer = game.pLayer.getDisplayGroup();
    const Point low = layer->localToContent(window.centre() + Point{0, window.height() * 0.4});
    const Point high = layer->localToContent(window.centre() - Point{0, window.height() * 0.4});
    child.drag(low, high, 800ms);
    child.run(1500ms);
    wear("bow1");
    child.expect(game.pWorn.size() == 3, "a thing of each kind is worn");
    child.midPlay();
    child.tap(game.pCheckButton);
}

/// Plays whichever of the bath's scenes is on, and what it leads to: a restart always begins at the bath of today.
void playWhatIsShown(Child& child) {
    const auto name = scenes().currentName().value_or("");
    if (name == kBath) return playBath(child, child.game<bathtime>());
    if (name == bathtime_old::kName) playEarlierBath(child, child.game<bathtime>());
    dressUp(child, child.game<dressup>());
}

const Autoplayer autoplayer(kBath, playBath);
const Autoplayer earlier(bathtime_old::kName, playWhatIsShown);
const Autoplayer dressing(dressup::kName, playWhatIsShown);

// Nothing of this edition leads to these two; the driver lists them, and they win the bath.
const UnreachedGame earlierBath(
    {.name = "asia/bathtime_old", .book = "asia", .id = "bathtime", .module = bathtime_old::kName, .isSpecial = true});
const UnreachedGame dressingUp(
    {.name = "asia/dressup", .book = "asia", .id = "bathtime", .module = dressup::kName, .isSpecial = true});

}  // namespace
}  // namespace frostfin
