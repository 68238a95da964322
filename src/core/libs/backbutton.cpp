/*
 * Draws the back button and decides what going back means: an overlay that refuses comes first,
 * then an open popup, then the scene history. Scenes are recorded through addHistory, and doAction
 * takes them off again as it returns.
 */
#include "core/libs/backbutton.h"

#include "core/libs/backguard.h"
#include "core/libs/controlbar.h"
#include "core/libs/pressandspring.h"
#include "core/libs/scenechange.h"
#include "core/libs/tablehelper.h"

namespace frostfin {
namespace {

constexpr Millis kReleaseTime = 700ms, kPopupFade = 300ms;
constexpr std::size_t kLongestHistory = 5;

}  // namespace

backbutton::backbutton(Point position) : pDisplayGroup(newGroup()) {
    newImage(pDisplayGroup, "resource/common/backbutton.png", barButtonSize(BarButton::back));
    pDisplayGroup->setPosition(position);
    pDisplayGroup->keepsTweens = true;
    pressAndSpring(pDisplayGroup, {.time = kReleaseTime, .action = [this] { doAction(); }, .delay = kReleaseTime});
    pDisplayGroup->onTap([](const Tap&) { return true; });
}

void backbutton::doAction() {
    if (overlayIgnoresBack()) return;
    const auto overlay = scenes().overlayName();
    // The play-again popup is not just closed: going back from it leaves the game for the previous
    // scene.
    if (overlay && !mentions(*overlay, "playagainpopup")) return scenes().hideOverlay(Effect::fade, kPopupFade);
    if (pHistory.size() <= 1) return;

    // A loading scene is never recorded, so the front may already be the place to return to. With
    // B, A in front and B showing, B is dropped and A is opened.
    if (pHistory.front().scene == scenes().currentName()) pHistory.pop_front();
    const Entry previous = std::move(pHistory.front());
    pHistory.pop_front();
    if (previous.scene) gotoSceneWithHistory(*previous.scene, previous.params);
}

void backbutton::addHistory(const std::string& scene, const SceneOptions& options) {
    if (mentions(scene, "loading") || (!pHistory.empty() && pHistory.front().scene == scene)) return;
    // A sixth entry pushes out the one next to the bottom, the oldest above it.
    pHistory.push_front({scene, options});
    // The bottom entry always stays.
    if (pHistory.size() > kLongestHistory) pHistory.erase(pHistory.end() - 2);
}

void backbutton::destroy() {
    pDisplayGroup->removeSelf();
}

}  // namespace frostfin
