/*
 * Has the player drag things into the containers that bear the same id, until all of the round's
 * things are put away. The containers are made once in build, while each round makes its things
 * anew and registers them and the openings with pBoard. pBoard judges the drops and calls back
 * with its own pieces and targets, which objectOf and containerOf turn into this game's records. A
 * right drop closes input until the thing has shrunk into its container; objectInContainer then
 * opens it again and counts towards the end of the round.
 */
#include "core/booksystem/sceneitems/games/sortandclassify/tidyup.h"

#include "core/booksystem/sceneitems/games/common/effects.h"
#include "core/booksystem/soundmanager.h"
#include "core/config.h"
#include "core/libs/instructions/drag.h"
#include "core/libs/tablehelper.h"
#include "core/libs/wallet/wallet.h"

namespace frostfin::sortandclassify {
namespace {

const ItemRegistration<tidyup> registration("sortandclassify.tidyup");

// Measured from the group that addContainer puts at pCenter, not from the container's pictures.
constexpr double kReach = 150;  // from a box's opening: about the box itself
constexpr Millis kPopInTime = 700ms;
constexpr int kLatestPopIn = 600;  // ms
const std::string kVoices = "books/common/speech/";

}  // namespace

tidyup::tidyup()
    : gameabstract("sortandclassify.tidyup"),
      pBoard(*this,
             {.reach = kReach,
              .onLift = [this](DropTargets::Piece& piece) { lift(objectOf(piece)); },
              .onDrop =
                  [this](DropTargets::Piece& piece, DropTargets::Target& target, Verdict verdict) {
                      if (verdict == Verdict::right)
                          onRightDrop(objectOf(piece), containerOf(target));
                      else
                          onWrongDrop(objectOf(piece));
                  },
              .onMiss =
                  [this](DropTargets::Piece& piece) {
                      // The drop hit no container. The thing is made whole only after kHomeTime,
                      // the time of its way home, and is looked up again by its group then,
                      // because the list may have been refilled meanwhile.
                      closeContainers();
                      after(Drag::kHomeTime, [this, group = piece.object] {
                          for (Object& object : pObjects)
                              if (object.group == group) showWhole(object);
                      });
                  },
              .onOver = [this](DropTargets::Piece&,
                               DropTargets::Target* target) { showOpen(target ? &containerOf(*target) : nullptr); }}) {}

Ref<Group> tidyup::build(const ItemSource& source) {
    beforeBuild(source);
    const std::vector<XmlNode> containers = localised("containers", "container");
    if (containers.empty()) throw XmlError(pGameModule + " has no containers");
    for (const XmlNode& element : containers) addContainer(element);
    // Only the check matters here; nextIteration reads the places again.
    requiredList("initialpositions", "position");
    if (localised("objects", "item").empty()) throw XmlError(pGameModule + " has nothing to tidy");
    pInstructions = make<instructions::drag>(pGameGroup, instructions::DragPath{});
    return pDisplayGroup;
}

// A list whose name ends in the language replaces the plain one altogether: if getLanguage gives
// "de" and there is a containersde, nothing is read from containers. Languages without a list of
// their own share the plain one.
std::vector<XmlNode> tidyup::localised(const std::string& list, const std::string& tag) const {
    if (pItemXML.child(list + gConfig->getLanguage())) return pItemXML.children(list + gConfig->getLanguage(), tag);
    return pItemXML.children(list, tag);
}

void tidyup::addContainer(const XmlNode& element) {
    Container container{.group = newGroup(pGameGroup),
                        .id = std::to_string(element.requiredInteger("id")),
                        .pCenter = {element.requiredNumber("centerx"), element.requiredNumber("centery")}};
    // Both pictures share one group and lie in the same place; showOpen shows one of the two at a
    // time.
    container.open = newPicture(element.required("open"), container.group);
    container.closed = newPicture(element.required("closed"), container.group);
    container.open->isVisible = false;
    // A group without pictures marks the opening. It serves as the drop target, so that the reach
    // is centred on the opening.
    container.opening = newGroup(pGameGroup);
    container.opening->setPosition(container.pCenter);
    pContainers.push_back(std::move(container));
}

void tidyup::nextIteration() {
    beforeNextIteration();
    // What the last round put away goes now, so nothing piles up from round to round.
    pBoard.clear();
    pObjects.clear();
    closeContainers();
    pCollectedObjects = 0;

    std::vector<XmlNode> items = unsortTable(localised("objects", "item"));
    const std::vector<XmlNode> places = unsortTable(requiredList("initialpositions", "position"));
    // The shortest of the three decides: 6 wanted, 8 things and 5 places give 5, so each thing has
    // a place of its own. Both lists are shuffled first, so things and places pair up differently
    // from round to round.
    const int wanted = std::min({currentPuzzle().requiredInteger("numobjects"), getLength(items), getLength(places)});
    // A negative number would turn into a huge size in resize, so it is raised to 0.
    items.resize(std::max(0, wanted));
    pObjects.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i)
        addObject(items[i], {places[i].requiredNumber("x"), places[i].requiredNumber("y")});
    for (const Container& container : pContainers) {
        // Raised after the things were added, so that these are drawn behind the containers.
        container.group->toFront();
        pBoard.addTarget(container.opening, container.id, std::numeric_limits<int>::max());
    }
    pNumObjects = getLength(pObjects);
    pointAtFirst();
}

