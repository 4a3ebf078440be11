// A small HTTP/1.1 server on 127.0.0.1 for the fetch tests: one connection at a time, one
// request per connection, answers from a handler per path (404 for the others).
//
// Written here because the packaged HTTP library is split into a header and a shared library
// that the test programs do not link.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>

namespace servicetest {

struct HttpReply {
    int status = 200;
    std::string body;
    /// Real time to wait before answering (ends early when the server stops).
    std::chrono::milliseconds delay{0};
};

class LocalHttpServer {
  public:
    using Handler = std::function<HttpReply()>;

    LocalHttpServer() {
        _listen = socket(AF_INET, SOCK_STREAM, 0);
        if (_listen < 0) throw std::runtime_error("socket");
        int yes = 1;
        setsockopt(_listen, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        if (bind(_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            listen(_listen, 8) != 0)
            throw std::runtime_error("bind");
        socklen_t len = sizeof addr;
        getsockname(_listen, reinterpret_cast<sockaddr*>(&addr), &len);
        _port = ntohs(addr.sin_port);
        _thread = std::thread([this] { Serve(); });
    }
    ~LocalHttpServer() {
        _stopping = true;
        _thread.join();
        close(_listen);
    }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    /// Set handlers before the first request.
    void On(const std::string& path, Handler handler) { _handlers[path] = std::move(handler); }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(_port) + path;
    }
    int requests() const { return _requests; }

  private:
    bool WaitReadable(int fd) const {
        while (!_stopping) {
            pollfd p{fd, POLLIN, 0};
            int rc = poll(&p, 1, 20);
            if (rc > 0) return true;
            if (rc < 0) return false;
        }
        return false;
    }

    void Serve() {
        while (WaitReadable(_listen)) {
            int client = accept(_listen, nullptr, nullptr);
            if (client < 0) continue;
            Answer(client);
            close(client);
        }
    }

    void Answer(int client) {
        std::string request;
        char buffer[4096];
        while (request.find("\r\n\r\n") == std::string::npos && WaitReadable(client)) {
            ssize_t n = recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) return;
            request.append(buffer, static_cast<size_t>(n));
        }
        ++_requests;
        size_t start = request.find(' ') + 1;
        std::string path = request.substr(start, request.find(' ', start) - start);
        auto it = _handlers.find(path);
        HttpReply reply = it != _handlers.end() ? it->second() : HttpReply{404, "not found"};
        auto until = std::chrono::steady_clock::now() + reply.delay;
        while (!_stopping && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (_stopping) return;
        std::string head = "HTTP/1.1 " + std::to_string(reply.status) +
                           " Status\r\nContent-Type: application/json\r\nContent-Length: " +
                           std::to_string(reply.body.size()) + "\r\nConnection: close\r\n\r\n";
        std::string all = head + reply.body;
        for (size_t sent = 0; sent < all.size();) {
            ssize_t n = send(client, all.data() + sent, all.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;  // the client gave up (size cap, timeout)
            sent += static_cast<size_t>(n);
        }
    }

    int _listen = -1;
    int _port = 0;
    std::map<std::string, Handler> _handlers;
    std::atomic<bool> _stopping{false};
    std::atomic<int> _requests{0};
    std::thread _thread;
};

}  // namespace servicetest
