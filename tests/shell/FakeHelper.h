// A helper for the tests: the real transport's server on a socket in a temporary folder, with
// this test program as both the allowed client and the "installed" helper, serving scripted
// answers. Each request is recorded; an answer scripted as held is never sent until the test
// releases it. Needs root, like every use of the transport's peer checks.
#pragma once

#include <gtest/gtest.h>

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>
#include <variant>

#include "app/shell/helper/HelperCaller.h"
#include "helper-protocol/HelperConstants.h"
#include "helper-protocol/HelperServer.h"
#include "helper-protocol/HelperSocket.h"
#include "support/TempTree.h"

namespace lumora::app::testing {

// Runs a helper server inside the test process and answers its protocol calls itself. `start` puts
// the server's loop on a thread; each protocol method then copies its arguments into a
// `HelperRequest` and passes it to `serve`, which records it and picks the answer: the next
// scripted one for that operation, else the method's default. Answers held back wait in `held_`
// until `releaseHeld` or `stop`. The test's thread and the server side share the scripts, requests
// and held answers under `lock_`, so replies are called with the lock free.
class FakeHelper : public helper_protocol::LumoraHelperProtocol {
  public:
    // What the next request of a kind gets: an answer now, or nothing until released (then the
    // answer given here, else the kind's default).
    struct Held {
        std::optional<helper_protocol::HelperReplyValue> answer;
    };
    using Script = std::variant<Held, helper_protocol::HelperReplyValue>;

    // Mode 0755 lets other users pass through the folder to the socket while only its owner can
    // add entries. Nothing listens until `start`.
    FakeHelper() {
        ::chmod(tree_.root().c_str(), 0755);
        socket_ = tree_.path("helper.sock");
    }
    ~FakeHelper() override { stop(); }

    // False when the transport cannot be exercised here (not root).
    bool start() {
        // Both early returns come before `server_` and `runner_` are set, so `stop` has nothing to
        // end after a failed start.
        if (!lumora::testing::runningAsRoot()) return false;
        platform::FileDescriptor listener = helper_protocol::listenOn(socket_);
        if (!listener) return false;
        helper_protocol::HelperServer::Options options;
        options.clientExecutable = ownExecutable();
        // The callback keeps `this`, so the server must be gone before this object is. The
        // session's pointer has an empty deleter because the test owns the fake: the end of a
        // connection must not delete it.
        options.open = [this](const helper_protocol::PeerCheck::Peer&) {
            ++connections_;
            return helper_protocol::HelperServer::Session{
                std::shared_ptr<helper_protocol::LumoraHelperProtocol>(this, [](auto*) {}), [] {}};
        };
        server_ = std::make_unique<helper_protocol::HelperServer>(std::move(listener),
                                                                  std::move(options));
        // `server_` is set before the thread starts, since the loop reads it at once.
        runner_ = std::thread([this] { server_->run(); });
        return true;
    }
    // The order matters: held answers go out while the server still exists, the loop is told to
    // end before the join, and the server is destroyed only when no thread runs in it. A second
    // call, such as the destructor's, finds nothing left to do.
    void stop() {
        releaseHeld();
        if (server_) server_->stop();
        if (runner_.joinable()) runner_.join();
        server_.reset();
    }

    helper_protocol::HelperEndpoint endpoint() const { return {socket_, ownExecutable()}; }
    // An endpoint where nothing listens.
    helper_protocol::HelperEndpoint nowhere() const {
        return {tree_.path("none.sock"), ownExecutable()};
    }

    // Scripts queue per operation and each serves one request. With a value and then a `Held`
    // queued for `version`, the first such request gets the value, the second is held and the
    // third gets the default.
    void script(helper_protocol::HelperOperation op, Script next) {
        std::lock_guard guard(lock_);
        scripts_[op].push_back(std::move(next));
    }

    std::vector<helper_protocol::HelperRequest> requests() const {
        std::lock_guard guard(lock_);
        return requests_;
    }
    int connections() const { return connections_.load(); }
    // `count` is the total since construction, not the number still to come: with one request
    // recorded, `awaitRequests(2)` waits for one more. False after 20 seconds.
    bool awaitRequests(std::size_t count) {
        std::unique_lock guard(lock_);
        return changed_.wait_for(guard, std::chrono::seconds(20),
                                 [&] { return requests_.size() >= count; });
    }
    // Sends the held answers now: late replies.
    void releaseHeld() {
        // The answers are moved out under the lock and called after it, in the order they were
        // held and on the caller's thread. `lock_` is not recursive, so a reply that led back into
        // `serve` on this thread would otherwise deadlock.
        std::vector<std::function<void()>> held;
        {
            std::lock_guard guard(lock_);
            held.swap(held_);
        }
        for (auto& answer : held) answer();
    }

