// HTTP requests whose answers come in a later step, and never after their owner is gone or the handle cancelled.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/base/owner.h"
#include "platform/files.h"
#include "platform/http.h"

namespace frostfin {

struct Reply {
    bool isError = false;  // no answer came, or a download could not be stored
    int status = 0;
    std::string body;
};

class Network {
public:
    using OnReply = std::function<void(const Reply&)>;

    explicit Network(platform::Http& http) : pHttp(http) {}
    ~Network();

    /// Drops the requests that nobody waits for any more, and delivers the replies that have come.
    void step();

    Handle get(const std::string& url, const Owner& owner, OnReply onReply);
    /// The file appears whole or not at all. A status that is no success is an error, and stores nothing.
    Handle download(const std::string& url, const std::string& file, Directory directory, const Owner& owner,
                    OnReply onReply);

private:
    struct Request;

    platform::Http& pHttp;
    std::map<int, std::shared_ptr<Request>> pRequests;
    int pLastNumber = 0;
};

Network& network();

}  // namespace frostfin
