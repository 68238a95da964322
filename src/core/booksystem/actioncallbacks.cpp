/*
 * Turns the callback name of an action into an operation on its target, the sounds, the sequences
 * or the books. runCallback looks the name up in kCallbacks, whose entries share one signature;
 * the onTarget, onAnimation and onSound helpers wrap member functions into that signature and find
 * the object to call. Parameters are read by position. Entries that ignore the target run even
 * when no object has the id.
 */
#include "core/booksystem/actioncallbacks.h"

#include <climits>
#include <map>

#include "core/booksystem/bookmanager.h"
#include "core/booksystem/sceneitems/animation.h"
#include "core/booksystem/sceneitems/emitter.h"
#include "core/booksystem/sceneitems/progressbar.h"
#include "core/booksystem/soundmanager.h"
#include "core/usersmanagement/progressmanager.h"
#include "engine/skeleton/skeleton.h"

namespace frostfin {
namespace {

using Callback = std::function<void(const ActionCall&)>;

std::string nameIn(const ActionCall& call) {
    return call.action.text(1).value_or("");
}

// Clamping comes before the cast, since a double outside the range of int cannot be converted:
// 1e12 becomes INT_MAX and 2.7 becomes 2. kForever is the lowest count let through.
int loopsIn(const ActionCall& call, int fallback) {
    return static_cast<int>(std::clamp<double>(call.action.number(2).value_or(fallback), kForever, INT_MAX));
}

// A missing target is passed over in silence; only an existing one of the wrong kind is logged.
void logUnsupported(const ActionCall& call) {
    if (call.target) logLine("Action \"{}\" does not apply to \"{}\"", call.action.callback, call.target->pId);
}

/// A callback for a target whose item, or whose display object, is a T.
template <class T>
Callback onTarget(std::function<void(T&, const ActionCall&)> operation) {
    return [operation](const ActionCall& call) {
        if (!call.target) return;
        // The item is tried first and its display object second, so one id can answer for both: an
        // operation on Group reaches the display object when the item itself is no Group.
        T* target = dynamic_cast<T*>(call.target->item.shared().get());
        if (!target) target = dynamic_cast<T*>(&*call.target->pDisplayGroup);
        target ? operation(*target, call) : logUnsupported(call);
    };
}

template <class T>
Callback onTarget(void (T::*operation)()) {
    return onTarget<T>([operation](T& target, const ActionCall&) { (target.*operation)(); });
}

Callback onAnimation(void (animation::*operation)(const ActionRecord&)) {
    return onTarget<animation>([operation](animation& target, auto& call) { (target.*operation)(call.action); });
}

Callback onSound(void (soundmanager::*operation)()) {
    // gSoundManager is read when the action runs, because the table below is built during static
    // initialisation, before the app has set that pointer.
    return [operation](const ActionCall&) { (gSoundManager->*operation)(); };
}

// Parameter 1 is the duration and parameter 2 the delay, in milliseconds. Each is 1 when left out,
// so a bare "show" takes effect almost at once.
TweenTo fadeTo(double alpha, const ActionRecord& action) {
    return {
        .alpha = alpha, .time = Millis(action.number(1).value_or(1)), .delay = Millis(action.number(2).value_or(1))};
}

void showItem(Group& object, const ActionCall& call) {
    // Made visible before the fade starts, or the fade would run unseen.
    object.isVisible = true;
    object.animate(fadeTo(1, call.action));
}

void hideItem(Group& object, const ActionCall& call) {
    TweenTo fade = fadeTo(0, call.action);
    // The object stays visible until the fade is over. It is held by reference, so the tween must
    // not outlive it.
    fade.onComplete = [&object] { object.isVisible = false; };
    object.animate(fade);
}

void playTransition(const ActionCall& call) {
    const std::string id = nameIn(call);
    if (!call.target) return logLine("Trying to play a transition of a non existing item {}", id);
    const auto& item = call.target->item;
    if (!item || item->pTransitions.empty()) return logLine("Item has no transitions {}", call.target->pId);
    if (!item->pTransitions.contains(id)) return logLine("Item han no transition with id {}", id);
    // The checks above guarantee that at() finds the id and does not throw.
    call.target->pDisplayGroup->animate(item->pTransitions.at(id));
}

void stopTransitions(const ActionCall& call) {
    if (call.target) cancelTweens(call.target->pDisplayGroup);
}

void notifyProgress(GameItem& game, const ActionCall& call) {
    // A dynamic_cast of a null event gives null, so a touch, a tap or a sequence task reports a
    // default GameResult.
    const auto* completed = dynamic_cast<const GameCompletedEvent*>(call.event);
    if (gProgressManager) gProgressManager->gameCompleted(game, completed ? completed->params : GameResult{});
}

void updateBar(progressbar& bar, const ActionCall& call) {
    const auto* progress = dynamic_cast<const IterationEvent*>(call.event);
    // An IterationEvent at 3 of 5 calls update(3, 5); another event, or none, calls update()
    // without numbers.
    progress ? bar.update(progress->iteration, progress->maxiterations) : bar.update();
}

void playEffect(const ActionCall& call) {
    // Effects default to a loop count of 0, whereas playMusic falls back to kForever. An absent
    // parameter 3 compares unequal to 1 and so gives false.
    gSoundManager->playFX(nameIn(call), loopsIn(call, 0), call.action.number(3) == 1);
}

void setAnimation(Skeleton& skeleton, const ActionCall& call) {
    skeleton.setAnimation(0, nameIn(call), call.action.flag(2));
}

void addAnimation(Skeleton& skeleton, const ActionCall& call) {
    skeleton.addAnimation(0, nameIn(call), call.action.flag(2), call.action.number(3).value_or(0));
}

// Names match exactly, case included. A new entry that needs its target should go through onTarget
// or test call.target itself, since that may be empty.
const std::map<std::string, Callback> kCallbacks{
    {"show", onTarget<Group>(showItem)},
    {"hide", onTarget<Group>(hideItem)},
    {"play", onAnimation(&animation::playAnimation)},
    {"playRandomLoop", onAnimation(&animation::playAnimationRandomLoop)},
    {"stop", onTarget(&animation::stopAnimation)},
    {"playTransition", playTransition},
    {"stopTransitions", stopTransitions},

    {"playSequence", [](auto& call) { call.manager.playSequence(nameIn(call)); }},
    {"stopSequence", [](auto& call) { call.manager.stopSequence(nameIn(call)); }},
    {"stopAllSequences", [](auto& call) { call.manager.stopAllSequences(); }},

    {"playMusic", [](auto& call) { gSoundManager->playMusic(nameIn(call), loopsIn(call, kForever)); }},
    {"stopMusic", onSound(&soundmanager::stopMusic)},
    {"pauseMusic", onSound(&soundmanager::pauseMusic)},
    {"resumeMusic", onSound(&soundmanager::resumeMusic)},
    {"playAmbience", [](auto& call) { gSoundManager->playAmbience(nameIn(call)); }},
    {"stopAmbience", onSound(&soundmanager::stopAmbience)},
    {"pauseAmbience", onSound(&soundmanager::pauseAmbience)},
    {"resumeAmbience", onSound(&soundmanager::resumeAmbience)},
    {"playFX", playEffect},
    {"stopFX", onSound(&soundmanager::stopFX)},
    {"playVoiceOff", [](auto& call) { gSoundManager->playVoiceOff(nameIn(call)); }},
    {"playVoiceOffSequence", [](auto& call) { gSoundManager->playVoiceOffSequence(call.action.params); }},
    {"stopVoiceOff", onSound(&soundmanager::stopVoiceOff)},
    {"pauseVoiceOff", onSound(&soundmanager::pauseVoiceOff)},
    {"resumeVoiceOff", onSound(&soundmanager::resumeVoiceOff)},

    {"startEmitter", onTarget(&emitter::start)},
    {"pauseEmitter", onTarget(&emitter::pause)},
    {"stopEmitter", onTarget(&emitter::stop)},
    {"setAnimation", onTarget<Skeleton>(setAnimation)},
    {"addAnimation", onTarget<Skeleton>(addAnimation)},

    {"gotoScene", [](auto& call) { gBookManager->gotoScene(nameIn(call)); }},
    {"startReading", [](auto&) { gBookManager->startReading(); }},

    {"startGame", onTarget<GameItem>([](GameItem& game, auto&) { game.startGame(); })},
    {"notifyProgManager", onTarget<GameItem>(notifyProgress)},
    {"update", onTarget<progressbar>(updateBar)},
    {"reset", onTarget(&Resettable::reset)},
    {"resetText", onTarget(&Resettable::reset)},

    // Books may name these, but no kind of item has them.
    {"nextParagraph", logUnsupported},
    {"previousParagraph", logUnsupported},
    {"gotoPage", logUnsupported},
};

}  // namespace

void runCallback(const ActionCall& call) {
    if (const auto found = kCallbacks.find(call.action.callback); found != kCallbacks.end()) found->second(call);
}

}  // namespace frostfin
