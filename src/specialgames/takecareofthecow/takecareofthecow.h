// The cow's care: her needs run down, she thinks of the one that is due, and the child brings the right item from
// the menu at the right. Right items make her happier and pay coins; wrong ones and waiting make her sadder. At full
// happiness the game is won; at none she faints and it starts again.
#pragma once

#include <map>

#include "core/libs/instructions/tap.h"
#include "core/libs/spineobject.h"
#include "specialgames/specialgame.h"
#include "specialgames/takecareofthecow/cowneeds.h"

namespace frostfin {

class takecareofthecow : public SpecialGame {
public:
    using Need = cow::Need;

    struct MenuItem {
        Need need;
        Ref<Skeleton> figure;
    };

    struct GivenItem {
        Need need;
        Ref<Skeleton> figure;
        double foot = 0;  // from its origin down to its lower edge
    };

    takecareofthecow();
    void create() override;

    void resetGame();
    void addHappiness(double amount);

    cow::Needs pNeeds;
    cow::Happiness pHappiness;
    bool pItemInPlay = false;
    Ref<Skeleton> pCow;
    Ref<Image> pThought;  // the picture of the pending need's item
    std::vector<MenuItem> pMenu;
    std::optional<GivenItem> pGiven;
    Ref<instructions::tap> pHint;  // until the first right answer
    Ref<Image> pMarker;
    int pResets = 0;

private:
    void introduce() override;
    void leave() override;

    void buildBar();
    void buildCow();
    void buildMenu();
    void onTouchMenuItem(const MenuItem& item);
    void giveItem(Need need);
    void okItemAction();
    void finishItem();
    void wrongItemOut(Millis delay);
    void itemLeft(double happiness);
    void removeItem();
    void timeGoesBy();
    void showThought();
    void hideThought();
    void lose();
    void win();
    void cheer(const std::string& animation);
    std::string getIdleAnimation() const;

    Ref<Group> pPlayGroup;
    Handle pTick, pTimer2;  // the next tick; the item's next step, the end or the reset
    std::map<std::string, Sound> pSounds;
};

}  // namespace frostfin
