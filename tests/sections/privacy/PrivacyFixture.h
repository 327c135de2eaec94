// The privacy model over the shell's fakes: a scripted privacy engine, a reset tool launcher
// and a helper call that answer what the test sets, a clock moved by hand, background work on
// threads and GUI work run step by step by the test.
#pragma once

#include <gtest/gtest.h>

#include <mutex>
#include <variant>

#include "app/sections/privacy/PrivacyModel.h"
#include "engine/privacy/PrivacyCatalog.h"
#include "shell/ShellFixture.h"

namespace lumora::app::testing {

// Answers each store's rows or failure, the groups set for `build` and `scan`, and the
// answer set for `stillHolds`; records every call.
class ScriptedPrivacy : public PrivacyEngine {
  public:
    using Store = std::variant<std::vector<engine::TCCEntry>, engine::TCCDatabase::Failure>;

    // Throws the failure set for the store, or returns its rows. The call is logged before either,
    // so a failed read shows up in calls() too.
    std::vector<engine::TCCEntry> read(const std::string& database,
                                       engine::TCCStore store) const override {
        std::lock_guard guard(lock_);
        calls_.push_back("read " + std::string(engine::rawValue(store)) + " " + database);
        const Store& answer = stores_.at(store);
        if (auto* failure = std::get_if<engine::TCCDatabase::Failure>(&answer)) throw *failure;
        return std::get<std::vector<engine::TCCEntry>>(answer);
    }
    // The entries do not shape the answer: only their number is logged, as in "build 2", and the
    // groups come from setGroups. A test has to keep the two in step itself.
    std::vector<engine::PrivacyGroup> build(const std::vector<engine::TCCEntry>& entries,
                                            const engine::PrivacyClientResolver&) const override {
        std::lock_guard guard(lock_);
        calls_.push_back("build " + std::to_string(entries.size()));
        return groups_;
    }
    engine::PrivacyReport scan(const engine::PrivacyScanner&) const override {
        std::lock_guard guard(lock_);
        calls_.push_back("scan");
        return {groups_, failures_};
    }
    std::optional<bool> stillHolds(const engine::PrivacyScanner&,
                                   const engine::PrivacyItem& item) const override {
        std::lock_guard guard(lock_);
        calls_.push_back("stillHolds " + item.id());
        return holds_;
    }

    void setStore(engine::TCCStore store, Store answer) {
        std::lock_guard guard(lock_);
        // Replaces the answer already there; a plain insert would keep the empty rows that each
        // store starts with.
        stores_.insert_or_assign(store, std::move(answer));
    }
    void setGroups(std::vector<engine::PrivacyGroup> groups, engine::TCCFailures failures = {}) {
        std::lock_guard guard(lock_);
        groups_ = std::move(groups);
        failures_ = std::move(failures);
    }
    void setHolds(std::optional<bool> holds) {
        std::lock_guard guard(lock_);
        holds_ = holds;
    }
    std::vector<std::string> calls() const {
        // Hands out a copy made under the lock, so a test can look through it while background
        // work goes on logging.
        std::lock_guard guard(lock_);
        return calls_;
    }

  private:
    // Mutable, as is the log, because the engine's overrides are const yet record their calls, and
    // they may run on a background thread while the test sets answers.
    mutable std::mutex lock_;
    mutable std::vector<std::string> calls_;
    // Both stores start readable and empty, so a test sets only the store it cares about and at()
    // finds an answer for either.
    std::map<engine::TCCStore, Store> stores_{
        {engine::TCCStore::user, std::vector<engine::TCCEntry>{}},
        {engine::TCCStore::system, std::vector<engine::TCCEntry>{}}};
    std::vector<engine::PrivacyGroup> groups_;
    engine::TCCFailures failures_;
    // By default the permission is reported as gone. Empty is a third answer, apart from true and
    // false.
    std::optional<bool> holds_ = false;
};

// The reset tool: answers the set result (none: the tool cannot be run) and records each run.
class FakeLauncher : public engine::ProcessLaunching {
  public:
    // The run is logged as one line, the tool and its arguments joined by spaces, even when the
    // answer set is none. Arguments that hold spaces cannot be told apart in it.
    std::optional<Result> run(const std::string& tool,
                              const std::vector<std::string>& arguments) const override {
        std::lock_guard guard(lock_);
        std::string line = tool;
        for (const std::string& a : arguments) line += " " + a;
        runs_.push_back(line);
        return result_;
    }
    void answer(std::optional<Result> result) {
        std::lock_guard guard(lock_);
        result_ = std::move(result);
    }
    std::vector<std::string> runs() const {
        std::lock_guard guard(lock_);
        return runs_;
    }

