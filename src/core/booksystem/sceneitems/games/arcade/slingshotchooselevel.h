// The overlay in which the child picks a level of the slingshot: those already won, or the next one.
// Picking one is its only way out.
#pragma once

#include "core/gameitem.h"
#include "engine/display/displayobject.h"

namespace frostfin::arcade {

class slingshotchooselevel : public Scene {
public:
    static constexpr char kName[] = "core.booksystem.sceneitems.games.arcade.angrybirdschooselevel";

    static void open(GameItem& game);
    void create() override;

    std::vector<Ref<Group>> pButtons;  // level 1 first

private:
    void addButton(int level, int savedLevel);
    void choose(int level);

    bool pChosen = false;
};

}  // namespace frostfin::arcade
