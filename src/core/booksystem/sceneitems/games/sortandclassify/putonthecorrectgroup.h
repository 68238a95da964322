// The habitats: an animal of the album stands beside a few pictures of places, and the child takes it to the one
// where it lives. Its card says which that is; a card whose habitat has no picture lives in the forest.
#pragma once

#include "core/booksystem/sceneitems/games/common/animal.h"
#include "core/booksystem/sceneitems/games/common/droptargets.h"
#include "core/booksystem/sceneitems/games/gameabstract.h"

namespace frostfin::sortandclassify {

class putonthecorrectgroup : public gameabstract {
public:
    static constexpr int kCoins = 8;
    static constexpr Millis kBeforeGoodAnswer = 1000ms, kSlide = 300ms, kHome = 300ms;
    static constexpr double kSlideFrom = 400;
    static constexpr char kFallback[] = "forest";
    /// The cards whose animals take part; the catalogue's order is kept among them.
    static const std::vector<std::string> kCards;

    struct Habitat {
        Ref<DisplayObject> picture;
        std::string id;
    };

    putonthecorrectgroup() : gameabstract("sortandclassify.putonthecorrectgroup"), pBoard(*this, rules()) {}
    Ref<Group> build(const ItemSource& source) override;

    std::vector<Point> pGroupsPositions;
    std::vector<XmlNode> pObjectsXML;  // the cards, shuffled once
    int pIndex = 0;
    std::map<std::string, XmlNode> pGroupsXML;
    std::vector<Habitat> pBackgrounds;  // this round's; the first is where the animal lives
    Ref<Group> pObject;                 // the animal, about its middle
    std::optional<Animal> pAnimal;

private:
    DropTargets::Rules rules();
    void customStartGame() override { pHintWanted = true; }
    void nextIteration() override;
    /// The habitat of the card, as the page shows it.
    std::string habitatOf(const XmlNode& card) const;
    void showHabitats(const std::string& home);
    void showAnimal(const XmlNode& card);
    void onRightDrop();
    void onWrongDrop();

    DropTargets pBoard;
    bool pHintWanted = true;
    Point pStatement;  // where the animal's middle is when it stands at its place
};

}  // namespace frostfin::sortandclassify
