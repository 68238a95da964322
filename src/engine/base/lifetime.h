// What ties a callback to the thing it belongs to. Every timer, tween, listener and reply is a Job
// that stops being active when it is cancelled or its owner's Lifetime ends.
#pragma once

#include <memory>

namespace frostfin {

class Lifetime {
public:
    using Token = std::weak_ptr<const void>;

    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    /// Expires when the lifetime ends or restarts; already expired once it has ended.
    Token token() const {
        if (!pLife && !pEnded) pLife = std::make_shared<char>();
        return pLife;
    }
    void restart() { pLife.reset(); }
    void end() {
        pEnded = true;
        pLife.reset();
    }
    bool hasEnded() const { return pEnded; }

private:
    mutable std::shared_ptr<char> pLife;  // made on demand: most display objects own nothing
    bool pEnded = false;
};

struct Job {
    explicit Job(Lifetime::Token token) : owner(std::move(token)) {}
    virtual ~Job() = default;
    virtual bool isActive() const { return !owner.expired(); }
    void finish() { owner.reset(); }

    Lifetime::Token owner;
};

/// Refers to a job. Dropping the handle leaves the job running; cancelling a spent or empty one is harmless.
class Handle {
public:
    Handle() = default;
    explicit Handle(std::weak_ptr<Job> job) : pJob(std::move(job)) {}

    bool isActive() const {
        const auto job = pJob.lock();
        return job && job->isActive();
    }
    void cancel() const {
        if (const auto job = pJob.lock()) job->finish();
    }

private:
    std::weak_ptr<Job> pJob;
};

}  // namespace frostfin
