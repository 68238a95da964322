/*
 * Binds the actions written in a scene's XML to display objects and runs them. addItem and
 * addActions only record; nothing reacts until enableActions attaches the listeners. An event then
 * passes through trigger and processEvent to runCallback, once per affected id, while the tasks of
 * a sequence enter at processEvent without an event. destroy ends the sequences, cancels the
 * listeners and forgets the items.
 */
#include "core/booksystem/actionsmanager.h"

#include "core/booksystem/actioncallbacks.h"

namespace frostfin {
namespace {

bool isOnFinger(const ActionRecord& action) {
    return action.event == "touch" || action.event == "tap";
}

}  // namespace

void actionsmanager::addItem(ActionObject object) {
    pItems.push_back(std::move(object));
}

std::optional<ActionObject> actionsmanager::getItemById(const std::string& id) const {
    if (id.empty()) return {};
    // With duplicate ids the first object that has not been removed wins, so a later one takes
    // over once the earlier is gone.
    for (const ActionObject& object : pItems)
        if (object.pId == id && !object.pDisplayGroup->isRemoved()) return object;
    return {};
}

void actionsmanager::addActions(const ActionObject& source, const XmlNode& element) {
    const auto actions = element.attribute("actions");
    if (!actions) return;
    for (ActionRecord& action : parseActions(source.pId, *actions))
        pActions.push_back(std::make_shared<Binding>(source.pDisplayGroup, std::move(action)));
}

void actionsmanager::removeAction(const ActionObject& source, const ActionRecord& action) {
    const auto found = std::ranges::find_if(pActions, [&](const auto& binding) {
        return binding->source == source.pDisplayGroup && binding->action == action;
    });
    if (found == pActions.end()) return;
    (*found)->handler.cancel();
    pActions.erase(found);
    disableActions();
    enableActions();
}

// Returns copies, found by display object and not by id; changing them does not affect what is
// bound.
std::vector<ActionRecord> actionsmanager::getItemActions(const ActionObject& source) const {
    std::vector<ActionRecord> actions;
    for (const auto& binding : pActions)
        if (binding->source == source.pDisplayGroup) actions.push_back(binding->action);
    return actions;
}

std::vector<ActionRecord> actionsmanager::getItemActionsByEvent(const ActionObject& source,
                                                                const std::string& event) const {
    std::vector<ActionRecord> actions = getItemActions(source);
    std::erase_if(actions, [&](const ActionRecord& action) { return action.event != event; });
    return actions;
}

void actionsmanager::enableActions() {
    for (const auto& binding : pActions) bind(binding);
    pTouchActionsEnabled = true;
}

void actionsmanager::disableActions() {
    for (const auto& binding : pActions) binding->source->removeListeners();
    pTouchActionsEnabled = false;
}

void actionsmanager::enableTouchActions() {
    // The exchange yields the earlier state, so a repeated call leaves the listeners as they are.
    if (std::exchange(pTouchActionsEnabled, true)) return;
    for (const auto& binding : pActions)
        if (isOnFinger(binding->action)) bind(binding);
}

void actionsmanager::disableTouchActions() {
    for (const auto& binding : pActions)
        if (isOnFinger(binding->action)) binding->source->removeListeners();
    pTouchActionsEnabled = false;
}

void actionsmanager::bind(const std::shared_ptr<Binding>& binding) {
    // The captured shared_ptr keeps the binding alive while its action runs, even if that action
    // removes it from pActions. Touch and tap hand on no event, so callbacks that look for one use
    // their defaults.
    const auto onFinger = [this, binding](const auto&) {
        trigger(*binding, nullptr);
        return true;
    };
    const std::string& name = binding->action.event;

    // Dropping the earlier listener first keeps one per binding; otherwise a second enableActions
    // could run the action twice per event.
    binding->handler.cancel();
    if (name == "touch")
        binding->handler = binding->source->onTouch(onFinger);
    else if (name == "tap")
        binding->handler = binding->source->onTap(onFinger);
    else
        binding->handler =
            binding->source->addEventListener(name, [this, binding](const Event& event) { trigger(*binding, &event); });
}

// An action does not answer the events that it raises itself: "spine:(setAnimation...)" would never return.
void actionsmanager::trigger(Binding& binding, const Event* event) {
    // The mark belongs to one binding, so other actions on the same event still run.
    if (std::exchange(binding.isRunning, true)) return;
    processEvent(event, binding.action);
    binding.isRunning = false;
}

void actionsmanager::processEvent(const Event* event, const ActionRecord& action) {
    // Each id is looked up just before its run, so an object removed by the callback for an
    // earlier id counts as absent for a later one.
    for (const std::string& id : action.affected)
        guarded([&] { runCallback({*this, action, event, getItemById(id)}); });
}

void actionsmanager::addSequences(const std::optional<XmlNode>& element) {
    if (!element) return;
    for (const XmlNode& sequence : element->children("sequence")) addSequence(sequence);
}

void actionsmanager::addSequence(const XmlNode& element) {
    if (!element.child("task")) return;
    // The last sequence with a given id wins, and those without an id share one key.
    pSequences[element.attribute("id").value_or("")] =
        std::make_shared<TimedSequence>(element, [this](const ActionRecord& action) { processEvent(nullptr, action); });
}

// The pointer is borrowed, as pSequences keeps ownership; an unknown id is logged and gives null.
TimedSequence* actionsmanager::findSequence(const std::string& id) const {
    if (const auto found = pSequences.find(id); found != pSequences.end()) return found->second.get();
    logLine("Sequence doesn't exist {}", id);
    return nullptr;
}

void actionsmanager::playSequence(const std::string& id) {
    if (TimedSequence* sequence = findSequence(id)) sequence->play();
}

void actionsmanager::stopSequence(const std::string& id) {
    if (TimedSequence* sequence = findSequence(id)) sequence->stop();
}

void actionsmanager::stopAllSequences() {
    for (const auto& [id, sequence] : pSequences) sequence->stop();
}

std::vector<std::string> actionsmanager::getSequencesId() const {
    std::vector<std::string> ids;
    for (const auto& [id, sequence] : pSequences) ids.push_back(id);
    return ids;
}

void actionsmanager::destroy() {
    // One of them may be in the middle of the task that ends the scene.
    for (const auto& [id, sequence] : std::exchange(pSequences, {})) {
        // The exchange has already emptied pSequences, so code that this sets off finds none to
        // play or stop.
        sequence->endLifetime();
        freeLater(sequence);
    }
    // The listeners capture this manager, so they must not fire after it has gone.
    for (const auto& binding : std::exchange(pActions, {})) binding->handler.cancel();
    pItems.clear();
}

}  // namespace frostfin
