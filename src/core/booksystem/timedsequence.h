// A timed script of a book scene: tasks that each run their actions some time after the one before,
// in one or more passes, with pauses that wait for the next start.
#pragma once

#include "core/booksystem/actionstring.h"
#include "core/libs/xmlparser.h"
#include "engine/base/owner.h"

namespace frostfin {

class TimedSequence : public Owner {
public:
    using Runner = std::function<void(const ActionRecord&)>;
    struct Task {
        bool isPause = false;
        Millis pTime{};
        std::vector<ActionRecord> pActions;

        /// As written in its @actions.
        std::string toString() const { return isPause ? "pause" : actionsToString(pActions); }
    };

    TimedSequence(const XmlNode& element, Runner runner);

    /// Starts, or goes on after a pause, at once. A running sequence is not restarted.
    void play();
    /// Rewinds a running sequence; one that is idle or halted at a pause stays as it is.
    void stop();
    /// Also during its own step, so that a task cannot start it again.
    bool isRunning() const { return pStep != Step::none || pTimer.isActive(); }

    const std::vector<Task>& tasks() const { return pTasks; }

private:
    enum class Step { none, running, stopped };

    void nextSequenceTask();
    bool passPause();
    bool startsAnotherPass();
    void scheduleTask();

    Runner pRunner;
    std::vector<Task> pTasks;
    std::size_t pIndex = 0;  // of the next task
    int pCurrentLoop = 1;
    double pLoops;  // 0 is endless
    Step pStep = Step::none;
    Handle pTimer;
};

}  // namespace frostfin
