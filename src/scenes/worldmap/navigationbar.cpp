/*
 * Builds the bar from its XML layer, wires the two buttons to the caller's callbacks, and slides
 * the whole bar in and out from below the screen. The magnifier fades on its own, apart from the
 * slide.
 */
#include "scenes/worldmap/navigationbar.h"

#include "core/booksystem/sceneitems/elasticbutton.h"
#include "engine/display/screen.h"
#include "scenes/worldmap/continenttable.h"

namespace frostfin {
namespace {

constexpr Millis kTime = 300ms;
constexpr double kAlbumShift = 110;

}  // namespace

NavigationBar::NavigationBar(const Ref<Group>& parent, Owner::Callback onMagnifier, Owner::Callback onAlbum) {
    const std::string folder = kWorldMapFolder;
    pGroup = pSceneLayer.buildFromFile(folder + "frontlayer.xml", folder, parent);
    pOriginalPos = pGroup->y;
    // Measured before the bar is moved: the distance that puts its top edge exactly at the
    // screen's bottom.
    pDrop = screen().content.height - pGroup->contentBounds().top;
    pGroup->y += pDrop;
    pGroup->isVisible = false;
    // A layer that was not built has no items to look up; pMagnifier then stays null, which
    // fadeMagnifier() checks for.
    if (!pSceneLayer.isBuilt()) return;

    pSceneLayer.item<elasticbutton>("magnifier")->setCallback(std::move(onMagnifier));
    pSceneLayer.item<elasticbutton>("albumbutton")->setCallback(std::move(onAlbum));
    for (const char* id : {"albumbutton", "albumbuttonlabel"}) pSceneLayer.object(id)->x -= kAlbumShift;
    pMagnifier = pSceneLayer.object("magnifier");
    pMagnifier->alpha = 0;
}

void NavigationBar::showNavigationBar() {
    pGroup->isVisible = true;
    pGroup->animate({.y = pOriginalPos, .time = kTime, .easing = easing::outQuad});
}

void NavigationBar::hideNavigationBar() {
    pGroup->animate({.y = pOriginalPos + pDrop, .time = kTime, .easing = easing::inQuad});
}

void NavigationBar::fadeMagnifier(bool shown) {
    // The exchange stores the new state and compares the old one, so asking twice for the same
    // state starts no second fade.
    if (!pMagnifier || std::exchange(pIsMagnifierShown, shown) == shown) return;
    pMagnifier->animate({.alpha = shown ? 1 : 0, .time = kTime, .easing = shown ? easing::outCubic : easing::inCubic});
}

}  // namespace frostfin
