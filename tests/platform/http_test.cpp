/*
 * Runs the real HTTP client against a small server on the same machine, which answers each
 * connection with prepared text. While the server waits, it calls back to poll the client, and the
 * answers gather in the fixture. Client and server thus take turns within one test.
 */
#include "platform/http.h"

#include <gmock/gmock.h>

#include "support/loopbackserver.h"

namespace frostfin::platform {
namespace {

struct HttpTest : testing::Test, LoopbackServer {
    // The base is built before the client and the answers, so the callback must not run until the
    // constructor is done.
    HttpTest() : LoopbackServer([this] { std::ranges::move(http->poll(), std::back_inserter(answers)); }) {}

    /// Requests the address, and gives each connection in turn one of the responses.
    Http::Answer fetch(const std::string& address, const std::vector<std::string>& responses) {
        answers.clear();
        http->get(7, address);
        for (const auto& response : responses) respond(response);
        pollUntil([&] { return !answers.empty(); });
        return answers.front();
    }

    std::unique_ptr<Http> http = makeHttpClient();
    std::vector<Http::Answer> answers;
};

TEST_F(HttpTest, FollowsRedirectsAndPassesOnAnyStatus) {
    using testing::FieldsAre;
    // One response for each connection: the redirect, then the page it leads to. The 7 is the
    // request's number, handed back with the answer.
    EXPECT_THAT(fetch(url, {"HTTP/1.0 302 Found\r\nLocation: /there\r\n\r\n", "HTTP/1.0 200 OK\r\n\r\nhello"}),
                FieldsAre(7, false, 200, "hello"));
    EXPECT_THAT(fetch(url, {"HTTP/1.0 404 Not Found\r\n\r\ngone"}), FieldsAre(7, false, 404, "gone"));
}

TEST_F(HttpTest, ACutOffBodyABadAddressAndALocalFileAreErrors) {
    // Promises 99 bytes but sends 4 before the connection ends.
    EXPECT_TRUE(fetch(url, {"HTTP/1.0 200 OK\r\nContent-Length: 99\r\n\r\nhalf"}).isError);
    EXPECT_TRUE(fetch("http://", {}).isError);
    EXPECT_TRUE(fetch("file:///etc/passwd", {}).isError);
    EXPECT_TRUE(fetch(url, {"HTTP/1.0 302 Found\r\nLocation: file:///etc/passwd\r\n\r\n"}).isError);
}

TEST_F(HttpTest, CancellingHangsUpAndGivesNoAnswer) {
    http->get(1, url);
    const int connection = acceptRequest();
    http->cancel(1);
    char byte;
    // Zero means that the client has closed its end; while it is still open, the call returns at
    // once with -1 and the polling goes on.
    pollUntil([&] { return ::recv(connection, &byte, 1, MSG_DONTWAIT) == 0; });
    ::close(connection);
    EXPECT_TRUE(answers.empty() && http->poll().empty());
}

}  // namespace
}  // namespace frostfin::platform
