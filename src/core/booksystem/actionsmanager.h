// The behaviour of one book scene: binds the action strings of the scene, its pages and its items to their events,
// finds the targets of each action by id, and keeps the scene's timed sequences.
#pragma once

#include <map>

#include "core/booksystem/sceneitems/sceneitemabstract.h"
#include "core/booksystem/timedsequence.h"

namespace frostfin {

/// The source or target of an action: an item, a page or the scene.
struct ActionObject {
    std::string pId;
    Ref<Group> pDisplayGroup;
    Ref<sceneitemabstract> item;  // empty for a page and for the scene
};

class actionsmanager {
public:
    actionsmanager() = default;
    actionsmanager(const actionsmanager&) = delete;
    actionsmanager& operator=(const actionsmanager&) = delete;
    ~actionsmanager() { destroy(); }

    /// Makes it a possible target.
    void addItem(ActionObject object);
    /// The first of that id that is still on the page.
    std::optional<ActionObject> getItemById(const std::string& id) const;

    /// Takes the element's @actions, if it has any.
    void addActions(const ActionObject& source, const XmlNode& element);
    void removeAction(const ActionObject& source, const ActionRecord& action);
    std::vector<ActionRecord> getItemActions(const ActionObject& source) const;
    std::vector<ActionRecord> getItemActionsByEvent(const ActionObject& source, const std::string& event) const;

    void enableActions();
    /// Drops every listener of each source, also those that an item set up itself.
    void disableActions();
    /// The same for the actions on "touch" and "tap" alone.
    void enableTouchActions();
    void disableTouchActions();

    /// Runs the callback once a target. A task of a sequence has no event.
    void processEvent(const Event* event, const ActionRecord& action);

    void addSequences(const std::optional<XmlNode>& element);
    void addSequence(const XmlNode& element);
    void playSequence(const std::string& id);
    void stopSequence(const std::string& id);
    void stopAllSequences();
    std::vector<std::string> getSequencesId() const;

    void destroy();

private:
    struct Binding {
        Ref<Group> source;
        ActionRecord action;
        Handle handler;
        bool isRunning = false;
    };

    void bind(const std::shared_ptr<Binding>& binding);
    void trigger(Binding& binding, const Event* event);
    TimedSequence* findSequence(const std::string& id) const;

    std::vector<ActionObject> pItems;
    std::vector<std::shared_ptr<Binding>> pActions;
    bool pTouchActionsEnabled = false;
    std::map<std::string, std::shared_ptr<TimedSequence>> pSequences;
};

}  // namespace frostfin
