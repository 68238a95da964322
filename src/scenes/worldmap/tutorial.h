// The story told on the first run: the polar bear shows the world and its animals, what ails each continent,
// and how the child can help. Each step begins when the voice of the one before has ended.
#pragma once

#include "scenes/worldmap/worldmap.h"

namespace frostfin {

class Tutorial : Owner {
public:
    /// It starts at once. The coin bar and the options menu are hidden for as long as it runs.
    Tutorial(WorldMap& map, Ref<Group> optionsMenu);

private:
    void showBearsHome();
    void createTutorialAnimals();
    void scheduleStep();
    void tutorialNextStep();
    void showAnimals();
    void visit(const std::string& continent);
    void warmUp();
    void returnToWorld();
    void finish();

    WorldMap& pMap;
    Ref<Group> pOptionsMenu, pHome, pAnimals;
    std::size_t pStep = 0;
};

}  // namespace frostfin
