// The shopping list: a list of animals and how many of each is shown for a while; then the child drags that many
// copies of each from the shop into the basket and presses the check button. Each round's list is longer.
#pragma once

#include "core/booksystem/sceneitems/games/common/animal.h"
#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "core/booksystem/sceneitems/games/memory/shoplistrules.h"
#include "core/booksystem/sceneitems/simpletext.h"
#include "core/libs/instructions/countdown.h"

namespace frostfin::memory {

class shoplist : public gameabstract {
public:
    static constexpr int kCoinsPerList = 15;
    static constexpr double kBasketReach = 300;

    struct Tally {
        int pNumber = 0;
        Ref<simpletext> pText;
        Ref<Group> pObject;
        Ref<Image> picture;
    };
    struct Entry {  // as the list shows it
        Ref<Image> picture;
        Ref<simpletext> count;
    };

    shoplist() : gameabstract("memory.shoplist") {}
    Ref<Group> build(const ItemSource& source) override;
    void destroy() override;

    std::vector<Animal> pTrash;       // the shop's animals, in the order of the objects
    std::vector<Tally> pTotalList;    // one for each object
    std::vector<Entry> pListEntries;  // of the list now shown
    Ref<Group> pUserList;             // the list and the veil behind it
    Point pBasket;
    bool pShowingList = true;  // input stays closed until the list has gone
    Ref<Image> pOK, pKO;
    /// The finger or the hand that shows what to do next, if any.
    const Ref<instructions::Hint>& hint() const { return pInstructions; }

private:
    void nextIteration() override;
    void checkResult() override;
    void buildTally(std::size_t i, const XmlNode& object);
    void buildShopAnimal(const XmlNode& object);
    void showList();
    void expositionComplete();
    Ref<DisplayObject> makeCopy(std::size_t object);
    void onCopyDropped(std::size_t object, const Ref<DisplayObject>& copy, Drag& drag);
    void resetTotalList();
    bool isSolutionOk() const;
    void startHint();

    std::vector<XmlNode> pXMLObjects;
    std::vector<ListEntry> pSolution;
    XmlNode pNumberStyle, pListBackground;
    Ref<instructions::countdown> pCountDown;
    Millis pExpositionTime{};
    std::string pVoices;
    double pShopScale = 1;
};

}  // namespace frostfin::memory
