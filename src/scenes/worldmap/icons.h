// The icons on the world map: a big one for each continent, and those of its games, which spread out from it.
#pragma once

#include "core/libs/xmlparser.h"
#include "engine/display/displayobject.h"
#include "scenes/launchgame.h"
#include "scenes/worldmap/continenttable.h"

namespace frostfin {

/// A game's picture and caption, and a small card for as long as the game has not been completed.
class GameIcon : public Group {
public:
    GameIcon(XmlNode element, Point spreadPlace, double restScale);
    void init();

    const XmlNode pElement;
    const GameAddress pGame;
    const bool pIsReady;
    const Point pRealPlace;
    const double pOriginalScale;

private:
    void addCaption();
};

class Continent {
public:
    /// All its icons start transparent.
    Continent(const Ref<Group>& map, const ContinentPlan& plan);

    /// The continent's icon gives way to those of its games.
    void spread();
    void gather();
    bool isActive() const { return pActive; }

    const ContinentPlan& pPlan;
    const Ref<Group> pIcon;
    std::vector<Ref<GameIcon>> pGameIcons;

private:
    void addGameIcon(const Ref<Group>& map, const XmlNode& element);

    bool pActive = false;
};

}  // namespace frostfin
