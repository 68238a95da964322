/*
 * Lets animals peep out of hiding places or fly across layered scenery, and turns a touch on one
 * into a photo that is judged against the wanted animal. Each round picks and shows the wanted
 * animal, then createNextAnimal brings animals out one after another, arming its own timer each
 * time. onAnimalTouch stops that timer, closes the input and builds the photo, and judgePhoto ends
 * the round or lets it go on. pTrash holds the animals now shown, each known by a serial that its
 * touch handler, its moves and its hiding place share.
 */
#include "core/booksystem/sceneitems/games/nature/photosafari.h"

#include "core/booksystem/sceneitems/games/common/effects.h"
#include "core/libs/canvas.h"
#include "core/libs/instructions/tap.h"
#include "core/libs/tablehelper.h"
#include "core/libs/wallet/wallet.h"
#include "engine/base/log.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/skeleton/figure.h"

namespace frostfin::nature {
namespace {

const ItemRegistration<photosafari> registration("nature.photosafari");

constexpr int kCoinsPerPhoto = 8;
constexpr int kFirstChance = 10, kChanceStep = 5, kHighestChance = 30;  // percent, of forcing the wanted animal
constexpr double kHiddenScale = 0.4;
constexpr Millis kPeep = 100ms;
constexpr Size kPhotoWindow{256.5, 228};
constexpr Point kPhotoTop{1, -135};  // the middle of the window's upper edge, from the frame's centre
constexpr Point kPhotoShown{666, 480};
constexpr double kPhotoTilt = -5;
constexpr Millis kToCentreDelay = 400ms, kToPinDelay = 2000ms, kSlide = 500ms;
constexpr double kGridLeft = 170, kGridTop = 370, kGridPitch = 250, kGridScale = 0.7;
constexpr int kGridColumns = 5;
constexpr Millis kLastRoundPause = 7000ms;

// Empty parts are dropped, so "cat,,dog," gives cat and dog, and an empty text gives no key.
// Spaces are kept as part of a key.
std::vector<std::string> splitKeys(const std::string& text) {
    std::vector<std::string> keys;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(',', start), text.size());
        if (end > start) keys.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return keys;
}

std::optional<syllabicdiccionary::Record> recordOf(const std::string& key) {
    return syllabicdiccionary::getItem(key, {.language = syllabicdiccionary::kBase, .hasImage = true});
}

Millis between(Millis low, Millis high) {
    // If the upper limit is below the lower one, the range shrinks to the lower: 1000 ms and 600
    // ms give 1000 ms.
    return Millis(rng().between(static_cast<int>(low.count()), static_cast<int>(std::max(low, high).count())));
}

}  // namespace

Ref<Group> photosafari::build(const ItemSource& source) {
    beforeBuild(source);
    const std::vector<XmlNode> layers = requiredList("gamelayers", "gamelayer");
    if (layers.size() < 2) {
        logLine("This game must be multilayer.");
        return {};
    }
    for (const XmlNode& layer : layers) buildLayer(layer);
    if (pLayers.empty() || pAnimalsXML.empty())
        throw XmlError(fmt::format("{} has no hiding place or no animal", pGameModule));
    // This shuffled list is the order in which animals are wanted, round after round, and also the
    // pool for the random ones.
    pAnimalsXML = unsortTable(pAnimalsXML);
    // The result is not used here; asking for the frame now makes a page without one fail while it
    // is built, not at the first photo.
    pItemXML.required("photobg");
    syllabicdiccionary::load();
    for (const std::string& key : pAnimalsXML)
        if (const auto record = recordOf(key); record && record->spine) {
            const std::string stem = Animal::kFolder + record->spine->name;
            if (auto figure = loadSkeletonData(stem + ".json", stem + ".atlas", Animal::kFolder))
                pFigures.push_back(std::move(figure));
        }
    return pDisplayGroup;
}

void photosafari::buildLayer(const XmlNode& element) {
    Layer layer{.group = newGroup(pGameGroup)};
    newRect(layer.group, Rect::around(kCanvasCentre, kCanvas))->isVisible = false;
    const XmlNode background = element.required("background");
    layer.pBackground = newPicture(background);
    for (const std::string& key : splitKeys(element.attribute("animals").value_or(""))) {
        layer.pPossibleAnimals.push_back(key);
        // An animal named by several layers is listed once, so it is neither wanted twice in one
        // pass nor more likely to be drawn.
        if (std::ranges::find(pAnimalsXML, key) == pAnimalsXML.end()) pAnimalsXML.push_back(key);
    }
    const std::vector<XmlNode> places = element.children("animalpositions", "animalposition");
    // A layer without places is scenery: its background stays, but it does not enter pLayers. Its
    // animals are already listed, and findWanted passes over those that no other layer can place.
    // Indexes into pLayers therefore count just the layers with hiding places.
    if (places.empty()) return;
    layer.pScaleFactor = element.requiredNumber("scale");
    for (const XmlNode& place : places)
        layer.pHiddingPlaces.push_back({
            .pShowPosition = {place.requiredNumber("showleft"), place.requiredNumber("showtop")},
            .pHidePosition = {place.requiredNumber("hideleft"), place.requiredNumber("hidetop")},
            .pFlying = place.attribute("type") == "flying",
        });
    pLayers.push_back(std::move(layer));
}