    void removeItems(
        const std::vector<std::string>& paths, const helper_protocol::ListedItems& listed,
        bool toTrash,
        helper_protocol::OneShotReply<helper_protocol::RemovalFailures> reply) override {
        helper_protocol::HelperRequest r = named(helper_protocol::HelperOperation::removeItems);
        r.paths = paths;
        r.listed = listed;
        r.toTrash = toTrash;
        serve(r, reply, helper_protocol::RemovalFailures{});
    }
    void removeChosenItems(
        const std::vector<std::string>& paths, const helper_protocol::ListedItems& listed,
        bool toTrash,
        helper_protocol::OneShotReply<helper_protocol::RemovalFailures> reply) override {
        helper_protocol::HelperRequest r =
            named(helper_protocol::HelperOperation::removeChosenItems);
        r.paths = paths;
        r.listed = listed;
        r.toTrash = toTrash;
        serve(r, reply, helper_protocol::RemovalFailures{});
    }
    void unloadLaunchDaemon(
        const std::string& label, const std::string& plistPath,
        const std::optional<platform::ItemIdentity>& listed, bool toTrash,
        helper_protocol::OneShotReply<helper_protocol::ErrorText> reply) override {
        helper_protocol::HelperRequest r =
            named(helper_protocol::HelperOperation::unloadLaunchDaemon);
        r.label = label;
        r.plistPath = plistPath;
        // The single identity is wrapped to fit the field the removals use; with none, the field
        // stays as `named` left it.
        if (listed) r.listed = {listed};
        r.toTrash = toTrash;
        serve(r, reply, helper_protocol::ErrorText{});
    }
    // Unscripted, it reports the protocol's own version constant. The explicit `std::string` makes
    // the default agree with the reply's type, as `serve` deduces `T` from both.
    void version(helper_protocol::OneShotReply<std::string> reply) override {
        serve(named(helper_protocol::HelperOperation::version), reply,
              std::string(helper_protocol::HelperConstants::version));
    }
    void setMotionSensor(bool enabled, helper_protocol::OneShotReply<bool> reply) override {
        helper_protocol::HelperRequest r = named(helper_protocol::HelperOperation::setMotionSensor);
        r.enabled = enabled;
        // The default echoes the request: asked for true, it answers true.
        serve(r, reply, enabled);
    }
    void resetPrivacyPermission(
        const std::string& service, const std::string& bundleID,
        helper_protocol::OneShotReply<helper_protocol::ErrorText> reply) override {
        helper_protocol::HelperRequest r =
            named(helper_protocol::HelperOperation::resetPrivacyPermission);
        r.service = service;
        r.bundleID = bundleID;
        serve(r, reply, helper_protocol::ErrorText{});
    }
    void setLaunchJob(const std::string& label, const std::string& plistPath, bool enabled,
                      helper_protocol::OneShotReply<helper_protocol::ErrorText> reply) override {
        helper_protocol::HelperRequest r = named(helper_protocol::HelperOperation::setLaunchJob);
        r.label = label;
        r.plistPath = plistPath;
        r.enabled = enabled;
        serve(r, reply, helper_protocol::ErrorText{});
    }

  private:
    static helper_protocol::HelperRequest named(helper_protocol::HelperOperation op) {
        helper_protocol::HelperRequest request;
        request.op = op;
        return request;
    }
    static std::string ownExecutable() { return std::filesystem::read_symlink("/proc/self/exe"); }

    template <class T>
    void serve(const helper_protocol::HelperRequest& request,
               helper_protocol::OneShotReply<T> reply, T byDefault) {
        // The script is taken in the same locked step that records the request, so two requests
        // arriving together cannot take the same one.
        std::optional<Script> next;
        {
            std::lock_guard guard(lock_);
            requests_.push_back(request);
            changed_.notify_all();
            auto& queue = scripts_[request.op];
            if (!queue.empty()) {
                next = std::move(queue.front());
                queue.pop_front();
            }
        }
        if (!next) return (void)reply(std::move(byDefault));
        if (Held* held = std::get_if<Held>(&*next)) {
            std::lock_guard guard(lock_);
            // The answer is settled now, though sent later. `setMotionSensor(true)` held without
            // an answer later replies true; held with false, it replies false. A given value of
            // another type than `T` leaves the default in place.
            T answer = byDefault;
            if (held->answer)
                if (T* given = std::get_if<T>(&*held->answer)) answer = std::move(*given);
            // Reply and answer are captured by copy because this call returns before they are
            // used.
            held_.push_back([reply, answer] { reply(answer); });
            return;
        }
        auto& value = std::get<helper_protocol::HelperReplyValue>(*next);
        // Unlike a held answer, an immediate one of another type does not fall back to the
        // default: `reply` is not called.
        if (T* answer = std::get_if<T>(&value)) reply(std::move(*answer));
    }

    // Declared first, so destroyed last, after the server whose socket lies in it.
    lumora::testing::TempTree tree_;
    std::string socket_;
    std::unique_ptr<helper_protocol::HelperServer> server_;
    std::thread runner_;
    // Guards `scripts_`, `requests_` and `held_`; mutable so that `requests` can lock it while
    // const.
    mutable std::mutex lock_;
    std::condition_variable changed_;
    std::map<helper_protocol::HelperOperation, std::deque<Script>> scripts_;
    std::vector<helper_protocol::HelperRequest> requests_;
    std::vector<std::function<void()>> held_;
    // Atomic because the server's callback raises it without taking `lock_`.
    std::atomic<int> connections_{0};
};

}  // namespace lumora::app::testing