  private:
    mutable std::mutex lock_;
    mutable std::vector<std::string> runs_;
    std::optional<Result> result_ = Result{0, ""};
};

// Takes the service without its prefix: "Camera" becomes "kTCCServiceCamera". A client that starts
// with a slash is recorded as a path, any other as a bundle ID, and access is allowed unless the
// test changes it.
inline engine::TCCEntry entryOf(const std::string& service, const std::string& client,
                                engine::TCCStore store = engine::TCCStore::user,
                                std::optional<std::string> indirect = std::nullopt) {
    engine::TCCEntry entry;
    entry.service = "kTCCService" + service;
    entry.client = client;
    entry.clientType =
        client.starts_with("/") ? engine::TCCClientType::path : engine::TCCClientType::bundleID;
    entry.authorization = engine::TCCAuthorization::allowed();
    entry.indirectObject = std::move(indirect);
    entry.store = store;
    return entry;
}

// Picks the kind by the same leading slash as entryOf, so an entry and its client agree. An
// installed client named "Zoom" gets "/Applications/Zoom.app" as its icon path; one that is not
// installed has none.
inline engine::PrivacyClient clientOf(const std::string& id, const std::string& name,
                                      bool installed = true) {
    engine::PrivacyClient client;
    client.id = id;
    client.kind =
        id.starts_with("/") ? engine::PrivacyClient::Kind::path : engine::PrivacyClient::Kind::app;
    client.name = name;
    client.isInstalled = installed;
    if (installed) client.iconURL = "/Applications/" + name + ".app";
    return client;
}

// The entry and the client share one id, and the service comes from the real catalog, so its
// category and detail are the catalog's own. The client is always an installed one and there is no
// target: tests that need otherwise overwrite those fields.
inline engine::PrivacyItem itemOf(const std::string& service, const std::string& client,
                                  const std::string& name,
                                  engine::TCCStore store = engine::TCCStore::user) {
    return {entryOf(service, client, store),
            engine::PrivacyCatalog::service("kTCCService" + service), clientOf(client, name),
            std::nullopt};
}

// Needs at least one item, as the first one's category names the whole group.
inline engine::PrivacyGroup groupOf(std::vector<engine::PrivacyItem> items) {
    // Copied out before the items are moved into the group.
    engine::PrivacyCategory category = items.front().service.category;
    return engine::PrivacyGroup(std::move(category), std::move(items));
}

class PrivacyFixture : public ShellFixture {
  protected:
    PrivacyFixture() {
        // Reads the flag at each call, so a test can change `access` after the fixture is built.
        fullDiskAccess = [this] { return access; };
    }
    // Built on first use, so a test can first set up what the model might read while it is
    // constructed. Later calls return the same model.
    PrivacyModel& privacy() {
        if (!privacy_) {
            privacy_ = std::make_unique<PrivacyModel>(
                model(), PrivacyModel::Services{
                             engine, launcher,
                             [this](const std::string& service, const std::string& bundleID) {
                                 // The lock is there because the helper call may come from a
                                 // background thread while the test holds the lists.
                                 std::lock_guard guard(helperLock);
                                 helperCalls.push_back(service + " " + bundleID);
                                 return helperAnswer;
                             }});
        }
        return *privacy_;
    }
    // Runs GUI work one piece at a time until `done` holds.
    void runUntil(const std::function<bool()>& done) {
        while (!done()) ASSERT_TRUE(dispatcher.awaitMain()) << "nothing arrived";
    }
    // A scan to the list, past the minimum loading time.
    void scanToList() {
        // Counted before the start, so that timers already waiting on the clock are not taken for
        // the one this scan adds.
        const std::size_t before = clock->pending();
        privacy().start();
        // In test mode the store's access is read first, off the GUI thread.
        runUntil([this] { return privacy().currentPhase() != PrivacyModel::Phase::intro; });
        // Stops at a new timer or at the end of loading, whichever comes first. Advancing the
        // clock before the timer is set would leave it waiting, as nothing else moves the time.
        runUntil([this, before] {
            return clock->pending() > before ||
                   privacy().currentPhase() != PrivacyModel::Phase::loading;
        });
        clock->advance(PrivacyModel::minimumLoadingSeconds);
        ASSERT_EQ(privacy().currentPhase(), PrivacyModel::Phase::list);
    }
    // The helper service's state, read by the helper client (off the GUI thread).
    void setHelperState(HelperService::State state) {
        // Setting the service's state alone does not tell the helper client. The sync asks for it,
        // and the GUI work is run until its callback comes, so the client has answered when this
        // returns.
        helperService->setState(state);
        bool read = false;
        model().helper().syncStatus([&read] { read = true; });
        runUntil([&read] { return read; });
    }
    void enableHelper() { setHelperState(HelperService::State::enabled); }

    bool access = true;
    std::shared_ptr<ScriptedPrivacy> engine = std::make_shared<ScriptedPrivacy>();
    std::shared_ptr<FakeLauncher> launcher = std::make_shared<FakeLauncher>();
    std::mutex helperLock;
    std::vector<std::string> helperCalls;
    std::optional<std::string> helperAnswer;
    // Declared last and so destroyed first: its helper call captures the fixture and uses the
    // lock, the list and the answer above.
    std::unique_ptr<PrivacyModel> privacy_;
};

}  // namespace lumora::app::testing