void photosafari::customStartGame() {
    clearPhotos();
    destroyTrash();
    discard(pSolutionImage);
    // With pDealt false, the next round takes the wanted animal from the head of the list instead
    // of the one after pIndex.
    pDealt = false;
    pHandFree = true;
    destroyInstructions();
    pInstructions = make<instructions::tap>(pGameGroup, Point{100, 100});
    pInstructions->hide();
}

void photosafari::clearPhotos() {
    for (const Ref<Group>& photo : std::exchange(pOldPhotos, {})) photo->removeSelf();
    pPolaroids.clear();
    pLastPhoto.reset();
}

void photosafari::nextIteration() {
    beforeNextIteration();
    const XmlNode& puzzle = currentPuzzle();
    pMinExposureTime = Millis(puzzle.requiredInteger("minexposuretime"));
    pMaxExposureTime = Millis(puzzle.requiredInteger("maxexposuretime"));
    pMinCreationTime = Millis(puzzle.requiredInteger("mincreationtime"));
    pMaxCreationTime = Millis(puzzle.requiredInteger("maxcreationtime"));

    stopCreationTimer();
    destroyTrash();
    discard(pSolutionImage);

    // An animal that the dictionary lacks, or that no layer has a place for, would make a round that never ends.
    const std::optional<std::size_t> wanted = findWanted(pDealt ? (pIndex + 1) % pAnimalsXML.size() : 0);
    if (!wanted) throw XmlError(fmt::format("{}: none of its animals can be shown", pGameModule));
    pIndex = *wanted;
    pDealt = true;
    showWanted(*recordOf(pAnimalsXML[pIndex]));
    pGoodAnimalProb = kFirstChance;
    createNextAnimal();
}

// Goes once round the list from the given index and returns the first animal that can really
// appear: it needs a record with a skeleton, and a layer that names it and has a place of its
// kind, flying or not. Places taken at the moment count too, since they become free again. The
// animals passed over are logged, and nothing is returned when none fits.
std::optional<std::size_t> photosafari::findWanted(std::size_t from) const {
    for (std::size_t step = 0; step < pAnimalsXML.size(); ++step) {
        const std::size_t index = (from + step) % pAnimalsXML.size();
        const std::string& key = pAnimalsXML[index];
        const auto record = recordOf(key);
        const bool placed = record && record->spine && std::ranges::any_of(pLayers, [&](const Layer& layer) {
                                return std::ranges::find(layer.pPossibleAnimals, key) != layer.pPossibleAnimals.end() &&
                                       std::ranges::any_of(layer.pHiddingPlaces, [&](const HidingPlace& place) {
                                           return place.pFlying == record->flies;
                                       });
                            });
        if (placed) return index;
        if (record)
            logLine("{}: no place suits the animal {}", pGameModule, key);
        else
            logLine("{}: animal {} not found in the dictionary", pGameModule, key);
    }
    return {};
}

void photosafari::showWanted(const syllabicdiccionary::Record& record) {
    const XmlNode card = pItemXML.required("wanted");
    pSolutionImage = newGroup(pGameGroup);
    const double side = card.requiredNumber("icon");
    newPicture(card, pSolutionImage)->setPosition({});
    pSolutionIcon = newImage(pSolutionImage, "books/common/icons/" + record.image->file, Size{side, side});
    // Without the icon the child could not know which animal to look for, so the game stops here
    // with an error.
    if (!pSolutionIcon) throw XmlError(fmt::format("{} has no icon for {}", pGameModule, pAnimalsXML[pIndex]));
    pSolutionIcon->setPosition({-4, -4});
    if (const auto mask = card.attribute("mask")) pSolutionIcon->mask = loadMask(pResourcePath + *mask);
    fromDeviceTop(pSolutionImage, card.requiredNumber("fromdevicetop"));
    fromDeviceLeft(pSolutionImage, card.requiredNumber("fromdeviceleft"));
    popIn(*this, pSolutionImage);
}

