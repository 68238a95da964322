/*
 * Turns touches on the map and its icons into three results: a continent opens or closes, the view
 * zooms, or a game's book is loaded and its scene entered. Opening a continent spreads its games,
 * zooms in and starts its tune; zooming out closes whatever is open and brings back the
 * neighbours' icons that were hidden for the zoom. The touch handlers do nothing until handOver()
 * sets pTakesInput, and leave() clears it again. zoomMap() and activateContinent() do not wait for
 * that flag, so other code can direct the map while the child cannot.
 */
#include "scenes/worldmap/worldmap.h"

#include "core/booksystem/bookmanager.h"
#include "core/libs/pressandspring.h"
#include "core/libs/scenechange.h"
#include "engine/input/input.h"
#include "engine/widgets/alert.h"

namespace frostfin {
namespace {

constexpr double kZoomedInScale = 0.6;
constexpr double kActivationRadius = 300;  // round the screen's centre
constexpr Millis kLaunchDelay = 300ms;

// Where an icon will lie on the screen once the map has zoomed to that scale and centre.
Rect boundsAfterZoom(const Ref<Group>& icon, const ContinentPlan& zoom) {
    // An icon without bounds counts as a point. Sizes multiply: one 100 wide at an xScale of 0.5,
    // under a zoom scale of 2, is judged as 100 wide.
    const Rect local = icon->localBounds().value_or(Rect{});
    const Point place = screen().centre() + zoom.fromScreenCentre(icon->position());
    const double scale = zoom.pZoomScale;
    return Rect::around(place, {local.width() * icon->xScale * scale, local.height() * icon->yScale * scale});
}

}  // namespace

WorldMap::WorldMap(const Ref<Group>& root)
    : pRoot(root),
      pView(make<MapView>(root)),
      pPollution(pView),
      pBar(
          root,
          [this] {
              if (pTakesInput) zoomMap();
          },
          [this] { openAlbum(); }),
      pThermometer(root, pPollution.pTint),
      pNarrator(root) {
    // All continents are built before the first is listened to. The handlers keep references to
    // the elements and pCutIcons keeps pointers, so a later growth of the vector would leave both
    // dangling.
    for (const ContinentPlan& plan : kContinents) pContinents.emplace_back(pView, plan);
    for (Continent& continent : pContinents) listenTo(continent);
    pView->onTouch([this](const Touch& touch) {
        onTouchMap(touch);
        return false;
    });
}

void WorldMap::listenTo(Continent& continent) {
    continent.pIcon->onTap([this, &continent](const Tap&) {
        onWorldIconTap(continent);
        return true;
    });
    for (const auto& icon : continent.pGameIcons)
        icon->onTouch([this](const Touch& touch) {
            onTouchGameIcon(touch.target.as<GameIcon>(), touch);
            return true;
        });
}

Continent* WorldMap::getWorldIconByName(const std::string& id) {
    const auto found = std::ranges::find_if(pContinents, [&](const Continent& each) { return each.pPlan.pId == id; });
    return found == pContinents.end() ? nullptr : &*found;
}

void WorldMap::handOver() {
    pTakesInput = true;
    showWorldIcons();
    pBar.showNavigationBar();
}

// Clearing the flag comes first, so a zoom out after this no longer starts the main tune.
// Cancelling pLaunch drops a game tapped less than kLaunchDelay ago.
void WorldMap::leave() {
    pTakesInput = false;
    pLaunch.cancelOwned();
    pNarrator.stopWaiting();
    pMusic.stop();
}

// An open continent's icon has given way to those of its games.
void WorldMap::fadeWorldIcons(double alpha) {
    // Fading out takes in the icons of all closed continents; fading in passes over those in
    // pCutIcons, which restoreCutIcons() brings back.
    for (const Continent& continent : pContinents)
        if (!continent.isActive() && (alpha == 0 || std::ranges::find(pCutIcons, &continent) == pCutIcons.end()))
            continent.pIcon->animate({.alpha = alpha, .time = 300ms});
}

void WorldMap::zoomMap(const Continent* continent) {
    if (continent) {
        gLastZoomMapIcon = continent->pPlan.pId;
        pView->zoomTo(continent->pPlan.pZoomScale, continent->pPlan.pZoomCenter);
        pBar.showMagnifier();
        hideCutIcons(*continent);
        return;
    }
    restoreCutIcons();
    gLastZoomMapIcon.reset();
    pView->zoomTo(MapView::pMinScaleFactor, {});
    pBar.hideMagnifier();
    deactivateAllContinents();
    // Has to follow the closing above, since deactivateContinent() stops the music and would
    // silence a tune begun earlier.
    if (pTakesInput) pMusic.play(Jukebox::kMain);
}

// A neighbour's icon that the zoom would slice at the screen's edge, or put under a button, gives way until the map
// zooms out again.
void WorldMap::hideCutIcons(const Continent& open) {
    // On a move straight from one continent to another, the icons cut for the old zoom come back
    // first. This also empties the list, so no continent is entered twice.
    restoreCutIcons();
    const Rect seen = Rect::around(screen().centre(), kAlwaysSeen);
    const auto meetsButton = [this](const Rect& bounds) {
        return std::ranges::any_of(pKeptClear, [&](const Ref<DisplayObject>& button) {
            return !button->isRemoved() && bounds.touches(button->contentBounds());
        });
    };
    for (Continent& continent : pContinents) {
        if (&continent == &open || continent.isActive()) continue;
        const Rect bounds = boundsAfterZoom(continent.pIcon, open.pPlan);
        // An icon stays only if it lies wholly inside the seen area. One reaching from 900 to 1100
        // across an edge at 1000 is clipped to 900 to 1000, differs from its bounds and is hidden.
        if (bounds.intersected(seen) == bounds && !meetsButton(bounds)) continue;
        continent.pIcon->animate({.alpha = 0, .time = 300ms});
        pCutIcons.push_back(&continent);
    }
}

void WorldMap::restoreCutIcons() {
    for (Continent* continent : std::exchange(pCutIcons, {}))
        if (!continent->isActive()) continent->pIcon->animate({.alpha = 1, .time = 300ms});
}

void WorldMap::activateContinent(Continent& continent, bool force) {
    if (!force && pView->xScale < kZoomedInScale) return deactivateContinent(continent);
    if (continent.isActive()) return;
    // Spreading comes before the zoom so that the continent counts as active when zoomMap()
    // restores the cut icons; otherwise its own icon could fade back in over its games.
    continent.spread();
    zoomMap(&continent);
    pMusic.play(continent.pPlan.pId);
}

void WorldMap::deactivateContinent(Continent& continent) {
    if (!continent.isActive()) return;
    continent.gather();
    pMusic.stop();
}

void WorldMap::deactivateAllContinents() {
    for (Continent& continent : pContinents) deactivateContinent(continent);
}

// Finds the closest continent strictly within kActivationRadius: of two at 250 and 180 the second
// wins, and one at exactly 300 does not count. With none in reach, all are closed.
void WorldMap::checkContinentActivation() {
    Continent* nearest = nullptr;
    double least = kActivationRadius;
    for (Continent& continent : pContinents) {
        const double away = distance(pView->localToContent(continent.pPlan.pIcon), screen().centre());
        if (away < least) {
            nearest = &continent;
            least = away;
        }
    }
    // The others close before the nearest opens, because closing stops the music that opening
    // starts.
    for (Continent& continent : pContinents)
        if (&continent != nearest) deactivateContinent(continent);
    if (nearest) activateContinent(*nearest, false);
}

void WorldMap::onTouchMap(const Touch& touch) {
    if (pTakesInput && pView->pan(touch)) checkContinentActivation();
}

void WorldMap::onWorldIconTap(Continent& continent) {
    if (!pTakesInput || continent.isActive()) return;
    deactivateAllContinents();
    activateContinent(continent, true);
}

void WorldMap::onTouchGameIcon(const Ref<GameIcon>& icon, const Touch& touch) {
    if (!pTakesInput) return;
    if (touch.began()) {
        // The focus ties later events of this touch to the icon, and the release below acts only
        // on a touch that has it.
        input().setFocus(icon, touch);
        icon->xScale = 0.7 * icon->pOriginalScale;
        icon->yScale = 0.5 * icon->pOriginalScale;
    } else if (touch.released() && touch.focused) {
        cancelTweens(icon);
        springBack(icon, 700ms, icon->pOriginalScale);
        // A touch that a scene change takes away is no choice: it would load its book under the scene that opens.
        if (touch.cancelled()) return;
        playTapSound();
        launch(*icon);
    }
}

void WorldMap::launch(const GameIcon& icon) {
    // A second tap within the delay replaces the launch still waiting, so two games are not
    // entered in a row.
    pLaunch.cancelOwned();
    if (!icon.pIsReady) {
        showAlert({.title = "Demo version", .message = "Not available in this version"});
        return;
    }
    // A game whose book fails to load would be recorded under the book held before, on another continent.
    if (!gBookManager->loadBook(icon.pGame.book)) return;
    pLaunch.after(kLaunchDelay, [game = icon.pGame] { enterGame(game); });
}

void WorldMap::openAlbum() {
    if (pTakesInput) gotoSceneWithHistory("scenes.album.album", withFade());
}

}  // namespace frostfin
