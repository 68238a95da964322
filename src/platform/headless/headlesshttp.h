// A network that a test scripts. An address that it does not serve fails, as on a device that is offline.
#pragma once

#include <map>

#include "platform/http.h"

namespace frostfin::platform {

class HeadlessHttp final : public Http {
public:
    void serve(const std::string& url, std::string body, int status = 200);
    /// From now on requests go out for real: for a server on the loopback address.
    void useRealNetwork() { pReal = makeHttpClient(); }
    /// Scripted requests that are neither answered nor cancelled yet.
    std::size_t pendingCount() const { return pPending.size(); }

    void get(int request, const std::string& url) override;
    void cancel(int request) override;
    std::vector<Answer> poll() override;

    std::vector<std::string> requestedUrls;
    bool isStalled = false;  // answers wait while this is set

private:
    std::map<std::string, Answer> pServed;
    std::map<int, std::string> pPending;
    std::unique_ptr<Http> pReal;
};

}  // namespace frostfin::platform