void photosafari::armCreationTimer() {
    stopCreationTimer();
    pCreationTimer = after(between(pMinCreationTime, pMaxCreationTime), [this] { createNextAnimal(); });
}

void photosafari::createNextAnimal() {
    if (!isInputOpen()) return;
    // The timer is armed before anything can go wrong below, so a turn that finds no free place or
    // no figure is simply skipped and the next one still comes.
    armCreationTimer();

    std::size_t id = rng().between(0, static_cast<int>(pAnimalsXML.size()) - 1);
    // The number must be below the chance, so at 10 the wanted animal is forced in 9 cases out of
    // 100. Each turn that does not force it raises the chance by 5, through 15, 20 and 25 to 30,
    // where it stays until the next round. Without forcing, the random pick above may still be the
    // wanted animal.
    if (rng().between(1, 100) < pGoodAnimalProb)
        id = pIndex;
    else
        pGoodAnimalProb = std::min(pGoodAnimalProb + kChanceStep, kHighestChance);

    const auto record = recordOf(pAnimalsXML[id]);
    if (!record || !record->spine) return;
    const auto found = findPlace(pAnimalsXML[id], record->flies);
    if (!found) return;
    const auto [layerIndex, placeIndex] = *found;
    Layer& layer = pLayers[layerIndex];
    HidingPlace& place = layer.pHiddingPlaces[placeIndex];

    // The animal looks the way it will move, from its hiding place to where it shows itself.
    const Facing facing = place.pHidePosition.x < place.pShowPosition.x ? Facing::right : Facing::left;
    std::optional<Animal> animal =
        newAnimal(layer.group, *record, {.scale = layer.pScaleFactor, .facing = facing, .feet = place.pHidePosition});
    if (!animal) return;
    const int serial = ++pSerials;
    // A place holds the serial of its animal, and 0 means that it is free. It is taken only after
    // the figure exists, so a failed load does not block it.
    place.pAnimal = serial;
    const Ref<Skeleton> figure = animal->figure;
    // Animals of different layers overlap; a touch goes to the one that is seen there.
    figure->getSkeleton()->hitsOnlyWhereDrawn = true;
    ShownAnimal& shown = pTrash.emplace_back(ShownAnimal{.animal = *std::move(animal),
                                                         .pId = id,
                                                         .layer = layerIndex,
                                                         .place = placeIndex,
                                                         .serial = serial,
                                                         .pFlying = record->flies,
                                                         .pRealXScale = figure->xScale,
                                                         .pRealYScale = figure->yScale});
    // The handler and the moves below keep the serial rather than a reference to the entry,
    // because pTrash shifts as animals come and go. A serial that is no longer there is ignored.
    onTouch(figure, [this, serial](const Touch& touch) {
        if (touch.began()) onAnimalTouch(serial);
        return true;
    });

    const bool wanted = id == pIndex;
    // The hand goes with a wanted animal, and with one at a time: pHandFree stays false until the
    // animal it points at has had its time.
    const bool guide = wanted && pHandFree && pInstructions;
    if (shown.pFlying) {
        // A flying animal crosses from one point to the other at full size and is removed on
        // arrival. With a longest exposure of 2000 ms the flight takes from 3 to 6 seconds.
        const Millis flight = 3 * between(1000ms, pMaxExposureTime);
        tween(figure,
              {.x = place.pShowPosition.x, .y = place.pShowPosition.y, .time = flight, .onComplete = [this, serial] {
                   destroyItem(serial);
               }});
        if (guide) {
            pHandFree = false;
            pInstructions->setPosition(place.pHidePosition);
            pInstructions->isVisible = true;
            pInstructions->startAnimation();
            tween(pInstructions,
                  {.x = place.pShowPosition.x, .y = place.pShowPosition.y + 90, .time = flight, .onComplete = [this] {
                       pHandFree = true;
                       if (pInstructions) pInstructions->hide();
                   }});
        }
        return;
    }

    // Both moves are set now, and the delay of the second counts from this moment. With an
    // exposure of 900 ms the animal is fully out from 100 to 900 ms and gone at 1000 ms.
    const Millis exposure = between(pMinExposureTime, pMaxExposureTime);
    figure->xScale = kHiddenScale * shown.pRealXScale;
    figure->yScale = kHiddenScale * shown.pRealYScale;
    tween(figure, {.x = place.pShowPosition.x,
                   .y = place.pShowPosition.y,
                   .xScale = shown.pRealXScale,
                   .yScale = shown.pRealYScale,
                   .time = kPeep,
                   .easing = easing::outQuad});
    tween(figure, {.x = place.pHidePosition.x,
                   .y = place.pHidePosition.y,
                   .xScale = kHiddenScale * shown.pRealXScale,
                   .yScale = kHiddenScale * shown.pRealYScale,
                   .time = kPeep,
                   .delay = exposure,
                   .easing = easing::inQuad,
                   .onComplete = [this, serial] { destroyItem(serial); }});
    if (guide) {
        pHandFree = false;
        // The hand, which hangs below its fingertip, taps the animal's body rather than the ground at its feet.
        constexpr double kFingertip = 0.65;  // of the animal's height, up from its feet
        // The figure has just been set to the hidden scale of 0.4, so its bounds are divided by
        // that to get the full height: 80 units measured mean 200, and the hand points 130 above
        // the feet.
        const double height = figure->contentBounds().height() / kHiddenScale;
        pInstructions->setPosition(place.pShowPosition - Point{0, kFingertip * height});
        pInstructions->startAnimation();
        pInstructions->hide();
        after(kPeep, [this] {
            // The hand waits until the animal is out. It stays hidden if it was freed in the
            // meantime or the instructions are gone.
            if (pInstructions && !pHandFree) pInstructions->isVisible = true;
        });
        after(exposure, [this] {
            pHandFree = true;
            if (pInstructions) pInstructions->hide();
        });
    }
}

