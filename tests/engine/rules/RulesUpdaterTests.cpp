/*
 * Runs the update check against a local HTTP server and looks at three things: the outcome or
 * error, the paths that were requested, and the database the next launch would choose. A check
 * asks for the index, then the manifest, and for the database file only if the manifest offers
 * something newer that it can accept; the store then verifies and installs the bytes. Tests start
 * from a set of routes that publishes a valid newer database and change the one reply they are
 * about. The store's folder carries the result from a check to the next launch.
 */
#include "engine/rules/RulesUpdater.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <system_error>

#include "SignedRules.h"
#include "engine/rules/Database.h"
#include "engine/rules/RulesIndex.h"
#include "platform/HttpFetcher.h"
#include "support/ChildProcess.h"
#include "support/LocalHttpServer.h"
#include "support/TempTree.h"
#include "support/TestSigningKey.h"

namespace {

using namespace std::chrono_literals;
using lumora::engine::Database;
using lumora::engine::RulesManifest;
using lumora::engine::RulesStore;
using lumora::engine::RulesUpdater;
using lumora::platform::HttpError;
using lumora::testing::HttpRoute;
using lumora::testing::LocalHttpServer;
using lumora::testing::TestSigningKey;
namespace fixtures = lumora::engine::fixtures;

constexpr const char* shippedVersion = fixtures::goldenVersion;
constexpr const char* newer = fixtures::newerVersion;
// Written out in full so that the tests pin the layout the updater adds to the server's base
// address, which ends at /api. The 2 in the paths below is the level.
const std::string indexPath = "/api/v2/rules/index.json";
const std::string manifestPath = "/api/v2/rules/2/manifest.json";
// Has to match both the newer version and the file name in its manifest; otherwise the route would
// not be found.
const std::string filePath = "/api/v2/rules/2/rules-2024.12.1.dat";

std::string indexOf(std::initializer_list<const char*> levels) {
    lumora::engine::RulesIndex index;
    for (const char* level : levels) index.levels[level] = "rules";
    return index.encode();
}

// Inside a catch block: checks the error being handled, which must be an `Error`.
template <class Error>
std::function<void()> expecting(std::function<void(const Error&)> check) {
    // The bare throw raises the error being handled once more so that it can be sorted by type;
    // with no error in flight it would end the program. The check is captured by copy, because the
    // returned function outlives this call.
    return [check] {
        try {
            throw;
        } catch (const Error& error) {
            check(error);
        } catch (const std::exception& error) {
            ADD_FAILURE() << "another error: " << error.what();
        }
    };
}

class RulesUpdaterTest : public ::testing::Test {
  protected:
    lumora::testing::TempTree home;
    TestSigningKey key;
    RulesStore store{RulesStore::defaultDirectory(home.root()), fixtures::keysOf(key)};
    std::shared_ptr<const Database> shipped = fixtures::shippedRules(shippedVersion);
    std::string bytes = fixtures::protectedRules(newer);
    // Signs the bytes declared above with the key declared above, so this member must stay below
    // both.
    RulesManifest manifest = fixtures::signedManifest(key, bytes, newer);

