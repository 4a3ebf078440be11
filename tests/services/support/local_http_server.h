// An HTTP or HTTPS server on 127.0.0.1 for the fetch and loading tests, on cpp-httplib: GET
// answers from a handler per path (404 for the others), each after an optional delay.
#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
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

/// A certificate and its private key, as PEM files.
struct TlsIdentity {
    std::filesystem::path certificate;
    std::filesystem::path privateKey;
};

class LocalHttpServer {
  public:
    using Handler = std::function<HttpReply()>;

    /// Plain HTTP.
    LocalHttpServer() : LocalHttpServer(std::make_unique<httplib::Server>(), "http") {}
    /// HTTPS with `identity` (the files are read now).
    explicit LocalHttpServer(const TlsIdentity& identity)
        : LocalHttpServer(std::make_unique<httplib::SSLServer>(identity.certificate.c_str(),
                                                               identity.privateKey.c_str()),
                          "https") {}
    ~LocalHttpServer() {
        _stopping = true;
        _server->stop();
        _thread.join();
    }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    /// Set handlers before the first request.
    void On(const std::string& path, Handler handler) {
        _server->Get(path, [this, handler = std::move(handler)](const httplib::Request&,
                                                                httplib::Response& response) {
            HttpReply reply = handler();
            auto until = std::chrono::steady_clock::now() + reply.delay;
            while (!_stopping && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            response.status = reply.status;
            response.set_content(reply.body, "application/json");
        });
    }
    std::string Url(const std::string& path) const {
        return _scheme + "://127.0.0.1:" + std::to_string(_port) + path;
    }
    /// Requests received, of any path.
    int requests() const { return _requests; }

  private:
    LocalHttpServer(std::unique_ptr<httplib::Server> server, std::string scheme)
        : _server(std::move(server)), _scheme(std::move(scheme)) {
        if (!_server->is_valid()) throw std::runtime_error("the test server cannot start");
        _server->set_pre_routing_handler([this](const httplib::Request&, httplib::Response&) {
            ++_requests;
            return httplib::Server::HandlerResponse::Unhandled;
        });
        _port = _server->bind_to_any_port("127.0.0.1");
        if (_port <= 0) throw std::runtime_error("the test server cannot bind");
        _thread = std::thread([this] { _server->listen_after_bind(); });
        // stop() only ends a loop that is already running.
        while (!_server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    std::unique_ptr<httplib::Server> _server;
    std::string _scheme;
    int _port = 0;
    std::atomic<bool> _stopping{false};
    std::atomic<int> _requests{0};
    std::thread _thread;
};

}  // namespace servicetest
