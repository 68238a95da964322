// HTTP requests whose answers come in a later step, and never after their owner is gone or the handle cancelled.
#pragma once

#include <functional>
#include <string>

#include "engine/base/owner.h"
#include "platform/files.h"

namespace frostfin {

struct Reply {
    bool isError = false;  // no answer came, or a download could not be stored
    int status = 0;
    std::string body;
};

class Network {
public:
    using OnReply = std::function<void(const Reply&)>;

    Handle get(const std::string& url, const Owner& owner, OnReply onReply);
    /// The file appears whole or not at all.
    Handle download(const std::string& url, const std::string& file, Directory directory, const Owner& owner,
                    OnReply onReply);
};

Network& network();

}  // namespace frostfin
