// Memorise the positions: animals stand on marked places for a while, a clock running, and then walk off to a
// waiting line; the child drags each back to its own place and presses the check button. A wrong board shows where
// each belonged, and the same round is dealt again with other animals on other places.
#pragma once

#include "core/booksystem/sceneitems/games/common/animal.h"
#include "core/booksystem/sceneitems/games/common/droptargets.h"
#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "core/libs/instructions/countdown.h"

namespace frostfin::memory {

class memorizepositions : public gameabstract {
public:
    static constexpr int kCoinsPerBoard = 10;

    struct Item {
        Animal animal;
        std::size_t pSolution = 0;  // its own marker
        double pFullScale = 1, pWaitingScale = 1;
        Point pWaiting;
        DropTargets::Piece* piece = nullptr;  // from the end of the exposition on
    };

    memorizepositions() : gameabstract("memorizepositions") {}
    Ref<Group> build(const ItemSource& source) override;
    void destroy() override;

    std::vector<Item> pItems;             // of the deal, in deal order
    std::vector<Ref<Image>> pReferences;  // the markers of the deal
    bool pShowing = false;                // from the deal until the animals have reached the waiting line
    Ref<instructions::countdown> pCountDown;
    /// The finger or the hand that shows what to do next, if any.
    const Ref<instructions::Hint>& hint() const { return pInstructions; }

private:
    void nextIteration() override;
    void checkResult() override;
    void clearDeal();
    void dealItem(std::size_t i, Point place, Point lineStart);
    void startExposition();
    void expositionComplete();
    void manageInstructions();
    void badAnswerCallback();
    /// The marker that the animal stands on, if any.
    std::optional<std::size_t> referenceOf(const Item& item) const;

    std::vector<std::string> pXMLItems;  // dictionary keys, read round and round
    std::size_t pIndex = 0;
    std::vector<Point> pPositions;
    XmlNode pReference, pOrigin;
    Millis pExpositionTime{};
    bool pIsFirst = true;   // until the first exposition of the game's life has ended
    bool pHinting = true;   // until the first check of the game's life
    double pItemScale = 1;  // of every animal, against the dictionary's
    std::string pVoices;    // the folder of the game's own voices
    void onDropOnMarker();
    void showFreeMarkers();

    // The board judges nothing as an animal is let go: the check button does, and the last place within reach wins.
    DropTargets pBoard{*this,
                       {.reach = 100,
                        .choice = DropTargets::Choice::last,
                        .judge = [](const DropTargets::Piece&, const DropTargets::Target&) { return Verdict::seated; },
                        .onLift = [this](DropTargets::Piece&) { showFreeMarkers(); },
                        .onDrop = [this](DropTargets::Piece&, DropTargets::Target&, Verdict) { onDropOnMarker(); },
                        .heldScale = 1}};
};

}  // namespace frostfin::memory
