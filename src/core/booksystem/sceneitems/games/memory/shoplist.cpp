/*
 * Runs rounds of a memory game in which a list is shown and then filled from a shop. build makes
 * the shop's figures and one tally for each object once; nextIteration draws a new pSolution,
 * clears the tallies and calls showList. When the list has faded, expositionComplete opens input;
 * each copy dropped near the basket raises its tally, and checkResult compares the tallies with
 * pSolution. pXMLObjects, pTrash and pTotalList share one index, which ListEntry.object also uses,
 * so their order must stay the same. pShowingList keeps copies from being dragged while the list
 * covers the shop.
 */
#include "core/booksystem/sceneitems/games/memory/shoplist.h"

#include "core/booksystem/sceneitems/elasticbutton.h"
#include "core/booksystem/sceneitems/games/common/copysource.h"
#include "core/booksystem/sceneitems/games/common/effects.h"
#include "core/booksystem/sceneitems/games/common/label.h"
#include "core/booksystem/soundmanager.h"
#include "core/libs/canvas.h"
#include "core/libs/instructions/drag.h"
#include "core/libs/instructions/tap.h"
#include "core/libs/syllabicdiccionary.h"
#include "core/libs/tablehelper.h"
#include "core/libs/wallet/wallet.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"

namespace frostfin::memory {
namespace {

const ItemRegistration<shoplist> registration("memory.shoplist");

constexpr int kFewestObjects = 2;
constexpr Point kTallyBoard{730, 370};  // the middle of the board drawn behind the tallies
constexpr double kGrid = 200, kCountAside = 80;
constexpr double kTallyScale = 0.7, kListScale = 0.6;
constexpr int kTallyFontSize = 56;
constexpr Point kMarks{750, 350};
constexpr Point kCountDownAside{250, 180};
constexpr double kCountDownScale = 0.65;
constexpr Millis kVoiceDelay = 500ms, kFade = 300ms, kWrongPause = 2000ms;
constexpr double kHintAbove = 100;
constexpr Color kVeil = kBlack.withAlpha(0.85);

// How each kind of animal stands in the shop, from its dictionary scale b: some are turned, and some drawn smaller.
std::pair<double, double> shopScale(const std::string& id, double b) {
    // A negative x scale mirrors a figure, while the absolute value in y keeps it upright whatever
    // the sign of b: with b = -0.5 the lamb gets {0.5, 0.5}, and the last line would give {-0.5,
    // 0.5}.
    if (id == "LAMB") return {-b, std::abs(b)};
    if (id == "PIG") return {-0.9 * b, -0.9 * b};
    if (id == "HORSE") return {0.8 * b, 0.8 * b};
    return {b, std::abs(b)};
}

}  // namespace

Ref<Group> shoplist::build(const ItemSource& source) {
    beforeBuild(source);
    // The button is needed beyond the check itself: onCopyDropped takes its position for the tap
    // hint, so its absence must stop the build here.
    if (!pCheckButton) throw XmlError(pGameModule + " needs its check button");
    pXMLObjects = requiredList("objects", "object");
    if (getLength(pXMLObjects) < kFewestObjects)
        throw XmlError(fmt::format("{} needs {} objects or more", pGameModule, kFewestObjects));
    pShopScale = pItemXML.required("objects").number("scale").value_or(1);
    const XmlNode notebook = pItemXML.required("notebook");
    pNumberStyle = notebook.required("objectnumber");
    pListBackground = pItemXML.required("listbackground");
    const XmlNode basket = pItemXML.required("basket");
    pBasket = {basket.requiredNumber("left"), basket.requiredNumber("top")};
    pVoices = pResourcePath + pItemXML.attribute("voices").value_or("");

    syllabicdiccionary::load();
    for (std::size_t i = 0; i < pXMLObjects.size(); ++i) buildTally(i, pXMLObjects[i]);
    for (const XmlNode& object : pXMLObjects) buildShopAnimal(object);
    // Each figure in the shop hands out copies under its own index i, and that index is what later
    // picks the tally to raise.
    for (std::size_t i = 0; i < pTrash.size(); ++i)
        giveCopies(*this, {.source = pTrash[i].figure,
                           .makeCopy = [this, i] { return makeCopy(i); },
                           .adopt =
                               [this, i](const Ref<DisplayObject>& copy) {
                                   // The callbacks are handed over before the drag they need
                                   // exists, so they share this cell, which is filled as soon as
                                   // makeDraggable returns. It holds a plain pointer and does not
                                   // keep the drag alive.
                                   const auto drag = std::make_shared<Drag*>(nullptr);
                                   Ref<Drag> made = makeDraggable(
                                       copy, {.isOpen = [this] { return !pShowingList; },
                                              .onLift =
                                                  [this] {
                                                      if (pInstructions) pInstructions->hide();
                                                  },
                                              .onDrop = [this, i, copy, drag] { onCopyDropped(i, copy, **drag); },
                                              .onAbort = [drag] { (*drag)->goHomeAndVanish(200ms); }});
                                   *drag = &*made;
                                   return made;
                               }});
    pOK = newPicture(notebook.required("listok"));
    pKO = newPicture(notebook.required("listko"));
    for (const Ref<Image>& mark : {pOK, pKO}) mark->setPosition(kMarks), mark->isVisible = false;
    return pDisplayGroup;
}

void shoplist::buildTally(std::size_t i, const XmlNode& object) {
    Tally tally;
    tally.pObject = newGroup(pGameGroup);
    // Two to a row, each count beside its picture, the pair of them centred on the board as the list's are.
    tally.pObject->setPosition(kTallyBoard + Point{(static_cast<double>(i % 2) - 0.5) * kGrid - kCountAside / 2,
                                                   (static_cast<double>(i / 2) - 0.5) * kGrid});
    tally.picture = newPicture(object, tally.pObject);
    tally.picture->setPosition({});
    tally.picture->setScale(kTallyScale);
    XmlNode style = pNumberStyle;
    style.setProperty("fontsize", std::to_string(kTallyFontSize));
    tally.pText = newLabel(tally.pObject, style, "0", {kCountAside, 0});
    pTotalList.push_back(std::move(tally));
}

void shoplist::buildShopAnimal(const XmlNode& object) {
    const std::string id = object.requiredAttribute("id");
    const auto entry = syllabicdiccionary::getItem(id, {.language = "base"});
    // An entry without a spine is refused too, because the scale below is read from it.
    if (!entry || !entry->spine) throw XmlError(fmt::format("{}: {} is no animal of the dictionary", pGameModule, id));
    std::optional<Animal> animal = newAnimal(pGameGroup, *entry, {.feet = object.position()});
    if (!animal) throw XmlError(fmt::format("{}: {} has no figure", pGameModule, id));
    // Three factors make up the scale: 0.5 in the dictionary, a correction of 1.2 and a shop scale
    // of 1 give b = 0.6, which shopScale turns into 0.48 both ways for a horse. The result
    // replaces the scale that newAnimal gave the figure.
    const double b = entry->spine->xScale * entry->scalecorrection * pShopScale;
    std::tie(animal->figure->xScale, animal->figure->yScale) = shopScale(id, b);
    pTrash.push_back(std::move(*animal));
}

// Starts a round, and also repeats one after a wrong answer. The old countdown goes before the old
// list because it is a child of that list's group.
void shoplist::nextIteration() {
    beforeNextIteration();
    closeInput();
    pShowingList = true;
    discard(pCountDown);
    discard(pUserList);
    pOK->isVisible = pKO->isVisible = false;
    pExpositionTime = Millis(currentPuzzle().requiredInteger("expositiontime"));
    // Round 3, for example, draws two different animals with 1 to 3 of each, if the shop has that
    // many kinds.
    pSolution = drawList(pIteration, getLength(pXMLObjects));
    resetTotalList();
    showList();
}

// The number and its label are changed together here and in onCopyDropped, so what the child reads
// is what isSolutionOk compares.
void shoplist::resetTotalList() {
    for (Tally& tally : pTotalList) {
        tally.pNumber = 0;
        tally.pText->changeText(0);
    }
}

void shoplist::showList() {
    pUserList = newGroup(pGameGroup);
    pUserList->setPosition(kCanvasCentre);
    // The veil covers the whole canvas and takes the touches, so that nothing under the list can
    // be reached.
    newRect(pUserList, Rect::around({}, kCanvas), kVeil)->swallowInput();
    newPicture(pListBackground, pUserList)->setPosition({});
    pListEntries.clear();
    // One entry gets a single column, with its picture at x -40 and its count at 40. Three entries
    // make two columns and two rows: the first stands at (-140, -100), the second at (60, -100)
    // and the third at (-140, 100).
    const int entries = getLength(pSolution), columns = std::min(2, entries), rows = (entries + 1) / 2;
    for (int j = 0; j < entries; ++j) {
        const Point at{(j % 2 - (columns - 1) / 2.0) * kGrid - kCountAside / 2, (j / 2 - (rows - 1) / 2.0) * kGrid};
        const XmlNode& object = pXMLObjects[pSolution[j].object];
        const Size size{object.requiredNumber("userlistwidth"), object.requiredNumber("userlistheight")};
        const Ref<Image> picture = newPicture(object.requiredAttribute("userlistimg"), size, pUserList);
        picture->setPosition(at);
        picture->setScale(kListScale);
        const Ref<simpletext> count =
            newLabel(pUserList, pNumberStyle, std::to_string(pSolution[j].count), at + Point{kCountAside, 0});
        pListEntries.push_back({picture, count});
    }
    pCountDown = make<instructions::countdown>(pUserList);
    pCountDown->setPosition(kCountDownAside);
    pCountDown->setScale(kCountDownScale);
    pCountDown->start(pExpositionTime);

    const bool first = pIteration == 1;
    if (first) after(kVoiceDelay, [this] { gSoundManager->directPlayVoiceOff("look.mp3", pVoices); });
    // This timer, not the countdown, ends the showing; both are given the same time and must keep
    // it. Input opens only after the fade, so an exposition time of 5000 lets the child begin
    // after 5300 ms.
    after(pExpositionTime,
          [this] { tween(pUserList, {.alpha = 0, .time = kFade, .onComplete = [this] { expositionComplete(); }}); });
}

// Lets the child begin. The list is only hidden here and is discarded by the next round. The voice
// and the drag hint belong to the first round alone.
void shoplist::expositionComplete() {
    pUserList->isVisible = false;
    pShowingList = false;
    openInput();
    if (pIteration != 1) return;
    gSoundManager->directPlayVoiceOff("fill.mp3", pVoices);
    destroyInstructions();
    // The hand starts 100 above the spot where the first listed animal has its feet, so that it
    // points at the body.
    const Point first = pXMLObjects[pSolution.front().object].position();
    pInstructions = make<instructions::drag>(
        pGameGroup, instructions::DragPath{.from = first - Point{0, kHintAbove}, .to = pBasket});
    pInstructions->startAnimation();
}

Ref<DisplayObject> shoplist::makeCopy(std::size_t object) {
    const Ref<Image> copy = newPicture(pXMLObjects[object]);
    // With the anchor at the lower edge, the copy's position is at its feet, as the shop animal's
    // is; the distance to the basket is measured from there.
    copy->anchorY = 1;
    copy->toFront();
    return copy;
}

// Whichever way the copy goes, it takes no more touches: a copy on its way can be neither counted twice nor lost.
void shoplist::onCopyDropped(std::size_t object, const Ref<DisplayObject>& copy, Drag& drag) {
    drag.isEnabled = false;
    // A distance of exactly 300 still counts: with the basket at (800, 600), a copy let go at
    // (620, 360) is taken.
    if (distance(copy->position(), pBasket) > kBasketReach) {
        drag.goHomeAndVanish(200ms);
        // The hint waits as long as the copy needs to get home, so the two do not move at once.
        after(200ms, [this] { startHint(); });
        return;
    }
    playSound("snap");
    tweenAndRemove(
        *this, copy,
        {.x = pBasket.x, .y = pBasket.y, .scale = kTinyScale, .alpha = 0, .time = 500ms, .easing = easing::outQuad});
    Tally& tally = pTotalList[object];
    tally.pText->changeText(++tally.pNumber);
    popIn(*this, tally.pObject, 0.3, 700ms);
    // Tested after the tally has gone up, so the last copy wanted in the first round changes the
    // drag hint to one that points at the check button.
    if (pIteration == 1 && isSolutionOk()) {
        destroyInstructions();
        pInstructions = make<instructions::tap>(pGameGroup, pCheckButton->pDisplayGroup->position());
        pInstructions->startAnimation();
        return;
    }
    after(500ms, [this] { startHint(); });
}

// Called from timers, which may run out after checkResult has closed input and removed the hint;
// hence both tests.
void shoplist::startHint() {
    if (pInstructions && isInputOpen()) pInstructions->startAnimation();
}

bool shoplist::isSolutionOk() const {
    // Objects that are not on the list are wanted 0 times, so an extra kind fails as surely as a
    // wrong count. Three of object 2 in a shop of four gives {0, 0, 3, 0}, and tallies of {0, 0,
    // 3, 1} do not match.
    std::vector<int> wanted(pTotalList.size(), 0);
    for (const ListEntry& entry : pSolution) wanted[entry.object] = entry.count;
    for (std::size_t i = 0; i < pTotalList.size(); ++i)
        if (pTotalList[i].pNumber != wanted[i]) return false;
    return true;
}

void shoplist::checkResult() {
    // Input stays closed while the answer is shown; expositionComplete opens it again in the next
    // round.
    closeInput();
    destroyInstructions();
    if (isSolutionOk()) {
        popIn(*this, pOK, kTinyScale, 1000ms);
        pOK->isVisible = true;
        gWallet->addCoins(kCoinsPerList, pGameGroup->localToContent(kCanvasCentre), {.oneIconPerCoin = true});
        goodAnswer();
        return;
    }
    popIn(*this, pKO, kTinyScale, 1000ms);
    pKO->isVisible = true;
    // The same row of the table again with a new list; the puzzles go on, and with them the time to look.
    --pIteration;
    badAnswer([this] { nextIteration(); }, kWrongPause);
}

void shoplist::destroy() {
    // The list is emptied before the figures are removed, so pTrash holds no removed figure and a
    // second call finds nothing to do.
    for (const Animal& animal : std::exchange(pTrash, {})) animal.figure->removeSelf();
    discard(pCountDown);
    afterDestroy();
}

}  // namespace frostfin::memory