// Tries the layers in random order and, within each, the places in random order, and takes the
// first free place of the right kind. A layer that does not name the animal or is full just passes
// the search on; nothing is returned when every layer fails. The shuffled numbers count from 1,
// hence the subtraction.
std::optional<std::pair<std::size_t, std::size_t>> photosafari::findPlace(const std::string& key, bool flies) {
    for (const int layerNumber : unsortedTable(static_cast<int>(pLayers.size()))) {
        const std::size_t layerIndex = layerNumber - 1;
        const Layer& layer = pLayers[layerIndex];
        if (std::ranges::find(layer.pPossibleAnimals, key) == layer.pPossibleAnimals.end()) continue;
        for (const int placeNumber : unsortedTable(static_cast<int>(layer.pHiddingPlaces.size()))) {
            const HidingPlace& place = layer.pHiddingPlaces[placeNumber - 1];
            if (place.pAnimal == 0 && place.pFlying == flies)
                return std::pair{layerIndex, std::size_t(placeNumber - 1)};
        }
    }
    return {};
}

void photosafari::onAnimalTouch(int serial) {
    const auto found = std::ranges::find(pTrash, serial, &ShownAnimal::serial);
    if (found == pTrash.end()) return;
    const ShownAnimal& shown = *found;
    const bool right = shown.pId == pIndex;
    if (right) destroyInstructions();
    // No new animal may come out while the photo is shown. After a wrong photo restartGame starts
    // the timer again, after a right one the next round does.
    stopCreationTimer();
    playSound("camera");

    // The camera looks mostly above the feet, where the animal is.
    const Ref<Skeleton>& figure = shown.animal.figure;
    const Rect bounds = figure->contentBounds();
    const Point feet = figure->localToContent({});
    const double half = std::max(bounds.width(), bounds.height()) / 2;
    // For feet at 500, 600 and bounds of 100 by 200, half is 100 and the region runs from 360 to
    // 640 across and from 380 to 620 down.
    const Rect region{feet.x - half - 40, feet.y - 2 * half - 20, feet.x + half + 40, feet.y + 20};
    // The picture is taken before the frame and the flash are created, as they would otherwise
    // appear in it.
    const Ref<Image> picture = captureRegion(region);

    const XmlNode frame = pItemXML.required("photobg");
    Photo photo{.group = newGroup(pGameGroup), .picture = picture, .animal = shown.animal.id};
    newPicture(frame, photo.group)->setPosition({});
    // The side that is relatively longer decides, so the whole region fits the window without
    // being stretched. A region of 280 by 240 is wider in shape than the window, so the fit is
    // 256.5 / 280, about 0.92, and the picture becomes 256.5 by about 220.
    const double fit = region.width() / region.height() > kPhotoWindow.width / kPhotoWindow.height
                           ? kPhotoWindow.width / region.width()
                           : kPhotoWindow.height / region.height();
    const Size window{region.width() * fit, region.height() * fit};
    photo.group->insert(picture);
    picture->setAnchor(0.5, 0);
    picture->setPosition(kPhotoTop);
    const Rect pixels = picture->localBounds().value_or(Rect{0, 0, 1, 1});
    // The scale is worked out from the picture's own size, which need not be the size of the
    // region on the canvas.
    picture->xScale = window.width / pixels.width();
    picture->yScale = window.height / pixels.height();
    const Ref<Shape> flash = newRect(photo.group, Rect::around(kPhotoTop + Point{0, window.height / 2}, window));
    tween(flash, {.alpha = 0, .time = 300ms});

    // At first the photo lies exactly over what it shows.
    photo.group->setScale(1 / fit);
    const Point regionTop = pGameGroup->contentToLocal({region.centre().x, region.top});
    photo.group->setPosition(regionTop - kPhotoTop * (1 / fit));

    closeInput();
    if (right) {
        gWallet->addCoins(kCoinsPerPhoto, feet, {.oneIconPerCoin = true});
        // pPolaroids gathers the right photos for the grid at the end, while pOldPhotos holds
        // every photo still on the page, so that clearPhotos can remove them all.
        pPolaroids.push_back(photo);
    }
    pOldPhotos.push_back(photo.group);
    pLastPhoto = photo;
    tween(photo.group, {.x = kPhotoShown.x,
                        .y = kPhotoShown.y,
                        .scale = 1,
                        .rotation = kPhotoTilt,
                        .time = kSlide,
                        .delay = kToCentreDelay,
                        .easing = easing::outQuad,
                        .onComplete = [this, photo, right] { judgePhoto(photo, right); }});
}

