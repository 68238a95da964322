/*
 * Runs GET requests side by side on the caller's thread, through one libcurl multi handle that
 * they share. `get` attaches a transfer to it. Each `poll` then moves the transfers on without
 * waiting, passes libcurl's completion messages to them, and turns those that are over into
 * answers. A transfer stays in the map until its answer is taken or it is cancelled.
 */
#include "platform/http.h"

#include <curl/curl.h>

#include <map>
#include <optional>
#include <utility>

namespace frostfin::platform {
namespace {

constexpr long kConnectSeconds = 15;
constexpr long kStallSeconds = 30;
constexpr long kMostRedirects = 10;
constexpr std::size_t kLargestBody = 32 << 20;  // bodies are held in memory
constexpr const char* kProtocols = "http,https";

std::size_t appendToBody(char* bytes, std::size_t, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // Returning less than `count` makes libcurl end the transfer with a write error, so a body
    // over 33,554,432 bytes becomes an error answer, not a cut-off one.
    if (body.size() + count > kLargestBody) return 0;
    body.append(bytes, count);
    return count;
}

/// One request, for as long as it is under way.
class Transfer {
public:
    Transfer(CURLM* multi, const std::string& url) : pMulti(multi), pEasy(curl_easy_init(), curl_easy_cleanup) {
        CURL* easy = pEasy.get();
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
        // The whole time has no limit, so a slow download can finish, but one that stays under a
        // byte a second for 30 seconds fails.
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        // Without this, cancelling would hold up the frame until a slow name lookup is over.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendToBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &pBody);
        pStarted = curl_multi_add_handle(pMulti, easy) == CURLM_OK;
    }
    Transfer(const Transfer&) = delete;
    // Runs before the members go, so the easy handle has left the multi handle by the time it is
    // cleaned up, even in mid-transfer.
    ~Transfer() { curl_multi_remove_handle(pMulti, pEasy.get()); }

    void notice(const CURLMsg& message) {
        if (message.msg == CURLMSG_DONE && message.easy_handle == pEasy.get()) pResult = message.data.result;
    }
    bool isOver() const { return pResult || !pStarted; }

    Http::Answer takeAnswer(int request) {
        // Also true while `pResult` is empty, which is how a transfer that could not be added
        // gives an error answer at the next poll.
        if (pResult != CURLE_OK) return {.request = request, .isError = true};
        long status = 0;
        curl_easy_getinfo(pEasy.get(), CURLINFO_RESPONSE_CODE, &status);
        return {.request = request, .status = static_cast<int>(status), .body = std::move(pBody)};
    }

private:
    CURLM* pMulti;
    std::unique_ptr<CURL, void (*)(CURL*)> pEasy;
    std::string pBody;
    bool pStarted = false;
    std::optional<CURLcode> pResult;
};

class HttpClient final : public Http {
public:
    void get(int request, const std::string& url) override {
        if (!pMulti) {
            curl_global_init(CURL_GLOBAL_DEFAULT);
            pMulti.reset(curl_multi_init());
        }
        // Built inside the map, since libcurl holds the address of its body and it must not move.
        // A number still under way keeps its first transfer.
        pTransfers.try_emplace(request, pMulti.get(), url);
    }

    void cancel(int request) override { pTransfers.erase(request); }

    std::vector<Answer> poll() override {
        if (pTransfers.empty()) return {};
        advanceTransfers();
        std::vector<Answer> answers;
        for (auto& [request, transfer] : pTransfers)
            if (transfer.isOver()) answers.push_back(transfer.takeAnswer(request));
        for (const auto& answer : answers) pTransfers.erase(answer.request);
        return answers;
    }

private:
    void advanceTransfers() {
        int remaining = 0;
        curl_multi_perform(pMulti.get(), &remaining);
        while (const CURLMsg* message = curl_multi_info_read(pMulti.get(), &remaining))
            for (auto& [request, transfer] : pTransfers) transfer.notice(*message);
    }

    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> pMulti{nullptr, curl_multi_cleanup};
    // Declared after `pMulti`, so destroyed before it: each transfer still needs the multi handle
    // to detach itself.
    std::map<int, Transfer> pTransfers;
};

}  // namespace

std::unique_ptr<Http> makeHttpClient() {
    return std::make_unique<HttpClient>();
}

}  // namespace frostfin::platform
