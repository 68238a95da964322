#include "specialgames/bathtime/bathtime.h"

#include "core/usersmanagement/usersmanager.h"
#include "drive/catalogue.h"

namespace frostfin {
namespace {

constexpr double kStroke = 40;  // a scrub's move, longer than the game's least

/// The tool that pulses is the one to take.
bool isOffered(const bathtime::Tool& tool) {
    return tool.drag && tool.drag->isEnabled && tool.group->isShown();
}

/// The middle of what is seen of the tool: the head of a shower, the body of the sponge or of the dryer.
Point gripOf(const bathtime::Tool& tool) {
    return Child::centreOf(tool.face);
}

/// Where the panda's face is, on the screen.
Point faceOf(const Ref<Skeleton>& panda) {
    const Rect seen = panda->contentBounds();
    return {seen.centre().x, seen.top + seen.height() * 0.35};
}

void waitForTool(Child& child, const bathtime::Tool& tool) {
    child.waitFor([&] { return isOffered(tool); }, "the tool to take");
    child.run(600ms);
}

/// Holds the shower over the panda until what it looks for is gone or there.
void shower(Child& child, bathtime& game, const bathtime::Tool& tool, const std::function<bool()>& isDone) {
    waitForTool(child, tool);
    const Point grip = gripOf(tool);
    child.press(grip);
    child.slideTo(faceOf(game.pFirstPanda) - Point{0, 40}, 600ms);
    child.waitFor(isDone, "the panda under the shower", 20s);
    child.lift();
}

/// Rubs the sponge to and fro over the panda's face and chest until no mud is to be seen.
void scrub(Child& child, bathtime& game) {
    waitForTool(child, game.pSponge);
    child.press(gripOf(game.pSponge));
    const Point face = faceOf(game.pFirstPanda);
    child.slideTo(face, 500ms);
    const auto isMuddy = [&] { return bathtime::alphaOf(game.pFirstPanda, "manchas1") > 0; };
    int strokes = 0;
    while (isMuddy()) {
        child.expect(strokes < 400, "the mud comes off");
        child.moveTo(face + Point{++strokes % 2 ? kStroke : -kStroke, child.whim.real(-10, 30)});
        if (strokes == 80) child.midPlay();
    }
    child.lift();
}

/// Holds the dryer by the panda's head until its fur shows no water.
void dry(Child& child, bathtime& game) {
    waitForTool(child, game.pDryer);
    child.press(gripOf(game.pDryer));
    child.slideTo(faceOf(game.pSecondPanda) + Point{110, -30}, 600ms);
    child.waitFor([&] { return bathtime::alphaOf(game.pSecondPanda, "water") == 0; }, "the panda to dry", 20s);
    child.lift();
}

void play(Child& child, bathtime& game) {
    const int coins = gUsersManager->getCurrentUserCoins();
    shower(child, game, game.pShower, [&] { return bathtime::alphaOf(game.pFirstPanda, "water") == 1; });
    scrub(child, game);
    shower(child, game, game.pShower2, [&] { return bathtime::alphaOf(game.pFirstPanda, "espuma") == 0; });
    child.expect(game.pBubbles->pState == bubblegenerator::State::STOP, "the rinse stops the bubbles");
    dry(child, game);
    child.waitFor([&] { return gUsersManager->getCurrentUserCoins() == coins + 80; }, "20 coins for each stage");
}

const Autoplayer autoplayer("specialgames.bathtime.bathtime", play);

}  // namespace
}  // namespace frostfin