    // The routes of a server that publishes level 2 with the newer database.
    std::map<std::string, HttpRoute> publishing() const {
        // Each call builds a new map, so a test can replace or erase routes without affecting
        // another server.
        return {{indexPath, HttpRoute::answer(200, indexOf({"2"}))},
                {manifestPath, HttpRoute::answer(200, manifest.encode())},
                {filePath, HttpRoute::answer(200, bytes)}};
    }
    RulesUpdater updater(const LocalHttpServer& server,
                         std::chrono::milliseconds timeout = RulesUpdater::requestTimeout) const {
        return RulesUpdater(server.url("/api"), store, lumora::platform::HttpFetcher::system(),
                            timeout);
    }
    // What the next launch runs with.
    std::string chosenAtLaunch() const {
        return RulesStore(store.directory(), fixtures::keysOf(key)).best(shipped)->version();
    }
};

TEST_F(RulesUpdaterTest, ANewerDatabaseIsInstalledAndRunsFromTheNextLaunch) {
    LocalHttpServer server(publishing());
    auto check = updater(server);
    // The outcome pairs the version just installed with a higher published level, if there is one.
    // The index lists level 2 alone, so the second part is empty.
    EXPECT_EQ(check.check(*shipped), (RulesUpdater::Outcome{newer, std::nullopt}));
    EXPECT_EQ(chosenAtLaunch(), newer);

    // Right after, the installed database is current: nothing more is downloaded.
    EXPECT_EQ(check.check(*shipped), RulesUpdater::Outcome{});
    auto paths = server.requestedPaths();
    EXPECT_EQ(std::count(paths.begin(), paths.end(), filePath), 1);
    EXPECT_EQ(chosenAtLaunch(), newer);
}

TEST_F(RulesUpdaterTest, TheSameVersionAsTheShippedOneDoesNothing) {
    std::string same = fixtures::protectedRules(shippedVersion);
    auto routes = publishing();
    // Only the manifest is replaced. The newer file stays on the server, so a needless download
    // would succeed and be seen in the requested paths.
    routes[manifestPath] =
        HttpRoute::answer(200, fixtures::signedManifest(key, same, shippedVersion).encode());
    LocalHttpServer server(routes);
    EXPECT_EQ(updater(server).check(*shipped), RulesUpdater::Outcome{});
    auto paths = server.requestedPaths();
    EXPECT_EQ(std::count_if(paths.begin(), paths.end(),
                            [](const std::string& p) { return p.ends_with(".dat"); }),
              0);
    // A check that installs nothing does not even create the folder.
    EXPECT_FALSE(std::filesystem::exists(store.directory()));
}

TEST_F(RulesUpdaterTest, ReportsAHigherPublishedLevel) {
    struct Case {
        std::string index;
        std::optional<std::int64_t> newerLevel;
    };
    // The app reads level 2, so an index with levels 1, 2 and 3 reports 3, while one with level 2
    // alone reports nothing.
    const Case cases[] = {{indexOf({"1", "2", "3"}), 3}, {indexOf({"2"}), std::nullopt}};
    // Offering the shipped version keeps an install out of the outcome, which leaves the level as
    // the only thing that varies.
    std::string same = fixtures::protectedRules(shippedVersion);
    for (const auto& c : cases) {
        LocalHttpServer server(
            {{indexPath, HttpRoute::answer(200, c.index)},
             {manifestPath,
              HttpRoute::answer(200,
                                fixtures::signedManifest(key, same, shippedVersion).encode())}});
        EXPECT_EQ(updater(server).check(*shipped),
                  (RulesUpdater::Outcome{std::nullopt, c.newerLevel}))
            << c.index;
    }
}

TEST_F(RulesUpdaterTest, NothingPublishedIsNoError) {
    LocalHttpServer server({});
    EXPECT_EQ(updater(server).check(*shipped), RulesUpdater::Outcome{});
    // A missing index does not end the check: the manifest is still asked for, and the two
    // requests come in this order.
    EXPECT_EQ(server.requestedPaths(), (std::vector<std::string>{indexPath, manifestPath}));
}

TEST_F(RulesUpdaterTest, WithoutAServerNothingIsAsked) {
    LocalHttpServer server(publishing());
    RulesUpdater unconfigured("", store);
    EXPECT_EQ(unconfigured.check(*shipped), RulesUpdater::Outcome{});
    // Connections are counted rather than paths, so even one opened without a request would be
    // noticed.
    EXPECT_EQ(server.connections(), 0);
}

// Every failed check says why and leaves the shipped database in use.
TEST_F(RulesUpdaterTest, AFailedCheckLeavesTheShippedDatabaseInUse) {
    TestSigningKey stranger;
    auto tooBig = manifest;
    tooBig.size = RulesUpdater::largestFile + 1;
    // Signed again after the size was changed, so that the size and not the signature is the
    // reason for the refusal.
    tooBig.signature = key.signBase64(tooBig.signedText());
    using Routes = std::map<std::string, HttpRoute>;
    struct Case {
        const char* name;
        std::function<void(Routes&)> change;
        std::function<void()> expectThrown;  // runs inside the catch of the check's error
        // Has a default so that only the case with the slow server needs its own: 200 ms against a
        // reply held back for 10 s.
        std::chrono::milliseconds timeout = RulesUpdater::requestTimeout;
    };
    // The expected text is captured by value, because the check runs long after this lambda has
    // returned.
    auto badReply = [](const std::string& reply) {
        return expecting<RulesUpdater::Failure>(
            [reply](const RulesUpdater::Failure& failure) { EXPECT_EQ(failure.reply(), reply); });
    };
    auto httpError = [](HttpError::Kind kind) {
        return expecting<HttpError>(
            [kind](const HttpError& error) { EXPECT_EQ(error.kind(), kind) << error.what(); });
    };
    auto storeFailure = [](RulesStore::Failure expected) {
        return expecting<RulesStore::Failure>([expected](const RulesStore::Failure& failure) {
            EXPECT_EQ(failure, expected) << failure.description();
        });
    };
    // Three kinds of error are told apart. HttpError stands for a transfer that is too large or
    // too slow, the updater's failure for a reply it cannot use, and the store's failure for a
    // download that does not pass verification. A bad status takes precedence over the size of its
    // page: a 500 with 2 MiB of text is reported as HTTP 500, not as too large.
    const Case cases[] = {
        {"the file is longer than its manifest says",
         [&](Routes& r) { r[filePath] = HttpRoute::answer(200, bytes + std::string(4096, 'x')); },
         httpError(HttpError::Kind::tooLarge)},
        {"the file streams without end",
         [&](Routes& r) { r[filePath] = HttpRoute::answer(200).endlessly(); },
         httpError(HttpError::Kind::tooLarge)},
        {"the index streams without end",
         [&](Routes& r) { r[indexPath] = HttpRoute::answer(200).endlessly(); },
         httpError(HttpError::Kind::tooLarge)},
        {"the manifest announces more than a mebibyte",
         [&](Routes& r) {
             // The body is a small valid manifest, but the announced length is 2 << 20 = 2097152
             // bytes, twice a mebibyte, and the announcement is enough for a refusal.
             r[manifestPath] = HttpRoute::answer(200, manifest.encode()).announcing(2 << 20);
         },
         httpError(HttpError::Kind::tooLarge)},
        {"the file is not there", [&](Routes& r) { r.erase(filePath); },
         badReply("no rules-2024.12.1.dat")},
        {"the index fails", [&](Routes& r) { r[indexPath] = HttpRoute::answer(500); },
         badReply("HTTP 500 for index.json")},
        {"the index fails with a page over a mebibyte",
         [&](Routes& r) { r[indexPath] = HttpRoute::answer(500, std::string(2 << 20, 'e')); },
         badReply("HTTP 500 for index.json")},
        {"the file fails with a page without end",
         [&](Routes& r) { r[filePath] = HttpRoute::answer(503).endlessly(); },
         badReply("HTTP 503 for rules-2024.12.1.dat")},
        {"the index is not HTTP",
         [&](Routes& r) { r[indexPath] = HttpRoute::rawBytes("garbage\r\n\r\n"); },
         badReply("HTTP ? for index.json")},
        {"the manifest's connection closes without a status line",
         [&](Routes& r) { r[manifestPath] = HttpRoute::rawBytes(""); },
         badReply("HTTP ? for manifest.json")},
        {"the file comes without HTTP",
         [&](Routes& r) { r[filePath] = HttpRoute::rawBytes(bytes); },
         badReply("HTTP ? for rules-2024.12.1.dat")},
        {"the index is no index", [&](Routes& r) { r[indexPath] = HttpRoute::answer(200, "[]"); },
         badReply("index.json")},
        {"the manifest is no manifest",
         [&](Routes& r) { r[manifestPath] = HttpRoute::answer(200, "{\"level\": 2}"); },
         badReply("manifest.json")},
        {"the manifest announces more than 64 MiB",
         [&](Routes& r) { r[manifestPath] = HttpRoute::answer(200, tooBig.encode()); },
         badReply("size 67108865")},
        {"the server does not answer in time",
         [&](Routes& r) { r[manifestPath] = HttpRoute::answer(200, manifest.encode()).after(10s); },
         httpError(HttpError::Kind::timedOut), 200ms},
        {"the manifest is signed by an unknown key",
         [&](Routes& r) {
             // The manifest describes the served file correctly; only the key behind the signature
             // is wrong.
             r[manifestPath] =
                 HttpRoute::answer(200, fixtures::signedManifest(stranger, bytes, newer).encode());
         },
         storeFailure(RulesStore::Failure::notAuthentic())},
        {"the file differs from its manifest",
         [&](Routes& r) {
             std::string changed = bytes;
             // One flipped bit keeps the length, so the transfer passes the size limit and the
             // hash is what fails.
             changed.back() = static_cast<char>(changed.back() ^ 1);
             r[filePath] = HttpRoute::answer(200, changed);
         },
         storeFailure(RulesStore::Failure::badFile("sha256"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto routes = publishing();
        c.change(routes);
        LocalHttpServer server(routes);
        try {
            updater(server, c.timeout).check(*shipped);
            ADD_FAILURE() << "the check succeeded";
        } catch (...) {
            // Must stay inside this handler, since the check rethrows the current error.
            c.expectThrown();
        }
        // With the server gone, the checks below can depend only on what is on disk.
        server.stop();
        EXPECT_EQ(chosenAtLaunch(), shippedVersion);
        EXPECT_FALSE(std::filesystem::exists(store.directory() + "/manifest.json"));
    }
}

// A folder its owner may write but not read takes the new files, but cannot be opened to make
// their renames durable: the install must fail rather than pass for done.
TEST_F(RulesUpdaterTest, AFolderThatCannotBeSyncedFailsTheInstall) {
    // The install runs under this other user id. The temporary root gets mode 0711 so that this
    // user can pass through it to the folder inside.
    constexpr uid_t nobody = 65534;
    ::chmod(home.root().c_str(), 0711);
    // Mode 0300 lets the owner create and rename entries but not open the folder for reading,
    // which syncing it requires.
    std::string folder = home.folder("Rules", 0300);
    // Giving a folder to another user normally takes root rights, so without them the test is
    // skipped rather than failed.
    if (::chown(folder.c_str(), nobody, nobody) != 0) GTEST_SKIP() << "cannot give a folder away";
    RulesStore unreadable(folder, fixtures::keysOf(key));
    // The server's thread is the child's own: this process forks before it has any.
    if (!lumora::testing::expectChildAnswer(lumora::testing::runAsNobody([&]() -> std::string {
            // Started inside the child, so that its thread and socket belong to the process that
            // runs the check.
            LocalHttpServer server(publishing());
            try {
                RulesUpdater(server.url("/api"), unreadable).check(*shipped);
                return "the check succeeded";
            } catch (const std::system_error& error) {
                // Compares the start of the message, which names the step and the folder, and
                // leaves the system's own wording after it open. Any other message becomes the
                // answer, so the parent can show it.
                return std::string_view(error.what()).starts_with("cannot sync " + folder)
                           ? ""
                           : error.what();
            }
        })))
        return;
    // Back in the parent, which sees the same folder on disk: the failed install must not have
    // left a manifest that a later launch would trust.
    EXPECT_FALSE(std::filesystem::exists(folder + "/manifest.json"));
    EXPECT_EQ(RulesStore(folder, fixtures::keysOf(key)).best(shipped)->version(), shippedVersion);
}

TEST_F(RulesUpdaterTest, AnOversizedManifestIsRefusedBeforeTheFileIsAsked) {
    auto tooBig = manifest;
    tooBig.size = RulesUpdater::largestFile + 1;
    tooBig.signature = key.signBase64(tooBig.signedText());
    auto routes = publishing();
    routes[manifestPath] = HttpRoute::answer(200, tooBig.encode());
    LocalHttpServer server(routes);
    EXPECT_THROW(updater(server).check(*shipped), RulesUpdater::Failure);
    // The file's route is still being served, so its absence from the list shows that the updater
    // stopped by itself after reading the manifest.
    EXPECT_EQ(server.requestedPaths(), (std::vector<std::string>{indexPath, manifestPath}));
}

}  // namespace
