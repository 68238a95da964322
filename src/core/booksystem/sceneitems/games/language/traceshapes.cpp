/*
 * Runs a tracing game in which each iteration is a sequence of shapes, traced one after another.
 * nextIteration clears the last sequence and leads to nextShape, which makes a traceableshape and
 * listens to its events through shapeCallback. A completed shape goes to onShapeCompleted, which
 * plans either the next shape or, after the last, the coins and goodAnswer. pShapeIndex and
 * pCurrentXMLSequence say where the game stands, and pTimer holds the step that comes next.
 */
#include "core/booksystem/sceneitems/games/language/traceshapes.h"

#include "core/booksystem/itembuilder.h"
#include "core/booksystem/sceneitems/image.h"
#include "core/booksystem/scenelayer.h"
#include "core/booksystem/soundmanager.h"
#include "core/libs/canvas.h"
#include "core/libs/instructions/drag.h"
#include "core/libs/wallet/wallet.h"

namespace frostfin::language {
namespace {

const ItemRegistration<traceshapes> registration("language.traceshapes");

constexpr Millis kFirstShapeDelay = 2000ms, kNextShapeDelay = 2000ms, kCoinsDelay = 1300ms;
constexpr double kBirdsOut = -200, kBirdsIn = 200;
constexpr Millis kBirdsFlight = 300ms, kBirdsStay = 1300ms;
constexpr Millis kSmokeDrift = 1000ms, kSmokeDelay = 300ms;
constexpr Millis kFlap = 150ms;

}  // namespace

traceshapes::traceshapes() : gameabstract("language.traceshapes") {}
traceshapes::~traceshapes() = default;

Ref<Group> traceshapes::build(const ItemSource& source) {
    beforeBuild(source);
    pShapesPath = pItemXML.requiredAttribute("shapespath");
    pReferencePoints = pItemXML.required("referencepoints");
    requiredList("puzzles", "puzzle");

    const XmlNode smoke = pItemXML.required("smoke");
    pSmoke = newPicture(smoke);
    // Finished sequences push the smoke along, so its built position is kept for the first
    // iteration to go back to.
    pSmokeStart = pSmoke->x;
    for (const XmlNode& bird : pItemXML.children("birds", "bird")) {
        const Ref<Image> picture = newPicture(bird);
        picture->x = kBirdsOut;
        pBirds.push_back(picture);
    }
    return pDisplayGroup;
}

ShapeSource traceshapes::sourceOf(const XmlNode& shape) const {
    // The values are matched by position to the members of ShapeSource. The shapes' folder and the
    // resource path are both strings, so swapping them would still compile and give wrong file
    // names.
    return {shape, pShapesPath, pReferencePoints, pResourcePath, pBasePath, pEditingMode};
}

void traceshapes::customStartGame() {
    // The birds flap for as long as the game runs.
    for (const Ref<Image>& bird : pBirds)
        tween(bird, {.yScale = 0.7, .time = kFlap, .easing = easing::inOutSine, .iterations = kForever});
}

void traceshapes::nextIteration() {
    beforeNextIteration();
    clearSequence();
    pCurrentXMLSequence = currentPuzzle();
    // Checked before any shape is made, because nextShape takes the entry at index 0 without
    // asking whether there is one.
    if (shapesOf(*pCurrentXMLSequence).empty()) throw XmlError("a sequence of tracing needs a shape");
    if (const auto reference = pCurrentXMLSequence->child("reference")) {
        const auto item = newItem<image>(pGameGroup, *reference, pResourcePath, pBasePath);
        pReference = item->pDisplayGroup;
        pReference->setPosition(reference->position());
    }
    if (pIteration == 1) {
        pSmoke->x = pSmokeStart;
        pTimer = after(kFirstShapeDelay, [this] { nextShape(); });
    } else {
        nextShape();
    }
}

void traceshapes::clearSequence() {
    // The exchange leaves the member empty before the pictures go, so the next sequence starts its
    // row of results afresh.
    for (const Ref<Image>& result : std::exchange(pResultShapes, {})) result->removeSelf();
    discard(pReference);
    pShapeIndex = 0;
}

void traceshapes::nextShape() {
    // The old shape goes before the new one is built; assigning over it would construct the new
    // one while the old was still on show. Hidden items of the shape before stay up until this
    // point too.
    pCurrentShape.reset();
    pHiddenLayer.reset();
    const XmlNode shape = shapesOf(*pCurrentXMLSequence).at(pShapeIndex);
    pCurrentShape = std::make_unique<traceableshape>(*this, sourceOf(shape));
    // Set before init and startTracing, so that no event can come while nobody listens.
    pCurrentShape->onEvent = [this](const traceableshape::ShapeEvent& event) { shapeCallback(event); };
    pGameGroup->insert(pCurrentShape->pDisplayGroup);
    pCurrentShape->pDisplayGroup->setPosition(shape.position());
    pCurrentShape->init();
    // In editing mode the shape has no pRules, which the hint below reads.
    if (pEditingMode) return;
    pCurrentShape->startTracing();

    if (pIteration == 1) {
        destroyInstructions();
        const auto& points = pCurrentShape->pRules->paths().front();
        // The hint drags from the first checkpoint to the second, so a path with a single one gets
        // none.
        if (points.size() < 2) return;
        // Checkpoints are relative to the shape's centre: with the shape at (300, 200), the
        // checkpoint (-50, 0) lies at (250, 200) in the game's group.
        const auto toGame = [&](Point point) { return shape.position() + point; };
        const auto hint =
            make<instructions::drag>(pGameGroup, instructions::DragPath{toGame(points[0]), toGame(points[1])});
        hint->startAnimation();
        pInstructions = hint;
    }
}

void traceshapes::shapeCallback(const traceableshape::ShapeEvent& event) {
    using Type = traceableshape::EventType;
    switch (event.type) {
        case Type::startpath: playSound("progressok"); break;
        // A press on the first of several checkpoints yields startpath and then this event, so the
        // hint vanishes as soon as the child starts.
        case Type::activatenextpoint:
        case Type::pathcompleted:
            playSound("progressok");
            destroyInstructions();
            break;
        case Type::wrong:
            dispatch(Event("gameKO"));
            playSound("wrong");
            break;
        case Type::completed: onShapeCompleted(); break;
        case Type::endediting:
            // Not from inside the shape that is speaking.
            if (++pShapeIndex < shapesOf(*pCurrentXMLSequence).size()) pTimer = after(0ms, [this] { nextShape(); });
            break;
    }
}

// Runs inside the shape's own onEvent call, so the shape must not be destroyed here; nextShape
// does that later, from the timer.
void traceshapes::onShapeCompleted() {
    const XmlNode shape = shapesOf(*pCurrentXMLSequence).at(pShapeIndex);
    createResult(shape, pShapeIndex);
    ++pShapeIndex;
    playSound("progressok");
    destroyInstructions();

    if (pShapeIndex == shapesOf(*pCurrentXMLSequence).size()) {
        closeInput();
        flyBirds();
        // Each sequence moves the smoke by an equal share of the canvas: with a width of 1000 and
        // 5 iterations, 200 a time, and the full width after the last.
        tween(pSmoke, {.x = pSmoke->x + kCanvas.width / pIterations,
                       .time = kSmokeDrift,
                       .delay = kSmokeDelay,
                       .easing = easing::inOutQuad});
        pTimer = after(kCoinsDelay, [this] {
            gWallet->addCoins(kCoinsPerSequence, pGameGroup->localToContent(kCanvasCentre), {.oneIconPerCoin = true});
            goodAnswer();
        });
    } else {
        pTimer = after(kNextShapeDelay, [this] { nextShape(); });
    }
    showHiddenItems(shape);
}

// The birds arrive within 300 ms and leave at 1300 ms, just when the coins are due. These tweens
// move x only, so the flapping, which works on yScale, goes on meanwhile.
void traceshapes::flyBirds() {
    for (const Ref<Image>& bird : pBirds) {
        tween(bird, {.x = kBirdsIn, .time = kBirdsFlight, .easing = easing::outQuad});
        tween(bird, {.x = kBirdsOut, .time = kBirdsFlight, .delay = kBirdsStay, .easing = easing::inQuad});
    }
}

void traceshapes::createResult(const XmlNode& shape, std::size_t place) {
    const XmlNode& sequence = *pCurrentXMLSequence;
    // Without resultleft the sequence shows no row of results; with it, the scale, top and both
    // offsets are required as well.
    if (!sequence.attribute("resultleft")) return;
    const Size size{shape.requiredNumber("width"), shape.requiredNumber("height")};
    const Ref<Image> result = newPicture(pShapesPath + "placeholders/" + shape.requiredAttribute("id") + ".png", size);
    result->setScale(sequence.requiredNumber("resultscale"));
    // With resultleft 100 and resultxoffset 80, the third shape, at place 2, lands at x = 260.
    const double k = static_cast<double>(place);
    result->setPosition({sequence.requiredNumber("resultleft") + sequence.requiredNumber("resultxoffset") * k,
                         sequence.requiredNumber("resulttop") + sequence.requiredNumber("resultyoffset") * k});
    pResultShapes.push_back(result);
}

void traceshapes::showHiddenItems(const XmlNode& shape) {
    const auto hidden = shape.child("hiddenitems");
    if (!hidden) return;
    pHiddenLayer = std::make_unique<scenelayer>();
    pHiddenLayer->buildNested(*hidden, pGameGroup, pResourcePath, pBasePath);
    // The traced shape is only hidden, not destroyed, since this still runs within its event.
    if (pCurrentShape) pCurrentShape->pDisplayGroup->isVisible = false;
    if (const auto audio = hidden->attribute("audio"))
        gSoundManager->directPlayVoiceOff(*audio, "books/common/speech/");
}

void traceshapes::destroy() {
    for (const Ref<Image>& bird : std::exchange(pBirds, {})) bird->removeSelf();
    // The shape holds a reference to this game and may have a restart pending, so it goes before
    // afterDestroy.
    pCurrentShape.reset();
    pHiddenLayer.reset();
    afterDestroy();
}

}  // namespace frostfin::language