void tidyup::addObject(const XmlNode& item, Point place) {
    Object object{.group = newGroup(pGameGroup),
                  .id = std::to_string(item.requiredInteger("id")),
                  .pAudioFile = item.attribute("audiofile").value_or("")};
    object.group->setPosition(place);
    object.back = newPicture(item.required("back"), object.group);
    object.picture = newPicture(item.required("item"), object.group);
    object.front = newPicture(item.required("front"), object.group);
    // The three pictures lie on one another in the order they were made, with the thing between
    // its back and its front.
    for (const Ref<Image>& picture : {object.back, object.picture, object.front}) picture->setPosition({});
    object.group->setScale(kTinyScale);
    // Each thing waits its own 1 to 600 ms, so they do not all pop in at once. The tween is kept
    // in pPopIn for lift to cancel.
    const Millis delay{rng().between(1, kLatestPopIn)};
    object.pPopIn = tween(object.group, {.scale = 1, .time = kPopInTime, .delay = delay, .easing = easing::outElastic});

    DropTargets::Piece& piece = pBoard.addPiece(object.group, object.id);
    // Set outright, because the group itself is still at kTinyScale at this moment.
    piece.restingScale = 1;
    pObjects.push_back(std::move(object));
}

// The result of find is used without a check, so the piece must belong to the current round. The
// projection widens the group's type to the one that the piece holds.
tidyup::Object& tidyup::objectOf(const DropTargets::Piece& piece) {
    return *std::ranges::find(pObjects, piece.object,
                              [](const Object& object) -> Ref<DisplayObject> { return object.group; });
}

// Targets are known by their opening, the object that nextIteration registers, and not by the
// container's group.
const tidyup::Container& tidyup::containerOf(const DropTargets::Target& target) const {
    return *std::ranges::find(pContainers, target.object,
                              [](const Container& container) -> Ref<DisplayObject> { return container.opening; });
}

// Only a drag stops a thing's pop-in, so a passing finger cannot leave it shrunken; and it is held at its full size.
void tidyup::lift(Object& object) {
    object.pPopIn.cancel();
    object.group->setScale(1);
    // Only the thing itself is seen while it is carried; showWhole brings back and front into view
    // when it is home again.
    object.back->isVisible = object.front->isVisible = false;
}

void tidyup::showWhole(Object& object) {
    object.back->isVisible = object.front->isVisible = true;
}

void tidyup::onRightDrop(Object& object, const Container& container) {
    // Nothing else can be picked up while the thing shrinks; the tween's onComplete leads to
    // objectInContainer, which opens input again.
    closeInput();
    playSound("gameok");
    react("ok");
    starBurst(pGameGroup, container.pCenter);
    tween(object.group, {.x = container.pCenter.x,
                         .y = container.pCenter.y,
                         .scale = kTinyScale,
                         .time = kShrink,
                         .easing = easing::outQuad,
                         .onComplete = [this, group = object.group] {
                             // Searched by group, so a thing that is no longer in the list is
                             // passed over.
                             for (Object& each : pObjects)
                                 if (each.group == group) objectInContainer(each);
                         }});
    gWallet->addCoins(kCoinsPerThing, pGameGroup->localToContent(container.pCenter), {.oneIconPerCoin = true});
    destroyInstructions();
}

void tidyup::onWrongDrop(Object& object) {
    closeContainers();
    // Waits until the thing is home. The containers are then raised above it again before its back
    // and front reappear.
    after(Drag::kHomeTime, [this, group = object.group] {
        for (const Container& container : pContainers) container.group->toFront();
        for (Object& each : pObjects)
            if (each.group == group) showWhole(each);
    });
    badAnswer(reopenInput(), 0ms);
}

void tidyup::objectInContainer(Object& object) {
    closeContainers();
    openInput();
    ++pCollectedObjects;
    if (!object.pAudioFile.empty()) gSoundManager->directPlayVoiceOff(object.pAudioFile, kVoices);
    // The last thing ends the round after a pause.
    if (pCollectedObjects >= pNumObjects) pTimer = after(kBeforeGoodAnswer, [this] { goodAnswer(); });
    // The thing is hidden but stays in pObjects until the next round clears the list, so neither
    // the count nor the other things are disturbed.
    object.group->isVisible = false;
}

// Opens one container and closes the others, or closes them all on null. It compares addresses, so
// the pointer must point into pContainers and not to a copy.
void tidyup::showOpen(const Container* open) {
    for (const Container& container : pContainers) {
        const bool isOpen = open == &container;
        container.open->isVisible = isOpen;
        container.closed->isVisible = !isOpen;
    }
}

void tidyup::pointAtFirst() {
    if (!pInstructions || pObjects.empty()) return;
    const Object& first = pObjects.front();
    const auto container = std::ranges::find(pContainers, first.id, &Container::id);
    // A thing whose id no container bears gets no hint.
    if (container == pContainers.end()) return;
    // The thing and pCenter are both placed in pGameGroup, as the hint is, so no conversion is
    // needed.
    pInstructions.as<instructions::drag>()->changePositions(first.group->position(), container->pCenter);
    pInstructions->toFront();
    pInstructions->startAnimation(kHintDelay);
}

}  // namespace frostfin::sortandclassify
