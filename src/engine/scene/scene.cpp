/*
 * Runs scene changes and overlays as queued requests, one at a time, so that a scene's phases
 * never start another change in their midst. A request starts its change and runs the "will"
 * phases; step() moves the effects on, ends those that are over with the "did" phases, and then
 * runs what was queued meanwhile. Scenes that were left stay in pKept for their next entry, while
 * overlays are built for each showing and destroyed after it.
 */
#include "engine/scene/scene.h"

#include "engine/display/screen.h"
#include "engine/display/shapes.h"
#include "engine/input/input.h"

namespace frostfin {
namespace {

using enum Scene::Phase;

std::map<std::string, SceneFactory>& registry() {
    // Created at first use, so that registrations at namespace scope in other source files work in
    // whatever order those files are initialised.
    static std::map<std::string, SceneFactory> factories;
    return factories;
}

bool checkRegistered(const std::string& name) {
    if (isSceneRegistered(name)) return true;
    reportFault(Fault::Kind::badContent, fmt::format("There is no scene named \"{}\"", name));
    return false;
}

Ref<Group> viewOf(const std::shared_ptr<Scene>& scene) {
    return scene ? scene->view() : nullptr;
}

std::optional<std::string> nameOf(const std::shared_ptr<Scene>& scene) {
    return scene ? std::optional(scene->name()) : std::nullopt;
}

void hide(const std::shared_ptr<Scene>& scene, Scene::Phase phase) {
    if (scene) guarded([&] { scene->hide(phase); });
}

Ref<DisplayObject> newClearCover(const Ref<Group>& parent) {
    const auto cover = newRect(parent, screen().area().inset(-2, -2), kBlack);
    cover->alpha = 0;
    return cover;
}

void runFirst(std::deque<std::function<void()>>& requests) {
    const auto request = std::move(requests.front());
    // Removed before it runs: the request may clear or extend the queues, and isLeaving() would
    // take a change still queued for another one to come, and so refuse the overlays that the
    // entering scene asks for.
    requests.pop_front();
    request();
}

}  // namespace

SceneFactory registerScene(const std::string& name, SceneFactory factory) {
    // The lookup adds an empty entry for a new name, so the result is null then. A null factory
    // has to be erased, or the name would count as registered.
    const SceneFactory replaced = std::exchange(registry()[name], factory);
    if (!factory) registry().erase(name);
    return replaced;
}

bool isSceneRegistered(const std::string& name) {
    return registry().contains(name);
}

std::vector<std::string> registeredScenes() {
    std::vector<std::string> names;
    for (const auto& [name, factory] : registry()) names.push_back(name);
    return names;
}

SceneManager::SceneManager()
    : pRoot(newGroup()),
      pSceneLayer(newGroup(pRoot)),
      pCurtain(newClearCover(pRoot)),
      pModalShield(newClearCover(pRoot)) {
    pModalShield->swallowInput();
}

void SceneManager::gotoScene(const std::string& name, SceneOptions options) {
    if (!checkRegistered(name)) return;
    pWaitingChanges.push_back([this, name, options] { beginChange(name, options); });
    runRequests();
}

void SceneManager::showOverlay(const std::string& name, SceneOptions options) {
    if (!checkRegistered(name) || isLeaving()) return;
    pWaitingOverlays.push_back([this, name, options] { openOverlay(name, options); });
    runRequests();
}

void SceneManager::hideOverlay(Effect effect, Millis time) {
    // An overlay that is still waiting counts too. Both kinds of request share one queue, so it
    // opens first and is then closed.
    if (isLeaving() || (!pOverlay && pWaitingOverlays.empty())) return;
    pWaitingOverlays.push_back([this, effect, time] { closeOverlay(effect, time); });
    runRequests();
}

void SceneManager::removeScene(const std::string& name) {
    const auto entry = pKept.extract(name);
    if (entry.empty()) return;
    // A scene on screen is only forgotten here: the change that hides it finds it no longer kept.
    const Held& scene = entry.mapped();
    const bool isInChange = pChange && (scene == pChange->from || scene == pChange->to);
    if (scene != pCurrent && !isInChange) destroy(scene);
}

void SceneManager::removeHidden() {
    // Loops over a copy, since removeScene takes entries out of pKept.
    for (const auto& [name, scene] : std::map(pKept))
        if (scene != pCurrent) removeScene(name);
}

void SceneManager::shutDown() {
    // Not reset here, so whatever the scenes request while being destroyed is only queued, and
    // then cleared below.
    pIsBusy = true;
    std::vector<Held> all{pOverlay, pCurrent};
    for (const auto& change : {pOverlayChange, pChange})
        if (change) all.push_back(change->from);
    for (const auto& [name, scene] : pKept) all.push_back(scene);
    pKept.clear();
    // A scene may be listed twice, as the current one and as a kept one; destroy() passes over it
    // the second time.
    for (const auto& scene : all)
        if (scene) destroy(scene);

    pCurrent = pOverlay = nullptr;
    pChange = pOverlayChange = std::nullopt;
    pWaitingChanges.clear();
    pWaitingOverlays.clear();
}

Scene* SceneManager::find(const std::string& name) const {
    const auto entry = pKept.find(name);
    return entry == pKept.end() ? nullptr : entry->second.get();
}

std::optional<std::string> SceneManager::currentName() const {
    return nameOf(pCurrent);
}

std::optional<std::string> SceneManager::overlayName() const {
    return nameOf(pOverlay);
}

void SceneManager::step() {
    exclusively([this] {
        if (pOverlayChange) pOverlayChange->transition.show();
        if (pOverlayChange && pOverlayChange->transition.isOver()) endOverlayChange();
        if (pChange) pChange->transition.show();
        if (pChange && pChange->transition.isOver()) endChange();
    });
    // Comes after the block above, so a request made in a "did" phase starts within the same step.
    runRequests();
}

void SceneManager::runRequests() {
    // Waiting changes go before waiting overlays. Once a change has begun the loop stops, and the
    // rest waits until step() has ended it.
    exclusively([this] {
        while (!pChange && !(pWaitingChanges.empty() && pWaitingOverlays.empty()))
            runFirst(pWaitingChanges.empty() ? pWaitingOverlays : pWaitingChanges);
        input().setBlocked(pChange || pOverlayChange);
    });
}

void SceneManager::exclusively(const Request& work) {
    // Work that arrives while other work runs is skipped, not stored. For requests nothing is
    // lost, as they are in their queue before this is called.
    if (std::exchange(pIsBusy, true)) return;
    guarded(work);
    pIsBusy = false;
}

void SceneManager::beginChange(const std::string& name, const SceneOptions& options) {
    // Going from a scene to itself builds a second one, which takes over the name in pKept below.
    // endChange() then finds the old one no longer kept and destroys it.
    const bool isNew = !find(name) || find(name) == current();
    const Held from = pCurrent, to = isNew ? build(name) : pKept.at(name);
    // Drops overlays asked for before this change. Those that the entering scene asks for are
    // queued later, in beginShowing(), and survive.
    pWaitingOverlays.clear();
    pChange = {from, to, {options.effect, options.time, viewOf(from), to->view(), pCurtain}};

    input().setBlocked(true);
    closeOverlay();
    hide(from, will);

    pPreviousName = nameOf(from);
    pCurrent = pKept[name] = to;
    pSceneLayer->insert(to->view());
    // Makes isLeaving() false while create and show "will" run, so that the new scene may ask for
    // an overlay although pChange is set.
    pIsEntering = true;
    beginShowing(*to, options, isNew);
    pIsEntering = false;
    // Puts both views in their starting state now, before the first step.
    pChange->transition.show();
}

void SceneManager::endChange() {
    const Held from = pChange->from, to = pChange->to;
    hide(from, did);
    if (from && !isKept(from)) destroy(from);
    // Cleared between the two phases: an overlay asked for in the old scene's hide "did" is
    // refused, one asked for in the new scene's show "did" is accepted.
    pChange.reset();
    endShowing(*to);
}

void SceneManager::openOverlay(const std::string& name, const SceneOptions& options) {
    const Held overlay = build(name);
    closeOverlay();
    if (options.isModal) input().cancelTouches();
    // Has to follow closeOverlay(), which switches the shield off when it closes an overlay.
    pModalShield->isHitTestable = options.isModal;
    pOverlay = overlay;
    pRoot->insert(overlay->view());
    beginShowing(*overlay, options, true);
    beginOverlayChange(nullptr, overlay, options.effect, options.time);
}

void SceneManager::closeOverlay(Effect effect, Millis time) {
    // An overlay that is still opening gets its show "did" here, before its hide "will".
    if (pOverlayChange) endOverlayChange();
    const Held overlay = std::exchange(pOverlay, nullptr);
    if (!overlay) return;
    pModalShield->isHitTestable = false;
    hide(overlay, will);
    beginOverlayChange(overlay, nullptr, effect, time);
}

void SceneManager::beginOverlayChange(Held from, Held to, Effect effect, Millis time) {
    // An overlay fades against the scene beneath, not through black.
    if (effect == Effect::fade) effect = Effect::crossFade;
    pOverlayChange = {from, to, {effect, time, viewOf(from), viewOf(to), pCurtain}};
    pOverlayChange->transition.show();
    if (pOverlayChange->transition.isOver())
        endOverlayChange();
    else
        input().setBlocked(true);
}

void SceneManager::endOverlayChange() {
    // Moved out first, so that no change is recorded while the phases below run. Skipping to the
    // end leaves the views in their final state when the effect is cut short.
    auto [from, to, transition] = *std::exchange(pOverlayChange, std::nullopt);
    transition.skipToEnd();
    hide(from, did);
    if (from) destroy(from);
    if (to) endShowing(*to);
}

SceneManager::Held SceneManager::build(const std::string& name) {
    const Held scene = registry().at(name)();
    // Set after the factory returns, so a scene's constructor can't read its name yet.
    scene->pName = name;
    return scene;
}

void SceneManager::beginShowing(Scene& scene, const SceneOptions& options, bool isNew) {
    // Replaced at each entry, and before create, which may already read them.
    scene.pParams = options.params;
    scene.view()->keepsTweens = true;
    if (isNew) guarded([&] { scene.create(); });
    guarded([&] { scene.show(will); });
}

void SceneManager::endShowing(Scene& scene) {
    guarded([&] { scene.show(did); });
    scene.view()->keepsTweens = false;
}

void SceneManager::destroy(const Held& scene) {
    if (scene->lifetime().hasEnded()) return;
    // Runs while the view is still in place and the lifetime has not ended, so the scene can still
    // use both.
    guarded([&] { scene->destroy(); });
    scene->endLifetime();
    scene->view()->removeSelf();
    freeLater(scene);
}

}  // namespace frostfin
