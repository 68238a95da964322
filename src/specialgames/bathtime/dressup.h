// After the earlier bath, the clean panda tries on what the menu at the right holds: a tap puts a thing on, or
// takes it off, and a thing of the same kind takes the place of the one worn. The green button wins the bath.
#pragma once

#include <map>

#include "core/booksystem/sceneitems/games/common/piecetray.h"
#include "core/booksystem/scenelayer.h"
#include "engine/skeleton/skeleton.h"
#include "specialgames/specialgame.h"

namespace frostfin {

class dressup : public SpecialGame {
public:
    static constexpr char kName[] = "specialgames.bathtime.dressup";

    struct Accessory {
        std::string pId;  // names its picture in the menu and the panda's layer
        Size size;
        int pChannel;  // of the things of which the panda wears one at a time
        Ref<Image> image;
    };

    dressup();
    void create() override;
    /// Playing again starts the bath, not the dress-up.
    void startGame(std::optional<int> level = {}) override;

    void onSelectItem(const Accessory& accessory);
    /// The panda's layer of that accessory, as it is now.
    double alphaOf(const std::string& id) const;

    scenelayer pLayer{this};
    Ref<Skeleton> pPanda;
    std::vector<Accessory> pAccessories;  // in the menu's order
    std::map<int, std::string> pWorn;     // by channel
    std::optional<PieceTray> pMenu;
    Ref<Group> pCheckButton;

private:
    void buildMenu();
    void fade(const std::string& id, double alpha);

    std::map<std::string, Handle> pFades;
};

}  // namespace frostfin
