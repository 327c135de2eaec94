// One connected socket of the helper's transport, carrying whole frames in both directions.
//
// Every wait is bounded: a frame must be sent, and a frame once begun must arrive, within the
// time given; only the wait for the next frame to begin may be unbounded (a connection the
// application keeps open between requests). Sending is safe from several threads at once;
// receiving is for one thread. While a send waits for the peer to take what is already queued
// (the peer does not read), the channel says since when: the connection is stalled, not at work.
#pragma once

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "helper-protocol/HelperFrame.h"
#include "platform/FileDescriptor.h"

namespace lumora::helper_protocol {

class HelperChannel {
  public:
    using Duration = std::chrono::milliseconds;
    enum class Outcome { ok, closed, timedOut, oversized, failed };

    explicit HelperChannel(platform::FileDescriptor socket) : socket_(std::move(socket)) {}

    int descriptor() const { return socket_.get(); }

    Outcome send(std::string_view payload, Duration timeout);
    // Since when a send has been waiting for the peer to make room, the peer taking nothing
    // meanwhile; none while no send waits so.
    // Any thread.
    std::optional<std::chrono::steady_clock::time_point> stalledSince() const;
    // Waits `idle` for a frame to begin (for ever when none), then `complete` for the rest.
    Outcome receive(std::string& payload, std::optional<Duration> idle, Duration complete);
    // Whether a frame has begun to arrive and is not complete yet. Any thread.
    bool midFrame() const { return partial_.load(); }
    // Whether the peer has hung up (or shut its sending side): nothing it asked is awaited any
    // more. Any thread; does not wait.
    bool peerHungUp() const;
    // Ends both directions: a receive blocked in another thread returns `closed`, and so does
    // every receive after, whatever the peer had sent before.
    void shutdown();
    // Ends receiving only, as `shutdown` does; sending goes on.
    void stopReceiving();

  private:
    platform::FileDescriptor socket_;
    std::mutex sending_;
    HelperFrame::Reader reader_;
    std::atomic<bool> partial_{false};
    std::atomic<bool> receivingEnded_{false};
    // steady_clock's count at the stall's start; zero while no send is stalled.
    std::atomic<std::chrono::steady_clock::rep> stalledSince_{0};
};

}  // namespace lumora::helper_protocol
