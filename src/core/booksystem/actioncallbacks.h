// What each callback name of an action string does.
#pragma once

#include "core/booksystem/actionsmanager.h"

namespace frostfin {

/// One run of an action, for one of its targets.
struct ActionCall {
    actionsmanager& manager;
    const ActionRecord& action;
    const Event* event;                  // null in a sequence
    std::optional<ActionObject> target;  // absent when no object has the id
};

/// An unknown name does nothing. A target that lacks the operation is logged and left alone.
void runCallback(const ActionCall& call);

}  // namespace frostfin
