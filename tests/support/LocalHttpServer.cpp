/*
 * One acceptor thread polls the listening socket together with an eventfd and starts a worker
 * thread per accepted connection. The worker reads the request, records its path, copies the
 * matching route, waits out the route's delay and then sends raw bytes, a sized reply or a stream.
 * `stopping_` is what the loops check to end early, while `mutex_` guards the recorded paths and
 * the worker list and serves the wait on `stopped_`. Shutting down follows a fixed order: flag,
 * wake-ups, acceptor, workers, then descriptors.
 */
#include "support/LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace lumora::testing {

namespace {

// Longest single poll, so a loop waiting on a quiet socket looks at `stopping_` and its deadline
// again within about 50 ms.
constexpr auto pollStep = std::chrono::milliseconds(50);
constexpr auto streamTimeLimit = std::chrono::seconds(10);
// Held against `streamed_`, which adds up over all connections, so it bounds the server's total
// and not each reply.
constexpr std::int64_t streamByteLimit = std::int64_t{1} << 30;

std::string reasonPhrase(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        default:
            // Clients go by the number, so a status such as 403 is sent as "403 Status".
            return "Status";
    }
}

}  // namespace

LocalHttpServer::LocalHttpServer(std::map<std::string, HttpRoute> routes,
                                 const std::string& address)
    : routes_(std::move(routes)), host_(address) {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener_ < 0) throw std::runtime_error("socket failed");
    int on = 1;
    setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_port = 0;
    // `inet_pton` takes numeric IPv4 addresses, so "localhost" fails here. The destructor does not
    // run for a constructor that throws, hence the explicit close.
    if (inet_pton(AF_INET, address.c_str(), &where.sin_addr) != 1 ||
        ::bind(listener_, reinterpret_cast<sockaddr*>(&where), sizeof where) != 0 ||
        ::listen(listener_, 16) != 0) {
        ::close(listener_);
        throw std::runtime_error("cannot listen on " + address);
    }
    socklen_t size = sizeof where;
    // Port 0 let the kernel choose the port at bind, so it has to be asked for, and it comes in
    // network byte order.
    getsockname(listener_, reinterpret_cast<sockaddr*>(&where), &size);
    port_ = ntohs(where.sin_port);
    wake_ = eventfd(0, EFD_CLOEXEC);
    // Started last, because the new thread uses `listener_` and `wake_` at once.
    acceptor_ = std::thread([this] { acceptLoop(); });
}

LocalHttpServer::~LocalHttpServer() {
    stop();
}

std::string LocalHttpServer::url(const std::string& path) const {
    return "http://" + host_ + ":" + std::to_string(port_) + path;
}

std::vector<std::string> LocalHttpServer::requestedPaths() const {
    std::lock_guard lock(mutex_);
    return paths_;
}

void LocalHttpServer::stop() {
    // The exchange lets one caller through, so the destructor after an explicit stop neither joins
    // nor closes twice.
    if (stopping_.exchange(true)) return;
    {
        // A delayed worker holds this mutex from testing `stopping_` until it sleeps. Taking it
        // here means the worker either sees the flag or is already waiting for the notification.
        std::lock_guard lock(mutex_);
        stopped_.notify_all();
    }
    std::uint64_t one = 1;
    if (::write(wake_, &one, sizeof one) < 0) {
        // The acceptor also notices `stopping_` at its next poll step.
    }
    // The acceptor is what adds to `workers_`, so the list is final once it has ended.
    acceptor_.join();
    std::vector<std::thread> workers;
    {
        // Moved out under the lock but joined without it: workers take `mutex_` in `serve`, and
        // joining them while holding it would deadlock.
        std::lock_guard lock(mutex_);
        workers.swap(workers_);
    }
    for (auto& worker : workers) worker.join();
    ::close(listener_);
    ::close(wake_);
}

