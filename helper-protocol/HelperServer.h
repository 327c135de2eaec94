// The helper's side of the transport: accepts connections on a listening local socket and
// serves each with its own service object, one request at a time.
//
// Before anything is read from a connection the server asks `admit` (the helper's own checks);
// beyond `maximumConnectionsPerUser` of the caller's uid a new one is closed at once, so one
// account cannot shut the others out; but where every one it holds is at work (each may be held
// where nothing wakes it), one more is let in, so that the account is still answered (its
// version, and why its requests are not done) rather than met by a closed connection. A connection
// whose request is at work holds a place of its own account only: `maximumConnections` counts the
// others, so work held where nothing wakes it (a file system that stopped answering) shuts no other
// account out, and the threads stay bounded per account. Beyond `maximumConnections` open at once
// that are not at work, a caller whose account holds none is still served: the account holding most
// connections gives one up, its longest idle one (no request under way; a frame half read counts as
// idle) or longest stalled one (its answer waits for a peer that does not read: not at work), else
// one whose request waits for the administrator's decision (DecisionWait: withdrawn, and answered
// as not authorised before it closes); a request at work or past its decision is never cut off.
// Then it checks the caller: the kernel's peer credentials, and the process must run
// `clientExecutable` (PeerCheck, a first filter only); only a caller that passes and whose session
// opens takes another's place. A refused connection is closed unread; one given up while its answer
// stalls is shut at once, which ends the stalled send. A reply the peer does not take within
// `replyTimeout` ends the connection. A connection that sends no frame for `idleTimeout` while none
// of its requests is being worked on or awaits its answer is closed. A frame too long, a frame
// begun and not finished within `frameTimeout`, a message that does not decode, or a removal whose
// answer could not fit in one frame (RemovalBatch) ends the connection; nothing is answered to it
// and nothing of it is done. Memory a large frame's request took is given back to the system once
// it has ended. Each connection has one thread that runs its requests in order, reading the next
// frame only once the answer to the last has gone (an operation may answer later from a thread of
// its own); replies carry the request's id. Each request's reply carries its DecisionWait, which
// also ends when the caller hangs up. When the connection ends, its `ended` handler runs once,
// after the last request it ran. When the server stops, its listener is closed and every
// connection shut, and their threads have `endGrace` to end: a thread held in a file system that
// stopped answering cannot be waited for, so `run` returns without it, for the process to exit
// (the destructor still waits for it).
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "helper-protocol/LumoraHelperProtocol.h"
#include "helper-protocol/PeerCheck.h"
#include "platform/FileDescriptor.h"

namespace lumora::helper_protocol {

class HelperChannel;

class HelperServer {
  public:
    struct Session {
        std::shared_ptr<LumoraHelperProtocol> service;  // none refuses the connection
        std::function<void()> ended;
    };

    struct Options {
        std::string clientExecutable;
        std::size_t maximumConnections = 32;
        std::size_t maximumConnectionsPerUser = 8;
        std::chrono::milliseconds idleTimeout{30'000};
        std::chrono::milliseconds frameTimeout{3'000};
        std::chrono::milliseconds replyTimeout{10'000};
        std::chrono::milliseconds endGrace{500};
        std::function<bool()> admit = [] { return true; };
        std::function<Session(const PeerCheck::Peer&)> open;
    };

    // `listener` is a bound, listening stream socket.
    HelperServer(platform::FileDescriptor listener, Options options);
    ~HelperServer();
    HelperServer(const HelperServer&) = delete;
    HelperServer& operator=(const HelperServer&) = delete;

    // Serves until `stop`; every connection has ended when it returns, but for those still held
    // past `endGrace`.
    void run();
    // From any thread, also before `run`.
    void stop();

    std::size_t openConnections() const { return open_.load(); }

  private:
    struct Connection;
    enum class Place { refused, free, byClosingAnother };
    // Where a connection stands for giving its place up; `since` for idle and stalled.
    struct Standing {
        enum Kind { ended, idle, stalled, atDecision, atWork } kind = ended;
        std::chrono::steady_clock::time_point since{};
    };
    void accept();
    void serve(const std::shared_ptr<Connection>& connection);
    void reapFinished();
    // Until every connection of `ending` has ended, or `endGrace` has passed.
    void awaitEnds(const std::list<std::shared_ptr<Connection>>& ending);
    // Under connectionsLock_.
    Place placeFor(uid_t uid);
    // Connections whose request is at work (neither waiting for a decision nor stalled).
    std::size_t placesAtWork();
    // Whether every connection `uid` holds is at work.
    bool everyOneAtWork(uid_t uid);
    std::shared_ptr<Connection> connectionToGiveUp();
    // Gives the connection's place back, once.
    void release(Connection& connection);
    // Under connectionsLock_ and the connection's lock.
    static Standing standingOf(const Connection& connection);
    // Marks it closed for another and shuts it at once, or with `close` false, only for
    // receiving.
    static void closeForAnother(Connection& connection, bool close);
    // Takes connectionsLock_.
    bool giveUpOne();

    platform::FileDescriptor listener_;
    platform::FileDescriptor wake_;
    Options options_;
    std::atomic<std::size_t> open_{0};
    std::atomic<bool> stopping_{false};
    std::mutex connectionsLock_;
    std::list<std::shared_ptr<Connection>> connections_;
    // Places held (connections open or being checked), all and by uid, under connectionsLock_.
    std::size_t places_ = 0;
    std::map<uid_t, std::size_t> perUser_;
};

}  // namespace lumora::helper_protocol
