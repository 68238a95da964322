// An HTTP server on the loopback address that takes its turns with the client, on one thread.
#pragma once

#include <arpa/inet.h>
#include <fmt/core.h>
#include <unistd.h>

#include <functional>
#include <thread>

#include "support/scopedvariable.h"

namespace frostfin {

class LoopbackServer {
public:
    /// `clientsTurn` runs again and again while the server waits.
    explicit LoopbackServer(std::function<void()> clientsTurn) : pClientsTurn(std::move(clientsTurn)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        if (::bind(pListener, reinterpret_cast<sockaddr*>(&address), size)) throw std::runtime_error("no free port");
        ::listen(pListener, 4);
        ::getsockname(pListener, reinterpret_cast<sockaddr*>(&address), &size);
        url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
    }
    ~LoopbackServer() { ::close(pListener); }

    void pollUntil(const std::function<bool()>& condition) {
        for (int turn = 0; !condition(); ++turn) {
            if (turn == 5000) throw std::runtime_error("waited in vain");
            pClientsTurn();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    /// Waits for the next request. The caller closes its connection.
    int acceptRequest() {
        int connection = -1;
        char request[4096];
        pollUntil([&] { return (connection = ::accept(pListener, nullptr, nullptr)) >= 0; });
        pollUntil([&] { return ::recv(connection, request, sizeof request, MSG_DONTWAIT) > 0; });
        return connection;
    }

    void respond(const std::string& response) {
        const int connection = acceptRequest();
        ::send(connection, response.data(), response.size(), MSG_NOSIGNAL);
        ::close(connection);
    }

    std::string url;

private:
    std::function<void()> pClientsTurn;
    ScopedVariable pDirect{"no_proxy", "*"};
    const int pListener = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
};

}  // namespace frostfin
