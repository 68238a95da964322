/*
 * Keeps each request under its own number until it is answered or no longer wanted. step() first
 * stores the answers that the HTTP layer has, then delivers those that are due and erases the
 * finished requests.
 */
#include "engine/data/network.h"

#include "engine/engine.h"

namespace frostfin {
namespace {

// Integer division accepts 200 to 299: 204 / 100 is 2.
bool isSuccess(const Reply& reply) {
    return !reply.isError && reply.status / 100 == 2;
}

}  // namespace

struct Network::Request : Job {
    Request(const Owner& owner, OnReply callback) : Job(owner.lifetime().token()), onReply(std::move(callback)) {}

    OnReply onReply;
    Millis askedAt = now();
    std::optional<Reply> reply;
};

Network::~Network() {
    for (const auto& [number, request] : pRequests) pHttp.cancel(number);
}

Handle Network::get(const std::string& url, const Owner& owner, OnReply onReply) {
    const int number = ++pLastNumber;
    pHttp.get(number, url);
    return Handle(pRequests[number] = std::make_shared<Request>(owner, std::move(onReply)));
}

Handle Network::download(const std::string& url, const std::string& file, Directory directory, const Owner& owner,
                         OnReply onReply) {
    return get(url, owner, [file, directory, onReply = std::move(onReply)](const Reply& reply) {
        const bool stored = isSuccess(reply) && files().write(file, reply.body, directory);
        if (onReply) onReply({.isError = !stored, .status = reply.status});
    });
}

void Network::step() {
    for (auto& answer : pHttp.poll())
        pRequests.at(answer.request)->reply = Reply{answer.isError, answer.status, std::move(answer.body)};

    // Walks a copy, because callbacks may add requests and the loop erases them. The copy also
    // keeps each request alive during its callback.
    for (const auto& [number, request] : std::map(pRequests)) {
        // An answer polled in the frame of its request waits for a later one, so callers are not
        // called back at once.
        if (request->isActive() && request->reply && request->askedAt < now()) {
            // Finished before the callback, so the handle already reads as inactive there and the
            // request is erased below.
            request->finish();
            if (request->onReply) guarded([&job = *request] { job.onReply(*job.reply); });
        }
        if (request->isActive()) continue;
        pHttp.cancel(number);
        pRequests.erase(number);
    }
}

}  // namespace frostfin
