// Tidy up: things lie about on the grass, and the child drags each into the box whose label shows it. A box opens
// while a thing is held over it; the round is over when everything is put away.
#pragma once

#include "core/booksystem/sceneitems/games/common/droptargets.h"
#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "engine/display/image.h"

namespace frostfin::sortandclassify {

class tidyup : public gameabstract {
public:
    static constexpr int kCoinsPerThing = 5;
    static constexpr Millis kShrink = 300ms, kBeforeGoodAnswer = 1000ms, kHintDelay = 1000ms;

    struct Container {
        Ref<Group> group;  // its two pictures, on the game's area
        Ref<Image> open, closed;
        std::string id;
        Point pCenter;       // its opening, where things go in
        Ref<Group> opening;  // a mark at pCenter: the drop target
    };
    struct Object {
        Ref<Group> group;  // centred on its pictures
        Ref<Image> back, picture, front;
        std::string id;
        std::string pAudioFile;
        Handle pPopIn;
    };

    tidyup();
    Ref<Group> build(const ItemSource& source) override;

    std::vector<Container> pContainers;  // in the order of the page, which is also the order of the search
    std::vector<Object> pObjects;        // this round's
    int pNumObjects = 0;
    int pCollectedObjects = 0;

private:
    void nextIteration() override;
    /// The list for the player's language when the item has one.
    std::vector<XmlNode> localised(const std::string& list, const std::string& tag) const;
    void addContainer(const XmlNode& element);
    void addObject(const XmlNode& item, Point place);
    Object& objectOf(const DropTargets::Piece& piece);
    const Container& containerOf(const DropTargets::Target& target) const;
    void lift(Object& object);
    void showWhole(Object& object);
    void onRightDrop(Object& object, const Container& container);
    void onWrongDrop(Object& object);
    void objectInContainer(Object& object);
    void showOpen(const Container* container);
    void closeContainers() { showOpen(nullptr); }
    void pointAtFirst();

    DropTargets pBoard;
};

}  // namespace frostfin::sortandclassify
