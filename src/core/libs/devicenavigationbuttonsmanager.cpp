/*
 * Sends back-key releases and shakes alike to navigationActions, which chooses the outcome. The
 * pre-installed edition exits; otherwise an open overlay is dealt with before the scene beneath
 * it, and a scene is looked up by name in the route table. The key listener and the repeated
 * dimming are set up on Android only. destroy() ends the key listener alone, so shakes go on
 * navigating.
 */
#include "core/libs/devicenavigationbuttonsmanager.h"

#include "core/config.h"
#include "core/libs/backbutton.h"
#include "core/libs/backguard.h"
#include "core/libs/scenechange.h"
#include "core/libs/tablehelper.h"
#include "engine/engine.h"
#include "engine/input/input.h"

namespace frostfin {
namespace {

constexpr Millis kDimmingPeriod = 4000ms;
constexpr char kWorldMap[] = "scenes.mainmenu", kJigsawChooser[] = "specialgames.jigsawpuzzles.choosejigsaw";

struct Route {
    const char* namePart;
    const char* destination;  // null: the screen stays
};

// The first that fits counts: the chooser's name holds "puzzle" too.
constexpr Route kSceneRoutes[] = {{"licensesplash", nullptr}, {"mainmenu", nullptr},      {"choosejigsaw", kWorldMap},
                                  {"puzzle", kJigsawChooser}, {"parentsarea", kWorldMap}, {"album", kWorldMap}};

// An overlay can refuse the back action altogether. Those shown at the end of a game lead to the
// world map, as hiding them would only uncover the scene beneath.
void leaveOverlay(const std::string& name) {
    if (overlayIgnoresBack()) return;
    if (mentions(name, "gamecompleted") || mentions(name, "gameoverpopup") || mentions(name, "playagainpopup"))
        gotoSceneWithHistory(kWorldMap, withFade());
    else
        scenes().hideOverlay();
}

// A route with a null destination does nothing, while a name without a route runs gBackButton's
// action.
void leaveScene(const std::string& name) {
    const auto route = std::ranges::find_if(kSceneRoutes, [&](const Route& r) { return mentions(name, r.namePart); });
    if (route == std::end(kSceneRoutes))
        gBackButton->doAction();
    else if (route->destination)
        gotoSceneWithHistory(route->destination, withFade());
}

void dimSystemBars() {
    engine().platform().services.dimSystemBars();
}

}  // namespace

devicenavigationbuttonsmanager::devicenavigationbuttonsmanager() {
    if (device().isAndroid()) {
        dimSystemBars();
        every(kDimmingPeriod, dimSystemBars);
        pEventCallback = listen(input().keys, [this](const KeyPress& press) { return onKeyEvent(press); });
    }
    listen(input().tilts, [this](const Tilt& tilt) {
        if (tilt.isShake) navigationActions();
    });
}

bool devicenavigationbuttonsmanager::onKeyEvent(const KeyPress& press) {
    // Acts on the release only, so holding the key down does not navigate repeatedly.
    if (press.key != Key::back || press.down) return false;
    navigationActions();
    return true;
}

void devicenavigationbuttonsmanager::navigationActions() {
    if (gConfig->isOEM())
        engine().requestExit();
    else if (const auto overlay = scenes().overlayName())
        leaveOverlay(*overlay);
    else
        leaveScene(scenes().currentName().value_or(""));
}

}  // namespace frostfin
