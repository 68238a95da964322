/*
 * Deals animals onto shuffled places, sends them to a waiting line after a timed look, and checks
 * where the child puts them back. nextIteration clears the old deal, deals each animal and starts
 * the exposition, whose timers end in expositionComplete. Only there do the animals become pieces
 * of pBoard and the input opens; the board's callbacks then keep markers and hints up to date
 * until checkResult. An animal's deal index ties everything together: it is its place in pItems,
 * its marker in pReferences, and the id of its piece and target.
 */
#include "core/booksystem/sceneitems/games/memory/memorizepositions.h"

#include "core/booksystem/sceneitems/elasticbutton.h"
#include "core/booksystem/sceneitems/games/common/effects.h"
#include "core/booksystem/soundmanager.h"
#include "core/libs/canvas.h"
#include "core/libs/instructions/drag.h"
#include "core/libs/instructions/tap.h"
#include "core/libs/syllabicdiccionary.h"
#include "core/libs/tablehelper.h"
#include "core/libs/wallet/wallet.h"
#include "engine/base/log.h"
#include "engine/display/image.h"

namespace frostfin::memory {
namespace {

const ItemRegistration<memorizepositions> registration("memory.memorizepositions");

constexpr int kFewestPlaces = 2;
constexpr Point kCountDownAt{380, 300};
constexpr double kCountDownScale = 0.7;
constexpr Millis kGrowFrom = 500ms, kGrowTime = 700ms, kWalkTime = 700ms, kGlideTime = 400ms;
constexpr double kTallestWaiting = 100;  // units, so that the whole line fits
constexpr Millis kWrongPause = 2000ms;
constexpr double kHintAbove = 100;  // from the feet, so that the finger starts on the animal

}  // namespace

Ref<Group> memorizepositions::build(const ItemSource& source) {
    beforeBuild(source);
    const XmlNode items = pItemXML.required("items");
    pItemScale = items.number("scale").value_or(1);
    // Empty keys are skipped, so a trailing comma in the list does no harm.
    for (const std::string& key : explode(items.requiredAttribute("ids"), ","))
        if (!key.empty()) pXMLItems.push_back(key);
    syllabicdiccionary::load();
    // All keys are checked before play because dealItem uses the dictionary entry without testing
    // it.
    for (const std::string& key : pXMLItems)
        if (const auto entry = syllabicdiccionary::getItem(key, {.language = "base"}); !entry || !entry->spine)
            throw XmlError(fmt::format("{}: {} is no animal of the dictionary", pGameModule, key));
    if (getLength(pXMLItems) < 2) throw XmlError(pGameModule + " needs two animals or more");
    pXMLItems = unsortTable(pXMLItems);

    for (const XmlNode& position : requiredList("positions", "position"))
        pPositions.push_back({position.requiredNumber("left"), position.requiredNumber("top")});
    if (getLength(pPositions) < kFewestPlaces)
        throw XmlError(fmt::format("{} needs {} places or more", pGameModule, kFewestPlaces));
    if (!pCheckButton) throw XmlError(pGameModule + " needs its check button");
    pReference = pItemXML.required("reference");
    pOrigin = pItemXML.required("itemsorigin");
    // Tried once here so that a missing number stops the build and not a round. The scale and
    // centeroffset attributes stay optional.
    for (const char* needed : {"center", "top", "xoffset", "yoffset"}) pOrigin.requiredNumber(needed);
    pVoices = pResourcePath + pItemXML.attribute("voices").value_or("");
    return pDisplayGroup;
}

void memorizepositions::clearDeal() {
    discard(pCountDown);
    pBoard.clear();  // removes the animals that it holds
    // Until the exposition ends the board holds no animals, so their figures have to be removed
    // here too.
    for (const Item& item : std::exchange(pItems, {})) item.animal.figure->removeSelf();
    for (const Ref<Image>& marker : std::exchange(pReferences, {})) marker->removeSelf();
}

void memorizepositions::nextIteration() {
    beforeNextIteration();
    closeInput();  // until the animals have gone to the waiting line
    clearDeal();
    pShowing = true;
    const XmlNode& puzzle = currentPuzzle();
    pExpositionTime = Millis(puzzle.requiredInteger("expositiontime"));
    // Shuffling and then taking the first n gives each animal a different entry of pPositions.
    const std::vector<Point> places = unsortTable(pPositions);
    // A puzzle asking for 0 gets one animal, and one asking for 9 with 6 places gets 6.
    const int n = std::clamp(puzzle.requiredInteger("numitems"), 1, getLength(places));
    const double xOffset = pOrigin.requiredNumber("xoffset"), yOffset = pOrigin.requiredNumber("yoffset");
    // Half the line's length is taken off, so that the line is centred: four animals 150 apart
    // around 500 start at 275 and end at 725.
    const Point lineStart{pOrigin.requiredNumber("center") - (n - 1) * xOffset / 2,
                          pOrigin.requiredNumber("top") - (n - 1) * yOffset / 2};
    for (int i = 0; i < n; ++i) dealItem(i, places[i], lineStart);

    pCountDown = make<instructions::countdown>(pGameGroup);
    pCountDown->setPosition(kCountDownAt);
    pCountDown->setScale(kCountDownScale);
    startExposition();
}

void memorizepositions::dealItem(std::size_t i, Point place, Point lineStart) {
    const Ref<Image> marker = newPicture(pReference);
    marker->setPosition(place);
    marker->isVisible = false;
    // Markers and items are added in the same order, so pReferences[i] belongs to pItems[i].
    pReferences.push_back(marker);

    const std::string key = pXMLItems[pIndex];
    // The position in the list carries over between rounds: with three keys and two animals a
    // round, the first deal takes keys 0 and 1, the next 2 and 0.
    pIndex = (pIndex + 1) % pXMLItems.size();
    const auto entry = syllabicdiccionary::getItem(key, {.language = "base"});
    std::optional<Animal> animal =
        newAnimal(pGameGroup, *entry, {.scale = AnimalLook{}.scale * pItemScale, .feet = place});
    if (!animal) throw XmlError(fmt::format("{}: {} has no figure", pGameModule, key));
    Item item{.animal = std::move(*animal), .pSolution = i};
    const Ref<Skeleton>& figure = item.animal.figure;
    // Animals are never mirrored here, whichever way the dictionary draws them.
    item.pFullScale = std::abs(figure->xScale);
    // Must come before the measuring below, which divides by this scale.
    figure->setScale(item.pFullScale);
    // Its height at scale 1, in the units of the game's area, as it stands posed now.
    const double unitsOnScreen = distance(pGameGroup->localToContent({}), pGameGroup->localToContent({0, 1}));
    // For example, a height of 300 on screen, with 1.5 screen units to one of the game's and a
    // full scale of 0.5, gives 400 at scale 1.
    const double unscaled = figure->contentBounds().height() / unitsOnScreen / item.pFullScale;
    // In that example a scale attribute of 0.8 asks for 0.4, but 100 / 400 allows only 0.25, so
    // 0.25 is used.
    item.pWaitingScale = std::min(pOrigin.number("scale").value_or(1) * item.pFullScale, kTallestWaiting / unscaled);
    const double xOffset = pOrigin.requiredNumber("xoffset"), yOffset = pOrigin.requiredNumber("yoffset");
    // Neighbours shift to opposite sides along x: with an offset of 20, the first goes 20 left and
    // the second 20 right.
    const double zigzag = pOrigin.number("centeroffset").value_or(0) * ((i + 1) % 2 == 0 ? 1 : -1);
    item.pWaiting = {lineStart.x + i * xOffset + zigzag, lineStart.y + i * yOffset};
    // Shrunk only after it was measured; startExposition grows it from here.
    figure->setScale(kTinyScale);
    pItems.push_back(std::move(item));
}

// All delays count from this call. With an exposition of 5000 ms, the animals are grown and the
// clock starts at 1200, the walk begins at 6200, and the board opens at 6900.
void memorizepositions::startExposition() {
    if (pIsFirst) after(kGrowFrom, [this] { gSoundManager->directPlayVoiceOff("look.mp3", pVoices); });
    for (const Item& item : pItems)
        tween(item.animal.figure, {.scale = item.pFullScale,
                                   .time = kGrowTime,
                                   .delay = kGrowFrom,
                                   .easing = easing::outElastic,
                                   .onComplete = [this] { pCountDown->start(pExpositionTime); }});
    const Millis walk = kGrowFrom + kGrowTime + pExpositionTime;
    // Delayed past the growth, because both tweens drive the scale of the same figure.
    for (const Item& item : pItems)
        tween(item.animal.figure, {.x = item.pWaiting.x,
                                   .y = item.pWaiting.y,
                                   .scale = item.pWaitingScale,
                                   .time = kWalkTime,
                                   .delay = walk,
                                   .easing = easing::outQuad});
    after(walk, [this] { pCountDown->isVisible = false; });
    after(walk + kWalkTime, [this] { expositionComplete(); });
}

void memorizepositions::expositionComplete() {
    // The index serves as the target's id, which referenceOf turns back into a number.
    for (std::size_t i = 0; i < pReferences.size(); ++i) pBoard.addTarget(pReferences[i], std::to_string(i));
    for (Item& item : pItems) {
        // The item keeps a pointer to the board's piece, so clearDeal drops the items as soon as
        // it has cleared the board.
        item.piece = &pBoard.addPiece(item.animal.figure, std::to_string(item.pSolution));
        // The animals were shrunk for the line and must regain full size on a marker.
        item.piece->seatedScale = item.pFullScale;
    }
    showFreeMarkers();
    pShowing = false;
    discard(pCountDown);
    openInput();
    if (std::exchange(pIsFirst, false)) gSoundManager->directPlayVoiceOff("place.mp3", pVoices);
    manageInstructions();
}

// Empty both before the exposition has ended, when there is no piece yet, and while the animal has
// no seat on the board.
std::optional<std::size_t> memorizepositions::referenceOf(const Item& item) const {
    if (!item.piece || !item.piece->seat) return {};
    return std::stoul(item.piece->seat->pId);
}

void memorizepositions::onDropOnMarker() {
    playSound("snap");
    showFreeMarkers();
    manageInstructions();
}

// A marker is hidden under the animal that stands on it, and shows again when the animal is lifted off.
void memorizepositions::showFreeMarkers() {
    for (const DropTargets::Target* target : pBoard.targets()) target->object->isVisible = target->held.empty();
}

// Until the first check, a finger shows the first animal that has no place yet where its own is; once all stand
// on places, a hand taps the check button.
void memorizepositions::manageInstructions() {
    if (!pHinting) return;
    // The first in deal order is taken, so the finger stays with one animal until that one has a
    // place.
    const auto unplaced = std::ranges::find_if(pItems, [this](const Item& item) { return !referenceOf(item); });
    if (unplaced == pItems.end()) {
        destroyInstructions();
        pInstructions = make<instructions::tap>(pGameGroup, pCheckButton->pDisplayGroup->position());
        pInstructions->startAnimation();
        return;
    }
    const Point from = unplaced->pWaiting - Point{0, kHintAbove}, to = pReferences[unplaced->pSolution]->position();
    // After the tap hint, an animal lifted off its place needs a finger again.
    if (const Ref<instructions::drag> finger = pInstructions ? pInstructions.as<instructions::drag>() : nullptr)
        finger->changePositions(from, to);
    else {
        destroyInstructions();
        pInstructions = make<instructions::drag>(pGameGroup, instructions::DragPath{.from = from, .to = to});
    }
    // Raised each time, a kept finger included, so that animals moved meanwhile do not cover it.
    pInstructions->toFront();
    pInstructions->startAnimation();
}

// The input closes first, so that no animal can be dragged while the wrong ones glide home. Hints
// end for good here, whatever the outcome.
void memorizepositions::checkResult() {
    closeInput();
    pHinting = false;
    destroyInstructions();
    bool allRight = true;
    for (Item& item : pItems) {
        // An animal without a place yields an empty optional, which equals no index, so it counts
        // as wrong.
        if (referenceOf(item) == item.pSolution) continue;
        allRight = false;
        // Shown on its own place, where another animal may stand too: the board is wrong anyway.
        if (item.piece && item.piece->seat) std::erase(std::exchange(item.piece->seat, nullptr)->held, item.piece);
        tween(item.animal.figure, {.x = pReferences[item.pSolution]->x,
                                   .y = pReferences[item.pSolution]->y,
                                   .scale = item.pFullScale,
                                   .time = kGlideTime,
                                   .easing = easing::outQuad});
    }
    if (allRight) {
        gWallet->addCoins(kCoinsPerBoard, pGameGroup->localToContent(kCanvasCentre), {.oneIconPerCoin = true});
        goodAnswer();
    } else {
        // The pause outlasts the glide of 400 ms, which leaves time to see the right places before
        // the next deal.
        badAnswer([this] { badAnswerCallback(); }, kWrongPause);
    }
}

// The same round again, on the same puzzle, with the next animals on newly shuffled places.
void memorizepositions::badAnswerCallback() {
    // Round and puzzle counters both step back so that nextIteration comes to this round again.
    // pIndex is left alone, which is why other animals follow.
    --pIteration;
    pXMLPuzzles.pIndex = std::max(0, pXMLPuzzles.pIndex - 1);
    nextIteration();
}

void memorizepositions::destroy() {
    clearDeal();
    afterDestroy();
}

}  // namespace frostfin::memory