void photosafari::judgePhoto(Photo photo, bool right) {
    if (!right) {
        badAnswer();
        tween(photo.group, {.x = 1600,
                            .time = kSlide,
                            .delay = kToPinDelay,
                            .easing = easing::outQuad,
                            .onComplete = [this, group = photo.group] {
                                std::erase(pOldPhotos, group);
                                group->removeSelf();
                                // The round goes on with the same wanted animal and the chance it
                                // had reached. The photo has left pOldPhotos by then, so
                                // clearPhotos will not remove it a second time.
                                restartGame();
                            }});
        return;
    }
    playSound("completed");
    const std::vector<XmlNode> pins = pItemXML.children("photopositions", "position");
    // Rounds count from 1 and the positions from 0, so round 1 takes the first position.
    const XmlNode* pin =
        pIteration >= 1 && pIteration <= static_cast<int>(pins.size()) ? &pins[pIteration - 1] : nullptr;
    tween(photo.group, {.x = pin ? pin->requiredNumber("x") : 0,
                        .y = pin ? pin->requiredNumber("y") : 0,
                        .scale = pin ? pin->requiredNumber("scale") : 1,
                        .time = kSlide,
                        .delay = kToPinDelay,
                        .easing = easing::outQuad});
    if (pIteration < pIterations) {
        goodAnswer();
        return;
    }
    for (std::size_t i = 0; i < pPolaroids.size(); ++i) {
        const Ref<Group> group = pPolaroids[i].group;
        const double column = static_cast<double>(i % kGridColumns), row = static_cast<double>(i / kGridColumns);
        // After the last round the photos line up five to a row: the seventh, at index 6, goes to
        // column 1 and row 1, which is 420, 620, and starts after 3700 ms. The first starts after
        // 3100 ms, when the newest photo has finished its slide to its pin at 2500 ms, so the two
        // moves do not meet.
        tween(group, {.x = kGridLeft + kGridPitch * column,
                      .y = kGridTop + kGridPitch * row,
                      .scale = kGridScale,
                      .rotation = 0,
                      .time = 300ms,
                      .delay = 3000ms + 100ms * static_cast<int>(i + 1),
                      .easing = easing::outQuad,
                      .onStart = [group] { group->toFront(); }});
    }
    // The longer pause leaves time to see the finished grid, since the photos start to move only
    // after three seconds.
    goodAnswer(kLastRoundPause);
}

void photosafari::restartGame() {
    // The input must be open first, as createNextAnimal returns at once while it is closed and
    // would not arm the timer either.
    openInput();
    createNextAnimal();
}

// Takes an animal off the page and frees its hiding place. It is called when a move ends and when
// the page is cleared, and a serial already gone does nothing.
void photosafari::destroyItem(int serial) {
    const auto found = std::ranges::find(pTrash, serial, &ShownAnimal::serial);
    if (found == pTrash.end()) return;
    // Removing the figure ends its moves, so a move that was under way frees no place that another holds now.
    HidingPlace& place = pLayers[found->layer].pHiddingPlaces[found->place];
    if (place.pAnimal == serial) place.pAnimal = 0;
    found->animal.figure->removeSelf();
    pTrash.erase(found);
}

// Each call removes the last entry, whose serial is certain to be found, so the loop comes to an
// end.
void photosafari::destroyTrash() {
    while (!pTrash.empty()) destroyItem(pTrash.back().serial);
}

}  // namespace frostfin::nature
