// HTTP GET that never blocks: requests are started, and their answers collected in later frames.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace frostfin::platform {

class Http {
public:
    struct Answer {
        int request = 0;
        bool isError = false;  // no whole answer came; a status such as 404 is still an answer
        int status = 0;
        std::string body;
    };

    virtual ~Http() = default;

    /// The caller numbers its requests. Each gets one answer, unless it is cancelled.
    virtual void get(int request, const std::string& url) = 0;
    virtual void cancel(int request) = 0;
    /// The answers that came since the last call. Called once a frame.
    virtual std::vector<Answer> poll() = 0;
};

/// The real network, for http and https addresses only. It opens nothing before the first request.
std::unique_ptr<Http> makeHttpClient();

}  // namespace frostfin::platform
