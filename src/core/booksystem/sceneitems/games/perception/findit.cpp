/*
 * Runs a round of searching: a random pick of the picture's items, each with an icon on the box
 * and a hit area over the picture. The two lists grow in step, so that one index names both the
 * icon and its place. A round clears the old pairs, shows the picture, brings the box forward and
 * adds the new pairs. A tap marks its place as found before it asks for the result, which
 * isAllFound reads from those marks.
 */
#include "core/booksystem/sceneitems/games/perception/findit.h"

#include "core/booksystem/sceneitems/games/common/effects.h"
#include "core/libs/autosizedimage.h"
#include "core/libs/canvas.h"
#include "core/libs/instructions/tap.h"
#include "core/libs/tablehelper.h"
#include "core/libs/wallet/wallet.h"
#include "engine/display/shapes.h"

namespace frostfin::perception {
namespace {

const ItemRegistration<findit> registration("perception.findit");

constexpr double kLargestIcon = 130;
constexpr double kPopFrom = 0.3;

}  // namespace

Ref<Group> findit::build(const ItemSource& source) {
    beforeBuild(source);
    // The pictures keep clear of the box, so the page gives its place to both.
    const XmlNode box = pItemXML.required("statement");
    const Size size{box.requiredNumber("width"), box.requiredNumber("height")};
    pStatementBg = newAutoSizedImage(pGameGroup, pResourcePath + box.text(), size, {box.requiredNumber("left"), 0});
    fromDeviceTop(pStatementBg, box.requiredNumber("fromdevicetop"));
    pInstructions = make<instructions::tap>(pGameGroup);
    return pDisplayGroup;
}

void findit::nextIteration() {
    beforeNextIteration();
    clearObjects();
    showPicture(currentPuzzle().required("base"));
    pStatementBg->toFront();
    // chooseObjects never returns an empty list, and the back() below relies on that.
    for (const XmlNode& item : chooseObjects()) addObject(item);
    // The icons lie in a pile, so the last is the one that the child sees.
    pointAt(pTouchableObjects.back().area->position());
}

std::vector<XmlNode> findit::chooseObjects() const {
    // Only the number of positions matters here: it says how many items a round asks for.
    const std::size_t wanted = pItemXML.children("initialpositions", "position").size();
    std::vector<XmlNode> items = unsortTable(currentPuzzle().children("objects", "item"));
    // Asking for 6 of 5 items would make the resize below add blank nodes, and asking for none
    // would leave a round with nothing to tap.
    if (wanted == 0 || wanted > items.size())
        throw XmlError(fmt::format("{} cannot ask for {} of {} objects", pGameModule, wanted, items.size()));
    items.resize(wanted);
    return items;
}

void findit::clearObjects() {
    // The exchange leaves the list empty, so the next round's indices start from 0 again.
    for (const Icon& icon : std::exchange(pObjects, {})) icon.image->removeSelf();
    for (const HidingPlace& place : std::exchange(pTouchableObjects, {})) place.area->removeSelf();
}

void findit::addObject(const XmlNode& item) {
    const Size size{item.requiredNumber("width"), item.requiredNumber("height")};
    // The longer side is brought down to the limit, and a small picture is never enlarged: 260 by
    // 100 gets 130 / 260 = 0.5, while 80 by 60 stays at 1.
    const Icon icon{newPicture(item), std::min(1.0, kLargestIcon / std::max(size.width, size.height))};
    icon.image->setPosition(pStatementBg->position());
    icon.image->setScale(icon.pOriginalScale);
    pObjects.push_back(icon);

    const Ref<Shape> area = newHitArea(pGameGroup, Rect::around(item.position(), size));
    // The id is the size before the push below, which is the index that this area is about to get
    // and that its icon already has.
    onTap(area, [this, id = pTouchableObjects.size()] { onTapObject(id); }, {.once = true});
    pTouchableObjects.push_back({area});
}

void findit::onTapObject(std::size_t id) {
    HidingPlace& place = pTouchableObjects[id];
    place.pFound = true;

    const auto& [icon, scale] = pObjects[id];
    popIn(*this, icon, kPopFrom * scale, 700ms, scale);
    // The shrinking starts at 1000ms, after the 700ms pop has ended, so the two do not pull at the
    // scale together. It also uncovers the icons beneath in the pile.
    tween(icon, {.scale = kTinyScale, .time = 300ms, .delay = 1000ms});
    starBurst(pGameGroup, place.area->position());
    destroyInstructions();
    gWallet->addCoins(kCoinsPerFind, place.area->localToContent({}), {.oneIconPerCoin = true});
    checkResult();
}

bool findit::isAllFound() const {
    return std::ranges::all_of(pTouchableObjects, &HidingPlace::pFound);
}

}  // namespace frostfin::perception
