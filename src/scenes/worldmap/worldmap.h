// All that the world map shows and plays, and the rules by which a continent opens and closes.
// The scene feeds it the child's input; the tutorial and the celebration of a clean continent direct it.
#pragma once

#include "scenes/worldmap/icons.h"
#include "scenes/worldmap/jukebox.h"
#include "scenes/worldmap/mapview.h"
#include "scenes/worldmap/narrator.h"
#include "scenes/worldmap/navigationbar.h"
#include "scenes/worldmap/pollution.h"
#include "scenes/worldmap/thermometer.h"

namespace frostfin {

class WorldMap {
public:
    explicit WorldMap(const Ref<Group>& root);

    /// Null for an unknown id.
    Continent* getWorldIconByName(const std::string& id);
    /// To a continent, without spreading its games, or with none to the whole world.
    void zoomMap(const Continent* continent = nullptr);
    /// Unless forced, a continent opens only on a map that is zoomed in.
    void activateContinent(Continent& continent, bool force);
    /// The child's turn: input goes on, and the continents' icons and the buttons come in.
    void handOver();
    /// A neighbour's icon gives way, while the map is zoomed in, where it would meet this button that stands above
    /// the map, as it does where the screen's edge would slice it.
    void keepClearOf(Ref<DisplayObject> button) { pKeptClear.push_back(std::move(button)); }
    void showWorldIcons() { fadeWorldIcons(1); }
    void hideWorldIcons() { fadeWorldIcons(0); }
    /// Ends the music, and whatever waits for a voice or a launch.
    void leave();
    bool takesInput() const { return pTakesInput; }

    // Back to front.
    const Ref<Group> pRoot;
    const Ref<MapView> pView;
    Pollution pPollution;
    std::vector<Continent> pContinents;
    NavigationBar pBar;
    Thermometer pThermometer;
    Narrator pNarrator;
    Jukebox pMusic;

private:
    void listenTo(Continent& continent);
    void onTouchMap(const Touch& touch);
    void onWorldIconTap(Continent& continent);
    void onTouchGameIcon(const Ref<GameIcon>& icon, const Touch& touch);
    void launch(const GameIcon& icon);
    void openAlbum();

    void checkContinentActivation();
    void deactivateContinent(Continent& continent);
    void deactivateAllContinents();
    void fadeWorldIcons(double alpha);
    void hideCutIcons(const Continent& open);
    void restoreCutIcons();

    bool pTakesInput = false;
    Owner pLaunch;
    std::vector<Continent*> pCutIcons;  // hidden while the map is zoomed in
    std::vector<Ref<DisplayObject>> pKeptClear;
};

}  // namespace frostfin
