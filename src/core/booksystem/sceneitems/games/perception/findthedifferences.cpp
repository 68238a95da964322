/*
 * Keeps, for every difference of the current picture, a pair of hidden markers and one found flag
 * that they share. A round replaces the pairs, and a tap on either marker shows both, pays coins
 * and asks for the result. The hint fades the unfound markers in and out, and while it runs
 * pShowingHint turns away both taps and further hints. setShowingHint is the one place that
 * changes this flag, so the button's face always agrees with it.
 */
#include "core/booksystem/sceneitems/games/perception/findthedifferences.h"

#include "core/booksystem/sceneitems/games/common/effects.h"
#include "core/booksystem/sceneitems/games/common/layout.h"
#include "core/libs/autosizedimage.h"
#include "core/libs/instructions/tap.h"
#include "core/libs/wallet/wallet.h"

namespace frostfin::perception {
namespace {

const ItemRegistration<findthedifferences> registration("perception.findthedifferences");

constexpr Millis kHintFade = 200ms, kHintHold = 1200ms;

}  // namespace

Ref<Group> findthedifferences::build(const ItemSource& source) {
    beforeBuild(source);
    buildHintButton(pItemXML.required("hint"));
    pInstructions = make<instructions::tap>(pGameGroup, Point{});
    return pDisplayGroup;
}

void findthedifferences::buildHintButton(const XmlNode& element) {
    const Ref<Group> button = newGroup(pGameGroup);
    const auto face = [&](std::string_view attribute) {
        return newAutoSizedImage(button, kCommonResources + element.requiredAttribute(attribute), element.size());
    };
    pHintButton = {button, face("image"), face("selectedimage")};
    // This needs both faces in place, as it shows one and hides the other.
    setShowingHint(false);
    button->setPosition(element.position());
    onTap(button, [this] { showHint(); });
}

void findthedifferences::nextIteration() {
    beforeNextIteration();
    clearDifferences();
    const XmlNode picture = currentPuzzle().required("image");
    showPicture(picture);
    pBackgroundImage->setPosition(pointOf(picture));

    const std::vector<XmlNode> positions = currentPuzzle().children("differences", "position");
    // An empty list would break the front() below, and isAllFound would hold before a single tap.
    if (positions.empty()) throw XmlError(picture.text() + " has no differences");
    for (const XmlNode& position : positions) addDifference(pointOf(position));
    // A hint asked for when everything is found starts no tween that could end it, so the flag is
    // cleared for the new round.
    setShowingHint(false);
    pointAt(pointOf(positions.front()));
}

void findthedifferences::clearDifferences() {
    for (const Difference& difference : std::exchange(pDifferences, {}))
        for (const Ref<Image>& marker : difference.markers) marker->removeSelf();
}

void findthedifferences::addDifference(Point place) {
    // The index is taken before the push, since the markers need it while their difference is
    // still being made. A place at (100, 200) gets its twin at (730, 200).
    const std::size_t index = pDifferences.size();
    pDifferences.push_back({{newMarker(place, index), newMarker(place + kToTwin, index)}});
}

Ref<Image> findthedifferences::newMarker(Point place, std::size_t difference) {
    const Ref<Image> marker = newPicture(pItemXML.required("marker"));
    marker->setPosition(place);
    marker->alpha = 0;
    // The marker is fully transparent until found, yet it has to receive the tap that finds it.
    marker->isHitTestable = true;
    // The tap keeps an index and not a reference, because pDifferences may move its elements as it
    // grows.
    onTap(marker,
          [this, place, difference] { onTapDifference(pDifferences[difference], pGameGroup->localToContent(place)); });
    return marker;
}

void findthedifferences::onTapDifference(Difference& difference, Point paidFrom) {
    // A find during a hint would also be undone on screen, as the hint's second fade would hide
    // the marker again.
    if (pShowingHint || difference.isFound) return;  // either marker of a difference finds it
    difference.isFound = true;
    for (const Ref<Image>& marker : difference.markers) {
        marker->alpha = 1;
        popIn(*this, marker, kTinyScale);
    }
    gWallet->addCoins(kCoinsPerFind, paidFrom);
    react("ok");
    destroyInstructions();
    checkResult();
}

void findthedifferences::showHint() {
    if (pShowingHint) return;
    setShowingHint(true);
    for (const Difference& difference : pDifferences) {
        // Found markers have to stay visible, and the fade to 0 would hide them.
        if (difference.isFound) continue;
        for (const Ref<Image>& marker : difference.markers) {
            tween(marker, {.alpha = 1, .time = kHintFade});
            // The fade in ends at 200ms, this one starts at 1200ms and the hint is over at 1400ms.
            // Each marker reports its end, which does no harm, as the repeated calls set the same
            // state.
            tween(marker,
                  {.alpha = 0, .time = kHintFade, .delay = kHintHold, .onComplete = [this] { setShowingHint(false); }});
        }
    }
}

void findthedifferences::setShowingHint(bool isShowing) {
    pShowingHint = isShowing;
    pHintButton.pNormal->isVisible = !isShowing;
    pHintButton.pSelected->isVisible = isShowing;
}

bool findthedifferences::isAllFound() const {
    return std::ranges::all_of(pDifferences, &Difference::isFound);
}

}  // namespace frostfin::perception
