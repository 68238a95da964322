/*
 * Deals each round in two halves: the scene's things, of which a random set pops in, and a row of
 * numbers, one of which is their count. Both halves come from a single dealCount(), so the things
 * shown and the right option agree. OptionRow takes the taps and calls back into goodAnswer() or
 * badAnswer().
 */
#include "core/booksystem/sceneitems/games/maths/countitems.h"

#include "core/booksystem/sceneitems/games/common/effects.h"
#include "core/booksystem/sceneitems/games/common/label.h"
#include "core/booksystem/sceneitems/games/common/layout.h"
#include "core/booksystem/sceneitems/games/maths/counting.h"
#include "core/libs/tablehelper.h"

namespace frostfin::maths {
namespace {

const ItemRegistration<countitems> registration("maths.countitems");

constexpr Millis kPopEach = 120ms, kWrongPause = 200ms;

}  // namespace

Ref<Group> countitems::build(const ItemSource& source) {
    beforeBuild(source);
    pNumbersPositions = positionsOf(pItemXML.required("numberspositions"));
    pOptions = std::make_unique<OptionRow>(
        *this, OptionRow::Rules{.onRight = [this](std::size_t) { goodAnswer(); },
                                .onWrong = [this](std::size_t) { badAnswer(reopenInput(), kWrongPause); }});
    return pDisplayGroup;
}

void countitems::clearBoard() {
    pOptions->clear();
    pNumbers.clear();
    // pObjects is already empty when the first removal runs, so nothing that reads it meanwhile
    // meets a half-removed scene.
    for (const auto& object : std::exchange(pObjects, {})) object->removeSelf();
}

void countitems::nextIteration() {
    beforeNextIteration();
    clearBoard();
    const std::vector<XmlNode> things = currentPuzzle().required("objects").children("object");
    // Every number position gets an offer, so a puzzle needs at least as many things as there are
    // positions; with fewer, dealCount() throws.
    const CountDeal deal = dealCount(things.size(), pNumbersPositions.size());
    // Hidden things are made too, because deal.shown indexes pObjects in the puzzle's order.
    for (const XmlNode& thing : things) {
        const Ref<Image> object = newPicture(thing);
        object->isVisible = false;
        pObjects.push_back(object);
    }
    for (std::size_t i = 0; i < deal.shown.size(); ++i) {
        const Ref<Image>& object = pObjects[deal.shown[i]];
        object->isVisible = true;
        // Tiny until its turn: the third thing pops in 240 ms after the first.
        object->setScale(kTinyScale);
        after(kPopEach * static_cast<int>(i), [this, object] { popIn(*this, object); });
    }

    std::vector<OptionRow::Option> options;
    const XmlNode& button = pItemXML.required("numberbutton");
    for (std::size_t i = 0; i < deal.offers.size(); ++i) {
        Numeral numeral{newGroup(pGameGroup)};
        numeral.face->setPosition(pNumbersPositions[i]);
        newPicture(button, numeral.face)->setPosition({});
        numeral.pText = newLabel(numeral.face, button.required("text"), std::to_string(deal.offers[i]));
        pNumbers.push_back(numeral);
        // The offers differ from one another, so exactly one option is marked right.
        options.push_back({numeral.face, deal.offers[i] == deal.count});
    }
    pOptions->deal(std::move(options));
}

}  // namespace frostfin::maths
