// The world map, the app's home. Each visit builds it anew and begins in one of three ways:
// with the tutorial, with the celebration of a continent just cleared, or with the child's turn.
#pragma once

#include "core/libs/crossselling/moreappsbutton.h"
#include "core/libs/navigationbuttons/optionsmenu.h"
#include "engine/scene/scene.h"
#include "scenes/worldmap/celebration.h"
#include "scenes/worldmap/tutorial.h"

namespace frostfin {

class mainmenu : public Scene, public MapMusic {
public:
    void create() override;
    void show(Phase phase) override;
    void hide(Phase phase) override;
    void destroy() override;

    void playMusic() override { pMap->pMusic.resume(); }
    void stopMusic() override { pMap->pMusic.stop(); }

    WorldMap& map() { return *pMap; }

private:
    void addOptionsMenu();
    void reopenLastContinent();
    void showProgress();

    std::optional<WorldMap> pMap;
    std::optional<optionsmenu> pOptionsMenu;
    std::optional<Tutorial> pTutorial;
    std::optional<Celebration> pCelebration;
    std::unique_ptr<moreappsbutton> pMoreAppsButton;  // only in the store editions with cross-promotion
};

}  // namespace frostfin
