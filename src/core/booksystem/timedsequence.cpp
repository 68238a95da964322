#include "core/booksystem/timedsequence.h"

namespace frostfin {

TimedSequence::TimedSequence(const XmlNode& element, Runner runner)
    : pRunner(std::move(runner)), pLoops(element.number("loop").value_or(1)) {
    for (const XmlNode& task : element.children("task")) {
        const std::string actions = task.attribute("actions").value_or("");
        if (actions == "pause")
            pTasks.push_back({.isPause = true});
        else
            pTasks.push_back({.pTime = Millis(task.number("time").value_or(0)), .pActions = parseActions({}, actions)});
    }
}

void TimedSequence::play() {
    if (!isRunning()) nextSequenceTask();
}

void TimedSequence::stop() {
    if (!isRunning()) return;
    pTimer.cancel();
    pIndex = 0;
    if (pStep == Step::running) pStep = Step::stopped;
}

void TimedSequence::nextSequenceTask() {
    if (!passPause()) return;

    pStep = Step::running;
    for (const ActionRecord& action : pTasks[pIndex].pActions) pRunner(action);
    if (std::exchange(pStep, Step::none) == Step::stopped) return;

    pIndex = (pIndex + 1) % pTasks.size();
    if (pTasks[pIndex].isPause) return;
    if (pIndex != 0 || startsAnotherPass()) scheduleTask();
}

/// Returns whether a task is now there to run. Each of several pauses in a row takes a start of its own.
bool TimedSequence::passPause() {
    if (pIndex == pTasks.size()) {
        writeLog("No current task assigned. Maybe pause task in last position?");
        return false;
    }
    if (pTasks[pIndex].isPause && ++pIndex == pTasks.size()) {
        writeLog("Warning: Last task of a sequence cannot be pause");
        return false;
    }
    return !pTasks[pIndex].isPause;
}

// Books are written for this count: a @loop of N above 2 gives N - 1 passes.
bool TimedSequence::startsAnotherPass() {
    if (pLoops == 0 || ++pCurrentLoop < pLoops) return true;
    pCurrentLoop = 1;
    return false;
}

void TimedSequence::scheduleTask() {
    pTimer = after(pTasks[pIndex].pTime, [this] { nextSequenceTask(); });
}

}  // namespace frostfin
