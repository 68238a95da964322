#include "engine/render/decoding.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

namespace frostfin {

struct Decoding::Job {
    std::string bytes;
    bool isHalved;
    std::optional<Bitmap> bitmap;
    bool isDone = false;

    /// Off the queue, by whichever thread takes it.
    void run() {
        bitmap = decodeImage(std::exchange(bytes, {}));
        if (bitmap && isHalved) bitmap = bitmap->halved();
    }
};

namespace {

/// One thread, which decodes one picture at a time, the last asked for first: whoever needs the first ones takes them
/// while it works. The memory of each decoding is then used again by the next, where a thread for each would leave it
/// in a heap of its own. The thread runs only while there is work, so that a process
/// that forks once all is decoded leaves its copy nothing half-done.
class Decoder {
public:
    ~Decoder() {
        std::unique_lock lock(pMutex);
        pQueue.clear();
        pDone.wait(lock, [this] { return !pIsRunning; });
    }

    void add(std::shared_ptr<Decoding::Job> job) {
        const std::lock_guard lock(pMutex);
        pQueue.push_back(std::move(job));
        if (std::exchange(pIsRunning, true)) return;
        try {
            std::thread(&Decoder::run, this).detach();
        } catch (const std::system_error&) {  // with no thread to be had, each picture is decoded as it is taken
            pIsRunning = false;
        }
    }

    /// Whether it was still waiting, and has now left the queue.
    bool remove(const std::shared_ptr<Decoding::Job>& job) {
        const std::lock_guard lock(pMutex);
        return std::erase(pQueue, job) != 0;
    }

    bool isDone(const Decoding::Job& job) {
        const std::lock_guard lock(pMutex);
        return job.isDone;
    }

    void waitFor(const Decoding::Job& job) {
        std::unique_lock lock(pMutex);
        pDone.wait(lock, [&] { return job.isDone; });
    }

private:
    void run() {
        {
            std::unique_lock lock(pMutex);
            while (!pQueue.empty()) {
                const auto job = pQueue.back();
                pQueue.pop_back();
                lock.unlock();
                job->run();
                lock.lock();
                job->isDone = true;
                pDone.notify_all();
            }
            pIsRunning = false;
            pDone.notify_all();
        }
        endDecodingOnThisThread();
    }

    std::mutex pMutex;
    std::condition_variable pDone;
    std::deque<std::shared_ptr<Decoding::Job>> pQueue;
    bool pIsRunning = false;
};

Decoder& decoder() {
    static Decoder shared;
    return shared;
}

}  // namespace

Decoding::Decoding(std::string bytes, bool isHalved)
    : pJob(std::make_shared<Job>(Job{.bytes = std::move(bytes), .isHalved = isHalved})) {
    decoder().add(pJob);
}

Decoding::~Decoding() {
    decoder().remove(pJob);
}

bool Decoding::isHalved() const {
    return pJob->isHalved;
}

bool Decoding::isDone() const {
    return decoder().isDone(*pJob);
}

std::optional<Bitmap> Decoding::take() {
    if (decoder().remove(pJob))
        pJob->run();
    else
        decoder().waitFor(*pJob);
    return std::move(pJob->bitmap);
}

}  // namespace frostfin
