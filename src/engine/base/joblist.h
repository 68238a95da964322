// The running jobs of one kind, in the order in which they were started.
#pragma once

#include <utility>
#include <vector>

#include "engine/base/lifetime.h"
#include "engine/base/log.h"

namespace frostfin {

template <class T>
class JobList {
public:
    Handle add(std::shared_ptr<T> job) { return Handle(pJobs.emplace_back(std::move(job))); }

    /// Visits the jobs that were there at the start and are still active when their turn comes.
    template <class Visit>
    void forEach(Visit visit) {
        // The copy also holds the spent jobs, so whatever their callbacks captured is freed only after the pass.
        const auto jobs = pJobs;
        for (const auto& job : jobs)
            if (job->isActive()) guarded([&] { visit(*job); });
        std::erase_if(pJobs, [](const auto& job) { return !job->isActive(); });
    }

    void clear() { std::exchange(pJobs, {}); }

private:
    std::vector<std::shared_ptr<T>> pJobs;
};

}  // namespace frostfin
