// A small HTTP/1.1 server on a loopback address for tests of URL loading.
//
// It listens on an ephemeral port from construction until `stop()` or destruction, answers each
// connection on its own thread with one response and closes it. Routes are looked up by the
// request's path (query included); unknown paths answer 404 with an empty body. A route can wait
// before answering, announce a Content-Length other than its body's, stream bytes without end
// (bounded anyway by 10 s and 1 GiB, so a faulty client cannot keep it busy), or answer raw bytes
// that are no HTTP response at all.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace lumora::testing {

struct HttpRoute {
    int status = 200;
    std::string body;
    std::chrono::milliseconds delay{0};           // wait before sending anything
    std::optional<std::int64_t> announcedLength;  // Content-Length to send instead of body's size
    bool endless = false;                         // no length; bytes until the client hangs up
    bool raw = false;                             // `body` alone, without status line or headers
    std::vector<std::pair<std::string, std::string>> headers;

    static HttpRoute answer(int status, std::string body = {}) {
        HttpRoute route;
        route.status = status;
        route.body = std::move(body);
        return route;
    }
    // Exactly `bytes` in reply, then the connection closes; none closes it without a word.
    static HttpRoute rawBytes(std::string bytes) {
        HttpRoute route;
        route.body = std::move(bytes);
        route.raw = true;
        return route;
    }
    HttpRoute after(std::chrono::milliseconds wait) && {
        delay = wait;
        return std::move(*this);
    }
    HttpRoute announcing(std::int64_t length) && {
        announcedLength = length;
        return std::move(*this);
    }
    HttpRoute endlessly() && {
        endless = true;
        return std::move(*this);
    }
    HttpRoute with(std::string name, std::string value) && {
        headers.emplace_back(std::move(name), std::move(value));
        return std::move(*this);
    }
};

class LocalHttpServer {
  public:
    explicit LocalHttpServer(std::map<std::string, HttpRoute> routes,
                             const std::string& address = "127.0.0.1");
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    int port() const { return port_; }
    // "http://<address>:<port>" followed by `path`.
    std::string url(const std::string& path) const;

    int connections() const { return connections_; }
    std::vector<std::string> requestedPaths() const;
    // Bytes of endless bodies that the server managed to hand to the kernel.
    std::int64_t streamedBytes() const { return streamed_; }

    // Ends every wait and stream, and joins all threads. Idempotent.
    void stop();

  private:
    void acceptLoop();
    void serve(int socket);
    bool readRequest(int socket, std::string& path);
    bool sendAll(int socket, const std::string& bytes);
    void stream(int socket);

    std::map<std::string, HttpRoute> routes_;
    std::string host_;
    int listener_ = -1;
    int wake_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> connections_{0};
    std::atomic<std::int64_t> streamed_{0};
    mutable std::mutex mutex_;
    std::condition_variable stopped_;
    std::vector<std::string> paths_;
    std::vector<std::thread> workers_;
    std::thread acceptor_;
};

}  // namespace lumora::testing
