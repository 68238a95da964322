/*
 * Deals rows of pictures in which one slot holds a picture from another group. build reads and
 * shuffles the groups once, and each round takes the next of them, lets dealIntruder choose the
 * slot and the stranger, and hands the row to pOptions. That judges the taps and calls back for a
 * right or a wrong answer.
 */
#include "core/booksystem/sceneitems/games/perception/intruder.h"

#include "core/booksystem/sceneitems/games/common/effects.h"
#include "core/booksystem/sceneitems/games/perception/intruderdeal.h"
#include "core/libs/tablehelper.h"

namespace frostfin::perception {
namespace {

const ItemRegistration<intruder> registration("perception.intruder");

// A tap is judged a moment after it, as a pressed button springs back; a round dealt meanwhile drops it.
constexpr Millis kVerdictAfter = 300ms, kWrongPause = 500ms, kPopEach = 120ms;

}  // namespace

Ref<Group> intruder::build(const ItemSource& source) {
    beforeBuild(source);
    for (const XmlNode& group : requiredList("groups", "group")) {
        // The result is dropped: the call insists on an item, since dealIntruder refuses an empty
        // group.
        group.required("item");
        pXMLGroups.push_back(group.children("item"));
    }
    if (pXMLGroups.size() < 2) throw XmlError(fmt::format("{} needs two groups or more", pGameModule));
    pXMLGroups = unsortTable(pXMLGroups);
    pOptions = std::make_unique<OptionRow>(
        *this, OptionRow::Rules{.verdictAfter = kVerdictAfter,
                                .onRight = [this](std::size_t) { goodAnswer(); },
                                .onWrong = [this](std::size_t) { badAnswer(reopenInput(), kWrongPause); }});
    return pDisplayGroup;
}

void intruder::nextIteration() {
    beforeNextIteration();
    pOptions->clear();
    pObjects.clear();
    // With three groups the rounds show 0, 1, 2 and then 0 again, in the shuffled order.
    const std::size_t shown = pIndex++ % pXMLGroups.size();
    std::vector<std::size_t> sizes;
    for (const auto& group : pXMLGroups) sizes.push_back(group.size());
    const IntruderDeal deal = dealIntruder(sizes, shown, rng());

    std::vector<OptionRow::Option> options;
    const std::vector<XmlNode>& items = pXMLGroups[shown];
    for (std::size_t slot = 0; slot < items.size(); ++slot) {
        const bool isIntruder = slot == deal.slot;
        // The intruder keeps its own picture and size, and stands where the item that it replaces would.
        const Ref<Image> picture = newPicture(isIntruder ? pXMLGroups[deal.group][deal.item] : items[slot]);
        // The place comes from the replaced item even for the intruder, and a missing coordinate
        // counts as 0.
        picture->setPosition({items[slot].number("left").value_or(0), items[slot].number("top").value_or(0)});
        picture->setScale(kTinyScale);
        // The pictures wait at a tiny scale and pop up one after another: slot 0 at once, slot 1
        // after 120ms, slot 3 after 360ms.
        after(kPopEach * static_cast<int>(slot), [this, picture] { popIn(*this, picture); });
        pObjects.push_back(picture);
        options.push_back({picture, isIntruder});
    }
    pOptions->deal(std::move(options));
}

}  // namespace frostfin::perception
