/*
 * Plays rounds in which one animal is dragged onto one of several habitat pictures. Building
 * gathers the places, the shuffled cards and the habitats, and rejects data that a later round
 * could not use. A round then lays out the pictures and after them the animal, in that order,
 * because both the judge and the hint rely on the first picture and first place being the right
 * ones. Drops reach the two handlers at the end through the rules given to pBoard.
 */
#include "core/booksystem/sceneitems/games/sortandclassify/putonthecorrectgroup.h"

#include "core/booksystem/itembuilder.h"
#include "core/libs/instructions/drag.h"
#include "core/libs/tablehelper.h"
#include "core/libs/wallet/wallet.h"
#include "engine/base/log.h"
#include "scenes/album/albumhelper.h"

namespace frostfin::sortandclassify {
namespace {

const ItemRegistration<putonthecorrectgroup> registration("sortandclassify.putonthecorrectgroup");

constexpr double kReach = 160;  // from a picture's centre to the animal's middle: about the picture itself
constexpr double kSkeletonHeight = 2750;

}  // namespace

// Serves only as a filter on the catalogue's ids, so the order of the names here has no effect.
const std::vector<std::string> putonthecorrectgroup::kCards{
    "cocodrilo", "oso",      "pollito", "vaca",   "perro",   "delfin",   "elefante", "cervatillo", "pez",
    "zorro",     "rana",     "girafa",  "gorila", "caballo", "jaguar",   "koala",    "oveja",      "leon",
    "mono",      "alce",     "pulpo",   "buho",   "panda",   "pinguino", "cerdo",    "osopolar",   "mapache",
    "gallo",     "perezoso", "cisne",   "tigre",  "tortuga", "morsa",    "zebra"};

// Called while the object is still being constructed, to initialise pBoard. It therefore reads
// only constants itself; the lambdas look at pBackgrounds later, at the time of a drop. A drop
// that misses the pictures is handled like one on a wrong picture.
DropTargets::Rules putonthecorrectgroup::rules() {
    return {.reach = kReach,
            .choice = DropTargets::Choice::nearest,
            .judge =
                [this](const DropTargets::Piece&, const DropTargets::Target& target) {
                    return target.object == pBackgrounds.front().picture ? Verdict::right : Verdict::wrong;
                },
            .onDrop = [this](DropTargets::Piece&, DropTargets::Target&,
                             Verdict verdict) { verdict == Verdict::right ? onRightDrop() : onWrongDrop(); },
            .onMiss = [this](DropTargets::Piece&) { onWrongDrop(); },
            .homeTime = kHome};
}

Ref<Group> putonthecorrectgroup::build(const ItemSource& source) {
    beforeBuild(source);
    for (const XmlNode& place : requiredList("positions", "pos"))
        pGroupsPositions.push_back({place.requiredNumber("x"), place.requiredNumber("y")});
    for (const XmlNode& card : albumhelper::catalogue())
        if (std::ranges::find(kCards, card.attribute("id").value_or("")) != kCards.end()) pObjectsXML.push_back(card);
    // An empty list must stop here, since nextIteration takes a remainder by its length.
    if (pObjectsXML.empty()) throw XmlError("the catalogue has none of the habitats' animals");
    pObjectsXML = unsortTable(pObjectsXML);
    for (const XmlNode& group : requiredList("groups", "group"))
        pGroupsXML.emplace(group.requiredAttribute("id"), group);
    // Counts distinct ids, as emplace ignores a repeated one. For 3 places there must be 3
    // habitats: the right one and 2 others, which is just what showHabitats takes.
    if (pGroupsXML.size() < pGroupsPositions.size())
        throw XmlError(fmt::format("{} habitats cannot fill {} places", pGroupsXML.size(), pGroupsPositions.size()));
    // habitatOf falls back on this entry without looking, and showHabitats then fetches it by id.
    if (!pGroupsXML.contains(kFallback)) throw XmlError("the habitats need a forest");
    const XmlNode standing = pItemXML.required("originalposition");
    pStatement = {standing.requiredNumber("x"), standing.requiredNumber("y")};
    return pDisplayGroup;
}

void putonthecorrectgroup::nextIteration() {
    beforeNextIteration();
    // The board lets go of its targets before their pictures are removed.
    pBoard.clear();
    for (const Habitat& habitat : std::exchange(pBackgrounds, {})) habitat.picture->removeSelf();
    const XmlNode& card = pObjectsXML[pIndex];
    // Wraps round the shuffled list, so with 5 cards the sixth round shows the first again.
    pIndex = (pIndex + 1) % getLength(pObjectsXML);
    showHabitats(habitatOf(card));
    showAnimal(card);
}

std::string putonthecorrectgroup::habitatOf(const XmlNode& card) const {
    const std::string habitat = card.attribute("habitat").value_or("");
    if (pGroupsXML.contains(habitat)) return habitat;
    logLine("Group not found: {}", habitat);
    return kFallback;
}

// The right habitat takes the first of the reshuffled places, and distinct others the rest.
void putonthecorrectgroup::showHabitats(const std::string& home) {
    // Shuffled in the member itself, so that its front is still the right place when showAnimal
    // aims the hint.
    pGroupsPositions = unsortTable(pGroupsPositions);
    std::vector<std::string> others;
    for (const auto& [id, _] : pGroupsXML)
        if (id != home) others.push_back(id);
    others = unsortTable(others);
    for (std::size_t i = 0; i < pGroupsPositions.size(); ++i) {
        const std::string id = i == 0 ? home : others[i - 1];
        const Ref<DisplayObject> picture = newObjectFromXML(pGroupsXML.at(id), pResourcePath, pGameGroup).object;
        picture->setPosition(pGroupsPositions[i]);
        pBackgrounds.push_back({picture, id});
        pBoard.addTarget(picture, id, std::numeric_limits<int>::max());
    }
}

// The animal is held by its middle, where it is judged; it slides in to its place before it can be taken.
void putonthecorrectgroup::showAnimal(const XmlNode& card) {
    const double scale = card.number("scale").value_or(1);
    const double height = kSkeletonHeight * scale;
    pObject = newGroup(pGameGroup);
    pAnimal = newAnimal(pObject, card.requiredAttribute("id"), {.scale = scale, .feet = {0, height / 2}});
    // pStatement is where the feet stand, and the middle lies half a height from it. At scale 0.2
    // the animal is 550 high, so its middle is set 275 off and the feet, 275 the other way, land
    // on pStatement.
    const Point middle = pStatement - Point{0, height / 2};
    pObject->setPosition(middle);
    pBoard.addPiece(pObject, "animal");
    pObject->x += kSlideFrom;
    // Stays closed until the tween completes, 600 ms later: a 300 ms delay and a 300 ms slide.
    closeInput();
    tween(pObject, {.x = middle.x, .time = kSlide, .delay = kSlide, .easing = easing::outQuad, .onComplete = [this] {
                        openInput();
                    }});
    // The exchange limits the hint to one round; customStartGame asks for it anew.
    if (std::exchange(pHintWanted, false)) {
        pInstructions = make<instructions::drag>(pGameGroup, instructions::DragPath{middle, pGroupsPositions.front()});
        pInstructions->startAnimation();
    }
}

void putonthecorrectgroup::onRightDrop() {
    // Keeps the animal from being taken again during the second before goodAnswer.
    closeInput();
    gWallet->addCoins(kCoins, pObject->localToContent({}), {.oneIconPerCoin = true});
    destroyInstructions();
    pTimer = after(kBeforeGoodAnswer, [this] { goodAnswer(); });
}

void putonthecorrectgroup::onWrongDrop() {
    // The hint is left alone here; only a right drop removes it. The pause equals the time of the
    // flight home in the rules.
    badAnswer(reopenInput(), kHome);
}

}  // namespace frostfin::sortandclassify
