#include "helper-protocol/HelperServer.h"

#include <malloc.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <system_error>

#include "helper-protocol/DecisionWait.h"
#include "helper-protocol/HelperChannel.h"
#include "helper-protocol/HelperMessage.h"
#include "helper-protocol/RemovalBatch.h"

namespace lumora::helper_protocol {

namespace {

// Held by every copy of the reply to the request at work; when the last goes (the answer was
// sent, or dropped unanswered) it rings the connection's bell.
class OwedAnswer {
  public:
    explicit OwedAnswer(std::shared_ptr<platform::FileDescriptor> bell) : bell_(std::move(bell)) {}
    ~OwedAnswer();
    OwedAnswer(const OwedAnswer&) = delete;
    OwedAnswer& operator=(const OwedAnswer&) = delete;

  private:
    std::shared_ptr<platform::FileDescriptor> bell_;
};

}  // namespace

struct HelperServer::Connection {
    using Clock = std::chrono::steady_clock;
    std::mutex lock;  // guards `channel`, which the serving thread drops when it ends, and below
    std::shared_ptr<HelperChannel> channel;
    bool working = false;                    // a request is dispatched and its answer owed
    std::shared_ptr<DecisionWait> decision;  // the request at work's
    bool closedForAnother = false;
    Clock::time_point idleSince = Clock::now();
    uid_t uid = 0;
    bool released = false;  // its place given back, under the server's connectionsLock_
    Session session;
    std::thread thread;
    std::atomic<bool> finished{false};
};

namespace {

void signal(int eventFd) {
    std::uint64_t one = 1;
    ssize_t ignored = ::write(eventFd, &one, sizeof one);
    (void)ignored;
}

OwedAnswer::~OwedAnswer() {
    signal(bell_->get());
}

// `owed` is held until the answer is sent, or until the operation drops it unanswered. The
// answer is awaited while the peer has not hung up.
template <class T>
OneShotReply<T> replyTo(std::shared_ptr<HelperChannel> channel, std::uint64_t id,
                        std::chrono::milliseconds timeout, std::shared_ptr<OwedAnswer> owed,
                        std::shared_ptr<DecisionWait> decision) {
    return OneShotReply<T>(
        [channel, id, timeout, owed = std::move(owed)](T value) {
            std::optional<std::string> json = encodeReply({id, HelperReplyValue(std::move(value))});
            // A peer that does not take its answer loses the connection.
            if (!json || channel->send(*json, timeout) != HelperChannel::Outcome::ok)
                channel->shutdown();
        },
        [channel] { return !channel->peerHungUp(); }, std::move(decision));
}

void dispatch(LumoraHelperProtocol& service, const HelperRequest& r,
              const std::shared_ptr<HelperChannel>& channel, std::chrono::milliseconds timeout,
              const std::shared_ptr<OwedAnswer>& owed,
              const std::shared_ptr<DecisionWait>& decision) {
    switch (r.op) {
        case HelperOperation::removeItems:
            service.removeItems(r.paths, r.listed, r.toTrash,
                                replyTo<RemovalFailures>(channel, r.id, timeout, owed, decision));
            break;
        case HelperOperation::removeChosenItems:
            service.removeChosenItems(
                r.paths, r.listed, r.toTrash,
                replyTo<RemovalFailures>(channel, r.id, timeout, owed, decision));
            break;
        case HelperOperation::unloadLaunchDaemon:
            service.unloadLaunchDaemon(
                r.label, r.plistPath, r.listed.empty() ? std::nullopt : r.listed.front(), r.toTrash,
                replyTo<ErrorText>(channel, r.id, timeout, owed, decision));
            break;
        case HelperOperation::version:
            service.version(replyTo<std::string>(channel, r.id, timeout, owed, decision));
            break;
        case HelperOperation::setMotionSensor:
            service.setMotionSensor(r.enabled,
                                    replyTo<bool>(channel, r.id, timeout, owed, decision));
            break;
        case HelperOperation::resetPrivacyPermission:
            service.resetPrivacyPermission(
                r.service, r.bundleID, replyTo<ErrorText>(channel, r.id, timeout, owed, decision));
            break;
        case HelperOperation::setLaunchJob:
            service.setLaunchJob(r.label, r.plistPath, r.enabled,
                                 replyTo<ErrorText>(channel, r.id, timeout, owed, decision));
            break;
    }
}

// A frame this large leaves its memory, and that of the request it held, in the heaps of the
// threads that handled it, where it stays: a few such requests at once would keep the helper
// tens of megabytes larger for good. Once its request has ended, it is given back.
constexpr std::size_t largeFrame = 64 * 1024;

void giveBackAfter(std::string& payload) {
    if (payload.capacity() < largeFrame) return;
    std::string().swap(payload);
    ::malloc_trim(0);
}

// Waits until `bell` rings for the answer owed on `channel` (true), or until the channel shows a
// hang-up, or its shutdown for another or for the server's end (false). Frames already waiting
// stay unread.
bool awaitAnswer(int bell, const HelperChannel& channel) {
    for (;;) {
        pollfd fds[2] = {{bell, POLLIN, 0}, {channel.descriptor(), POLLRDHUP, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (fds[0].revents & POLLIN) {
            std::uint64_t count;
            ssize_t ignored = ::read(bell, &count, sizeof count);
            (void)ignored;
            return true;
        }
        if (fds[1].revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL)) return false;
    }
}

}  // namespace

HelperServer::HelperServer(platform::FileDescriptor listener, Options options)
    : listener_(std::move(listener)),
      wake_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      options_(std::move(options)) {}

HelperServer::~HelperServer() {
    stop();
    // Joined outside the lock, which a connection takes as it ends.
    std::list<std::shared_ptr<Connection>> left;
    {
        std::lock_guard guard(connectionsLock_);
        left.swap(connections_);
    }
    for (auto& c : left)
        if (c->thread.joinable()) c->thread.join();
}

void HelperServer::stop() {
    stopping_ = true;
    signal(wake_.get());
}

void HelperServer::run() {
    while (!stopping_) {
        pollfd fds[2] = {{listener_.get(), POLLIN, 0}, {wake_.get(), POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0 && errno != EINTR) break;
        if (fds[1].revents & POLLIN) {
            std::uint64_t count;
            ssize_t ignored = ::read(wake_.get(), &count, sizeof count);
            (void)ignored;
        }
        reapFinished();
        if (!stopping_ && (fds[0].revents & POLLIN)) accept();
    }
    // No one more is let in, and every connection is ended for its peer.
    listener_ = platform::FileDescriptor();
    std::list<std::shared_ptr<Connection>> ending;
    {
        std::lock_guard guard(connectionsLock_);
        ending.swap(connections_);
    }
    for (auto& c : ending) {
        std::lock_guard guard(c->lock);
        if (c->channel) c->channel->shutdown();
    }
    awaitEnds(ending);
    std::list<std::shared_ptr<Connection>> held;
    for (auto it = ending.begin(); it != ending.end();) {
        auto next = std::next(it);
        if ((*it)->finished)
            (*it)->thread.join();
        else
            held.splice(held.end(), ending, it);
        it = next;
    }
    // Left to the process's exit; the destructor waits for them.
    std::lock_guard guard(connectionsLock_);
    connections_.splice(connections_.end(), held);
}

void HelperServer::awaitEnds(const std::list<std::shared_ptr<Connection>>& ending) {
    const auto deadline = std::chrono::steady_clock::now() + options_.endGrace;
    for (;;) {
        bool all = true;
        for (const auto& c : ending) all = all && c->finished;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (all || left.count() <= 0) return;
        // Each connection rings once it has ended.
        pollfd bell = {wake_.get(), POLLIN, 0};
        if (::poll(&bell, 1, static_cast<int>(left.count()) + 1) > 0) {
            std::uint64_t count;
            ssize_t ignored = ::read(wake_.get(), &count, sizeof count);
            (void)ignored;
        }
    }
}

void HelperServer::reapFinished() {
    std::list<std::shared_ptr<Connection>> done;
    {
        std::lock_guard guard(connectionsLock_);
        for (auto it = connections_.begin(); it != connections_.end();) {
            auto next = std::next(it);
            if ((*it)->finished) done.splice(done.end(), connections_, it);
            it = next;
        }
    }
    for (auto& c : done) c->thread.join();
}

void HelperServer::accept() {
    platform::FileDescriptor socket(::accept4(listener_.get(), nullptr, nullptr, SOCK_CLOEXEC));
    if (!socket) {
        // Out of descriptors: let some connections end before trying again.
        if (errno == EMFILE || errno == ENFILE) ::usleep(10'000);
        return;
    }
    if (!options_.admit()) return;
    std::optional<PeerCheck::Peer> peer = PeerCheck::peerOf(socket.get());
    if (!peer) return;
    auto connection = std::make_shared<Connection>();
    connection->uid = peer->uid;
    Place place;
    {
        std::lock_guard guard(connectionsLock_);
        place = placeFor(peer->uid);
    }
    if (place == Place::refused) return;
    // From here the uid holds a place until the connection is refused or has ended.
    auto refuse = [this, &connection] {
        std::lock_guard guard(connectionsLock_);
        release(*connection);
    };
    if (!PeerCheck::runsExecutable(*peer, options_.clientExecutable)) return refuse();
    Session session = options_.open ? options_.open(*peer) : Session{};
    if (!session.service) return refuse();
    // Only a caller about to be served takes another's place.
    if (place == Place::byClosingAnother && !giveUpOne()) return refuse();

    connection->channel = std::make_shared<HelperChannel>(std::move(socket));
    connection->session = std::move(session);
    std::lock_guard guard(connectionsLock_);
    ++open_;
    try {
        connection->thread = std::thread([this, connection] { serve(connection); });
    } catch (const std::system_error&) {
        --open_;  // no thread to serve it: refused like any other
        release(*connection);
        return;
    }
    connections_.push_back(connection);
}

HelperServer::Place HelperServer::placeFor(uid_t uid) {
    std::size_t& count = perUser_[uid];
    Place place = Place::free;
    if (count >= options_.maximumConnectionsPerUser &&
        !(count == options_.maximumConnectionsPerUser && everyOneAtWork(uid)))
        place = Place::refused;
    else if (places_ >= options_.maximumConnections &&
             places_ - placesAtWork() >= options_.maximumConnections)
        place = count == 0 && connectionToGiveUp() ? Place::byClosingAnother : Place::refused;
    if (place == Place::refused) {
        if (count == 0) perUser_.erase(uid);
        return place;
    }
    ++count;
    ++places_;
    return place;
}

HelperServer::Standing HelperServer::standingOf(const Connection& c) {
    if (!c.channel) return Standing{Standing::ended};
    if (!c.working) return Standing{Standing::idle, c.idleSince};
    // Its work done, the answer waits for a peer that does not read: not at work.
    if (std::optional<Connection::Clock::time_point> since = c.channel->stalledSince())
        return Standing{Standing::stalled, *since};
    if (c.decision && c.decision->waiting()) return Standing{Standing::atDecision};
    return Standing{Standing::atWork};
}

std::size_t HelperServer::placesAtWork() {
    std::size_t atWork = 0;
    for (const std::shared_ptr<Connection>& c : connections_) {
        if (c->released) continue;
        std::lock_guard guard(c->lock);
        if (standingOf(*c).kind == Standing::atWork) ++atWork;
    }
    return atWork;
}

bool HelperServer::everyOneAtWork(uid_t uid) {
    for (const std::shared_ptr<Connection>& c : connections_) {
        if (c->released || c->uid != uid) continue;
        std::lock_guard guard(c->lock);
        if (standingOf(*c).kind != Standing::atWork) return false;
    }
    return true;
}

std::shared_ptr<HelperServer::Connection> HelperServer::connectionToGiveUp() {
    // Ranked by the connections its account holds, then idle or stalled before waiting for a
    // decision, then the longest idle or stalled.
    struct Rank {
        std::size_t holds = 0;
        bool idle = false;
        Connection::Clock::time_point since;
        bool operator>(const Rank& o) const {
            if (holds != o.holds) return holds > o.holds;
            if (idle != o.idle) return idle;
            return since < o.since;
        }
    };
    std::shared_ptr<Connection> chosen;
    Rank best;
    for (const std::shared_ptr<Connection>& c : connections_) {
        if (c->released) continue;
        auto held = perUser_.find(c->uid);
        Rank rank;
        rank.holds = held == perUser_.end() ? 0 : held->second;
        Standing standing;
        {
            std::lock_guard guard(c->lock);
            standing = standingOf(*c);
        }
        if (standing.kind == Standing::ended || standing.kind == Standing::atWork) continue;
        rank.idle = standing.kind != Standing::atDecision;
        rank.since = standing.since;
        if (!chosen || rank > best) {
            chosen = c;
            best = rank;
        }
    }
    return chosen;
}

bool HelperServer::giveUpOne() {
    std::lock_guard guard(connectionsLock_);
    // The one chosen may have moved on meanwhile (a request begun, a decision had): then look
    // again.
    while (std::shared_ptr<Connection> victim = connectionToGiveUp()) {
        // Judged and marked in one hold of its lock: no request begins in between.
        std::lock_guard connectionGuard(victim->lock);
        Standing standing = standingOf(*victim);
        if (standing.kind == Standing::idle || standing.kind == Standing::stalled) {
            // Also wakes a send stalled on the peer.
            closeForAnother(*victim, true);
            release(*victim);
            return true;
        }
        // Refused as not authorised; the connection ends once that answer is sent.
        if (standing.kind == Standing::atDecision && victim->decision->withdraw()) {
            closeForAnother(*victim, false);
            release(*victim);
            return true;
        }
    }
    return false;
}

void HelperServer::closeForAnother(Connection& connection, bool close) {
    connection.closedForAnother = true;
    // Without `close`, an answer still owed (a refusal) goes out before the connection ends.
    if (close)
        connection.channel->shutdown();
    else
        connection.channel->stopReceiving();
}

void HelperServer::release(Connection& connection) {
    if (connection.released) return;
    connection.released = true;
    --places_;
    auto found = perUser_.find(connection.uid);
    if (found != perUser_.end() && --found->second == 0) perUser_.erase(found);
}

void HelperServer::serve(const std::shared_ptr<Connection>& connection) {
    std::shared_ptr<HelperChannel> channel = connection->channel;
    // Rung when the answer owed for the request at work has gone: the next frame is read only
    // then. Without it (out of descriptors) nothing is read.
    auto answered =
        std::make_shared<platform::FileDescriptor>(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
    std::string payload;
    while (*answered) {
        // Only between requests: no answer is owed while a frame is read.
        HelperChannel::Outcome outcome =
            channel->receive(payload, options_.idleTimeout, options_.frameTimeout);
        if (outcome != HelperChannel::Outcome::ok) break;
        std::optional<HelperRequest> request = decodeRequest(payload);
        if (!request || !RemovalBatch::answerFits(*request)) break;
        auto decision = std::make_shared<DecisionWait>(channel);
        {
            std::lock_guard guard(connection->lock);
            if (connection->closedForAnother) break;
            connection->working = true;
            connection->decision = decision;
        }
        dispatch(*connection->session.service, *request, channel, options_.replyTimeout,
                 std::make_shared<OwedAnswer>(answered), decision);
        bool gone = awaitAnswer(answered->get(), *channel);
        request.reset();
        giveBackAfter(payload);
        std::lock_guard guard(connection->lock);
        connection->working = false;
        connection->decision.reset();
        connection->idleSince = Connection::Clock::now();
        // Its place went to another (its answer stalled, or its request withdrawn at the
        // decision): answered, it ends. So does one whose peer hung up before the answer went.
        if (!gone || connection->closedForAnother) break;
    }
    giveBackAfter(payload);
    if (connection->session.ended) connection->session.ended();
    connection->session.ended = nullptr;
    // The service goes first: answers still in flight (a launch-job switch) are sent before the
    // channel closes.
    connection->session.service.reset();
    // Ended for the peer too, whatever copy of the descriptor a forked process may hold.
    channel->shutdown();
    channel.reset();
    answered.reset();
    {
        std::lock_guard guard(connection->lock);
        connection->channel.reset();
    }
    {
        std::lock_guard guard(connectionsLock_);
        release(*connection);
    }
    --open_;
    connection->finished = true;
    signal(wake_.get());
}

}  // namespace lumora::helper_protocol
