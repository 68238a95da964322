/*
 * Answers requests from a table of scripted addresses, or passes them to a real client once there
 * is one. A scripted request only waits until poll takes it.
 */
#include "platform/headless/headlesshttp.h"

#include <utility>

namespace frostfin::platform {

void HeadlessHttp::serve(const std::string& url, std::string body, int status) {
    pServed[url] = {.status = status, .body = std::move(body)};
}

void HeadlessHttp::get(int request, const std::string& url) {
    requestedUrls.push_back(url);
    if (pReal)
        pReal->get(request, url);
    else
        pPending[request] = url;
}

void HeadlessHttp::cancel(int request) {
    if (pReal) pReal->cancel(request);
    pPending.erase(request);
}

std::vector<Http::Answer> HeadlessHttp::poll() {
    if (isStalled) return {};
    auto answers = pReal ? pReal->poll() : std::vector<Answer>{};
    for (const auto& [request, url] : std::exchange(pPending, {})) {
        // Looked up now and not in get, so an address served after the request still counts.
        answers.push_back(pServed.contains(url) ? pServed.at(url) : Answer{.isError = true});
        answers.back().request = request;
    }
    return answers;
}

}  // namespace frostfin::platform
