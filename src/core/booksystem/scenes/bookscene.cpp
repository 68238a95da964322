/*
 * Builds one book scene from its XML element and drives its horizontal motion. Once pages and
 * layers exist, the start events go out; showing the scene adds the frame and tilt listeners, and
 * hiding it drops them. Each frame takes a distance from the finger, else from the running slide,
 * else from the coast. moveScene() adds that to pScroll and passes it to the layers with the tilt
 * offsets last stored.
 */
#include "core/booksystem/scenes/bookscene.h"

#include <numeric>
#include <ranges>

#include "core/booksystem/bookmanager.h"
#include "core/booksystem/scenes/loading.h"
#include "core/booksystem/soundmanager.h"
#include "core/config.h"
#include "engine/input/input.h"

namespace frostfin {
namespace {

const SceneRegistration<bookscene> registration("core.booksystem.scenes.bookscene");

constexpr std::size_t kSwipeFrames = 10;
constexpr double kLeastSwipeSpeed = 10;  // units a frame
constexpr double kLaunchFactor = 20;
constexpr double kLeastLaunchSpeed = 1400;  // units a second
constexpr double kCoastDecay = 2;

void preloadSounds(const XmlNode& scene) {
    const auto preload = [](const XmlNode& sound, const std::string& path) {
        gSoundManager->preload(sound.attribute("id").value_or(""), path, gBookManager->pBasePath);
    };
    const std::string& folder = gBookManager->pResourcesPath;
    for (const XmlNode& sound : scene.children("preloading", "sound")) preload(sound, folder + sound.text());
    for (const XmlNode& speech : scene.children("preloading", "speech"))
        preload(speech, speechPath(folder + "speech/", speech.text()));
}

/// Half a g reaches the end of the room.
double tiltOffset(double gravity, double room) {
    // With a room of 20, a gravity of 0.25 gives 10, and 0.5 or more gives 20.
    return std::clamp(2 * gravity, -1.0, 1.0) * room;
}

}  // namespace

void bookscene::create() {
    pDisplayGroup = newGroup(view());
    const auto* wanted = params<BookSceneParams>();
    if (!wanted) return;
    const XmlNode element = wanted->sceneXML;

    pId = element.attribute("id").value_or("");
    pActionsManager.addItem({pId, pDisplayGroup});
    buildScene(element);
    pActionsManager.addSequences(element.child("sequences"));
    pActionsManager.enableActions();
    raiseStartEvents();
}

void bookscene::buildScene(const XmlNode& element) {
    pActionsManager.addActions({pId, pDisplayGroup}, element);
    pPagesManager.build(element.child("pages"), pActionsManager);
    preloadSounds(element);
    for (const XmlNode& layer : element.children("layers", "layer")) buildLayer(layer);

    pFollowsTilt = element.flag("accelerometer");
    pPadding = element.number("padding").value_or(0);
    // With a padding of 40 the group rests at (-20, -10), while onAccelerometer() yields offsets
    // of -20 to 20 across and 0 to 20 down.
    pDisplayGroup->setPosition({-pPadding / 2, -pPadding / 4});
}

// A deque leaves the layers already built at their addresses when another is added, which matters
// as a scenelayer cannot be copied or moved.
void bookscene::buildLayer(const XmlNode& element) {
    const auto layer = pLayers.emplace_back().build(element, pId, &pActionsManager, gBookManager->pResourcesPath,
                                                    gBookManager->pBasePath);
    pDisplayGroup->insert(layer);
    if (element.flag("istext")) layer->isVisible = gConfig->getTextOn();
}

void bookscene::raiseStartEvents() {
    pDisplayGroup->dispatchEvent(Event("enterScene"));
    if (const BookPage* page = pPagesManager.currentPage())
        pagesmanager::dispatchEnterEvent(*page);
    else
        logLine("Scene \"{}\" has no pages", pId);
    for (scenelayer& layer : pLayers) layer.dispatchOnLoadEvent();
}

void bookscene::show(Phase phase) {
    if (phase == Phase::did) {
        pWhileShown.everyFrame([this] { onEnterFrame(); });
        return;
    }
    scenes().removeHidden();
    if (pFollowsTilt) pWhileShown.listen(input().tilts, [this](const Tilt& tilt) { onAccelerometer(tilt); });
}

void bookscene::hide(Phase phase) {
    if (phase != Phase::will) return;
    stopListening();
    for (scenelayer& layer : pLayers | std::views::reverse) layer.pause();
}

void bookscene::stopListening() {
    pWhileShown.cancelOwned();
    pSwipeListener.cancel();
    pActionsManager.disableActions();
}

// The layers go first because they were given a pointer to pActionsManager; the group that holds
// their groups goes last.
void bookscene::destroy() {
    pWhileShown.cancelOwned();
    for (scenelayer& layer : pLayers | std::views::reverse) layer.destroy();
    pActionsManager.destroy();
    pPagesManager.destroy();
    discard(pDisplayGroup);
}

// The device is held in landscape, so its y axis lies across the screen.
void bookscene::onAccelerometer(const Tilt& tilt) {
    const double across = pPadding / 2, down = across / 2;
    pTiltOffsets = {tiltOffset(tilt.yGravity, across), tiltOffset(tilt.xGravity, down) + down};
}

void bookscene::onEnterFrame() {
    moveScene(pSwipe ? followFinger() : pSlide ? advanceSlide() : coast());
}

void bookscene::moveScene(double distance) {
    pScroll += distance;
    for (scenelayer& layer : pLayers) layer.move(distance, scenelayer::Axis::x, pTiltOffsets);
}

void bookscene::attachSwipe() {
    pSwipeListener.cancel();
    pSwipeListener = pDisplayGroup->onTouch([this](const Touch& touch) { return onTouchScene(touch); });
}

// A touch that did not begin here finds pSwipe empty and changes nothing, though the answer is
// still true.
bool bookscene::onTouchScene(const Touch& touch) {
    if (touch.began()) {
        input().setFocus(pDisplayGroup, touch);
        pSwipe = Swipe{touch.position.x, touch.position.x};
    } else if (pSwipe && touch.moved()) {
        pSwipe->fingerX = touch.position.x;
    } else if (pSwipe) {
        input().releaseFocus(touch);
        endSwipe();
    }
    return true;
}

// Takes what the finger covered since the last frame, however many moves came in between. The step
// is recorded even where movement is not free, because endSwipe() needs it to decide on a page
// turn.
double bookscene::followFinger() {
    const double step = pSwipe->fingerX - std::exchange(pSwipe->lastFrameX, pSwipe->fingerX);
    pSwipe->steps.push_back(step);
    if (pSwipe->steps.size() > kSwipeFrames) pSwipe->steps.pop_front();
    return pPagesManager.isFreeMovement() ? -step : 0;
}

// Without steps the touch ended before a frame passed, and the speed is 0. Where movement is not
// free, a mean of -12 units a frame becomes 240 a second, is raised to 1400 and changes sign, so a
// flick to the left asks for the next page.
void bookscene::endSwipe() {
    const auto steps = std::exchange(pSwipe, std::nullopt)->steps;
    const double speed = steps.empty() ? 0 : std::accumulate(steps.begin(), steps.end(), 0.0) / steps.size();
    if (pPagesManager.isFreeMovement())
        pCoastSpeed = -speed;
    else if (std::abs(speed) > kLeastSwipeSpeed)
        changePage(-std::copysign(std::max(std::abs(speed) * kLaunchFactor, kLeastLaunchSpeed), speed));
}

// The clamp makes the speed end at exactly 0 instead of swinging around it: from 5 it returns 3, 1
// and 0.
double bookscene::coast() {
    return pCoastSpeed -= std::clamp(pCoastSpeed, -kCoastDecay, kCoastDecay);
}

void bookscene::changePage(double speed, bool changesScene) {
    const BookPage* oldPage = pPagesManager.currentPage();
    // This call also moves the current page, so the old one has to be fetched before it. A
    // distance of 0 means there is no page that way.
    const double distance = speed > 0 ? pPagesManager.nextPage() : pPagesManager.previousPage();
    if (distance == 0) {
        pSlide.reset();
        pCoastSpeed = 0;
        if (!changesScene) return;
        const bool isEndOfBook = speed > 0 ? gBookManager->gotoNextScene() : gBookManager->gotoPreviousScene();
        if (!isEndOfBook) stopListening();
        return;
    }
    const BookPage newPage = *pPagesManager.currentPage();
    // The braking brings the speed to 0 just at the new page: 1400 over 1000 units gives -980, and
    // 1400 * 1400 / (2 * 980) is 1000 again. The distance must have the sign of the speed, or the
    // slide would accelerate.
    pSlide = Slide{oldPage->leftbound, newPage.leftbound, speed, -speed * speed / (2 * distance), now()};
    pSwipeListener.cancel();
    pagesmanager::dispatchLeaveEvent(*oldPage);
    pagesmanager::dispatchEnterEvent(newPage);
}

/// The slide is over when its braking would start to carry it back.
double bookscene::advanceSlide() {
    // Copied because pSlide is reset before the end position is read. The position follows from
    // elapsed time, so a late frame only makes a larger step, and the last step lands exactly on
    // the new page.
    const Slide slide = *pSlide;
    const double seconds = (now() - slide.start) / 1s;
    const double x = slide.from + slide.speed * seconds + slide.deceleration * seconds * seconds / 2;
    if (slide.deceleration < 0 ? x >= pScroll : x <= pScroll) return x - pScroll;

    pSlide.reset();
    pActionsManager.enableTouchActions();
    attachSwipe();
    return slide.to - pScroll;
}

}  // namespace frostfin
