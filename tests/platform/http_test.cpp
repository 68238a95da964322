#include "platform/http.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <thread>

#include "support/scopedvariable.h"

namespace frostfin::platform {
namespace {

using namespace std::chrono_literals;

/// A server on the loopback address that takes its turns with the client, on one thread.
struct HttpTest : testing::Test {
    void SetUp() override {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        ::listen(listener, 4);
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
    }
    ~HttpTest() override { ::close(listener); }

    void pollUntil(const std::function<bool()>& condition) {
        for (int turn = 0; !condition(); ++turn) {
            if (turn == 5000) throw std::runtime_error("waited in vain");
            for (auto& answer : http->poll()) answers.push_back(std::move(answer));
            std::this_thread::sleep_for(1ms);
        }
    }

    int acceptRequest() {
        int connection = -1;
        char request[4096];
        pollUntil([&] { return (connection = ::accept(listener, nullptr, nullptr)) >= 0; });
        pollUntil([&] { return ::recv(connection, request, sizeof request, MSG_DONTWAIT) > 0; });
        return connection;
    }

    /// Requests the address, and gives each connection in turn one of the responses.
    Http::Answer fetch(const std::string& address, const std::vector<std::string>& responses) {
        answers.clear();
        http->get(7, address);
        for (const auto& response : responses) {
            const int connection = acceptRequest();
            ::send(connection, response.data(), response.size(), MSG_NOSIGNAL);
            ::close(connection);
        }
        pollUntil([&] { return !answers.empty(); });
        return answers.front();
    }

    ScopedVariable direct{"no_proxy", "*"};
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    std::string url;
    std::unique_ptr<Http> http = makeHttpClient();
    std::vector<Http::Answer> answers;
};

TEST_F(HttpTest, FollowsRedirectsAndPassesOnAnyStatus) {
    using testing::FieldsAre;
    EXPECT_THAT(fetch(url, {"HTTP/1.0 302 Found\r\nLocation: /there\r\n\r\n", "HTTP/1.0 200 OK\r\n\r\nhello"}),
                FieldsAre(7, false, 200, "hello"));
    EXPECT_THAT(fetch(url, {"HTTP/1.0 404 Not Found\r\n\r\ngone"}), FieldsAre(7, false, 404, "gone"));
}

TEST_F(HttpTest, ACutOffBodyABadAddressAndALocalFileAreErrors) {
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
    pollUntil([&] { return ::recv(connection, &byte, 1, MSG_DONTWAIT) == 0; });
    ::close(connection);
    EXPECT_TRUE(answers.empty() && http->poll().empty());
}

}  // namespace
}  // namespace frostfin::platform
