// What happens on the world map when a continent has just been cleared: its pollution lifts, the world cools,
// and the child is given the continent's card. After the sixth comes the end of the story and the final card.
#pragma once

#include "scenes/worldmap/worldmap.h"

namespace frostfin {

class Celebration : Owner {
public:
    /// It starts at once. `stillPolluted` counts the other continents.
    Celebration(WorldMap& map, std::string continent, int stillPolluted);

private:
    void clearContinentNextStep();
    void cleanUp();
    void closeStory();
    void returnToWorld();
    void giveCard(const std::string& card);
    void animateCard(const Ref<Group>& back, const Ref<Group>& front);
    void destroyCard() { discard(pCard); }

    WorldMap& pMap;
    std::string pContinent;
    int pStillPolluted;
    bool pIsCleanedUp = false;
    Ref<Group> pCard;
};

}  // namespace frostfin