void LocalHttpServer::acceptLoop() {
    while (!stopping_) {
        pollfd fds[2] = {{listener_, POLLIN, 0}, {wake_, POLLIN, 0}};
        if (::poll(fds, 2, static_cast<int>(pollStep.count())) <= 0) continue;
        if (fds[1].revents != 0) break;
        int socket = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (socket < 0) continue;
        ++connections_;
        std::lock_guard lock(mutex_);
        workers_.emplace_back([this, socket] {
            serve(socket);
            ::close(socket);
        });
    }
}

// Collects bytes up to the blank line that ends the headers; a body is not waited for. False on a
// hang-up, after 5 s or on stopping, and the connection then closes unanswered.
bool LocalHttpServer::readRequest(int socket, std::string& path) {
    std::string request;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (request.find("\r\n\r\n") == std::string::npos) {
        if (stopping_ || std::chrono::steady_clock::now() > deadline) return false;
        pollfd fd = {socket, POLLIN, 0};
        if (::poll(&fd, 1, static_cast<int>(pollStep.count())) <= 0) continue;
        char buffer[4096];
        ssize_t n = ::recv(socket, buffer, sizeof buffer, 0);
        if (n <= 0) return false;
        request.append(buffer, static_cast<std::size_t>(n));
    }
    auto first = request.find(' ');
    // In "GET /a?b=1 HTTP/1.1" the spaces are at 3 and 10, so the path is the 6 characters from 4.
    // Without a first space, `first + 1` wraps to 0 and the check below still refuses the request.
    auto second = request.find(' ', first + 1);
    if (first == std::string::npos || second == std::string::npos) return false;
    path = request.substr(first + 1, second - first - 1);
    return true;
}

bool LocalHttpServer::sendAll(int socket, const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        if (stopping_) return false;
        pollfd fd = {socket, POLLOUT, 0};
        if (::poll(&fd, 1, static_cast<int>(pollStep.count())) <= 0) continue;
        // The kernel may take part of the bytes, so the loop goes on from `sent`. MSG_NOSIGNAL
        // turns a client's hang-up into an error here, where SIGPIPE would end the test process.
        ssize_t n = ::send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
        if (n <= 0) return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

void LocalHttpServer::stream(int socket) {
    const std::string chunk(64 * 1024, 'x');
    auto deadline = std::chrono::steady_clock::now() + streamTimeLimit;
    while (streamed_ < streamByteLimit && std::chrono::steady_clock::now() < deadline) {
        if (!sendAll(socket, chunk)) return;
        streamed_ += static_cast<std::int64_t>(chunk.size());
    }
}

void LocalHttpServer::serve(int socket) {
    std::string path;
    if (!readRequest(socket, path)) return;
    HttpRoute route;
    route.status = 404;
    {
        std::lock_guard lock(mutex_);
        paths_.push_back(path);
        // The route is copied so that the delay and the sending run without the lock.
        if (auto found = routes_.find(path); found != routes_.end()) route = found->second;
    }
    if (route.delay.count() > 0) {
        std::unique_lock lock(mutex_);
        // True means the server is stopping, and the client gets no reply; false means the delay
        // has passed.
        if (stopped_.wait_for(lock, route.delay, [this] { return stopping_.load(); })) return;
    }
    if (route.raw) {
        if (sendAll(socket, route.body)) ::shutdown(socket, SHUT_WR);
        return;
    }
    std::string head = "HTTP/1.1 " + std::to_string(route.status) + " " +
                       reasonPhrase(route.status) + "\r\nConnection: close\r\n";
    if (!route.endless) {
        // Announcing 10 for a body of 5 bytes makes the client see the connection end 5 bytes
        // early.
        auto length = route.announcedLength.value_or(static_cast<std::int64_t>(route.body.size()));
        head += "Content-Length: " + std::to_string(length) + "\r\n";
    }
    for (const auto& [name, value] : route.headers) head += name + ": " + value + "\r\n";
    head += "\r\n";
    if (!sendAll(socket, head)) return;
    if (route.endless) {
        stream(socket);
    } else if (sendAll(socket, route.body)) {
        ::shutdown(socket, SHUT_WR);
    }
}

}  // namespace lumora::testing
