/*
 * Runs the HTTP fetcher against small servers on loopback addresses. A test sets up routes with
 * canned replies, then either reads the status and body that get() returns or has failureOf() turn
 * the thrown HttpError into its kind. A completed response counts as an answer even with an error
 * status, while a refused URL, an oversized success body, a broken reply, a timeout or a
 * cancellation is an exception. The servers' counts of streamed bytes and connections show what
 * really went over the wire.
 */
#include "platform/HttpFetcher.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>

#include "support/LocalHttpServer.h"

using lumora::platform::HttpError;
using lumora::platform::HttpFetcher;
using lumora::platform::HttpLimits;
using lumora::testing::HttpRoute;
using lumora::testing::LocalHttpServer;
using namespace std::chrono_literals;

namespace {

// A time limit of two seconds and a cap of 1024 body bytes, small enough to build bodies exactly
// at the cap and one byte over.
constexpr HttpLimits limits{2s, 1024};

// Gives the kind of the HttpError a fetch throws. A fetch that succeeds ends in the logic_error
// below, so a missing failure fails the test instead of passing for some kind; exceptions of other
// types go through uncaught.
HttpError::Kind failureOf(const std::string& url, const HttpLimits& l = limits,
                          std::stop_token stop = {}) {
    try {
        HttpFetcher::system().get(url, l, stop);
    } catch (const HttpError& e) {
        return e.kind();
    }
    throw std::logic_error("no failure for " + url);
}

TEST(HttpFetcher, AnswersStatusAndBodyOfEveryCompletedResponse) {
    LocalHttpServer server({
        {"/index.json", HttpRoute::answer(200, "{\"levels\":{}}")},
        {"/broken", HttpRoute::answer(500, "oops")},
        {"/empty", HttpRoute::answer(200)},
    });
    const auto& fetcher = HttpFetcher::system();
    auto ok = fetcher.get(server.url("/index.json"), limits);
    EXPECT_EQ(ok.status, 200);
    EXPECT_EQ(ok.body, "{\"levels\":{}}");
    auto missing = fetcher.get(server.url("/missing.json"), limits);
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.body, "");
    auto broken = fetcher.get(server.url("/broken"), limits);
    EXPECT_EQ(broken.status, 500);
    EXPECT_EQ(broken.body, "oops");
    EXPECT_EQ(fetcher.get(server.url("/empty"), limits).body, "");

    std::string local = "http://localhost:" + std::to_string(server.port()) + "/index.json";
    EXPECT_EQ(fetcher.get(local, limits).status, 200);
}

TEST(HttpFetcher, BodyCapIsExactAndEnforcedWhileStreaming) {
    // 1024 bytes pass and 1025 fail. The third route sends five bytes but announces 2^40, and
    // tooLarge is expected rather than the connection failure of a short body, so the announced
    // length counts by itself.
    LocalHttpServer server({
        {"/fits", HttpRoute::answer(200, std::string(1024, 'a'))},
        {"/over", HttpRoute::answer(200, std::string(1025, 'a'))},
        {"/announced", HttpRoute::answer(200, "small").announcing(std::int64_t{1} << 40)},
        {"/endless", HttpRoute::answer(200).endlessly()},
    });
    EXPECT_EQ(HttpFetcher::system().get(server.url("/fits"), limits).body.size(), 1024u);
    EXPECT_EQ(failureOf(server.url("/over")), HttpError::Kind::tooLarge);
    EXPECT_EQ(failureOf(server.url("/announced")), HttpError::Kind::tooLarge);

    // A body without end can only be refused while it streams; the server must not have been
    // able to push much more than the socket buffers hold.
    EXPECT_EQ(failureOf(server.url("/endless"), {2s, 64 * 1024}), HttpError::Kind::tooLarge);
    server.stop();
    // 64 MiB is 1024 times the 64 KiB cap given above: ample room for buffering, yet a bound on a
    // body without end.
    EXPECT_LT(server.streamedBytes(), 64 << 20);
}

TEST(HttpFetcher, AnErrorStatusIsAnsweredWhateverTheSizeOfItsPage) {
    LocalHttpServer server({
        {"/broken", HttpRoute::answer(500, std::string(4096, 'e'))},
        {"/missing", HttpRoute::answer(404, std::string(1025, 'e'))},
        {"/endless", HttpRoute::answer(503).endlessly()},
    });
    struct Case {
        const char* path;
        int status;
    };
    for (const Case& c : {Case{"/broken", 500}, Case{"/missing", 404}, Case{"/endless", 503}}) {
        // Sizes that fail with status 200 are only cut here: the 1025 bytes of the 404 page come
        // back as 1024. The endless route streams the letter x, hence the other filler expected
        // for 503.
        auto response = HttpFetcher::system().get(server.url(c.path), limits);
        EXPECT_EQ(response.status, c.status) << c.path;
        // The page is cut at the cap.
        EXPECT_EQ(response.body, std::string(1024, c.status == 503 ? 'x' : 'e')) << c.path;
    }
    server.stop();
    EXPECT_LT(server.streamedBytes(), 64 << 20);
}

TEST(HttpFetcher, AReplyThatIsNotHttpIsRefused) {
    // Bytes of another protocol, with a NUL in them.
    const char garbage[] = "\x17\x03\x03\0\x02 no status line\r\n\r\n";
    // The explicit length keeps the embedded NUL, where a plain conversion would stop after three
    // bytes; the minus one drops the literal's own terminator.
    LocalHttpServer server({
        {"/garbage", HttpRoute::rawBytes(std::string(garbage, sizeof garbage - 1))},
        {"/headers-only", HttpRoute::rawBytes("Content-Length: 2\r\n\r\nhi")},
        {"/silent", HttpRoute::rawBytes("")},
    });
    for (const char* path : {"/garbage", "/headers-only", "/silent"})
        EXPECT_EQ(failureOf(server.url(path)), HttpError::Kind::notHTTP) << path;
}

TEST(HttpFetcher, BodyShorterThanAnnouncedIsAFailure) {
    // Nine of the 100 announced bytes arrive, and get() must throw rather than return the part as
    // a whole body.
    LocalHttpServer server({{"/cut", HttpRoute::answer(200, "only part").announcing(100)}});
    EXPECT_EQ(failureOf(server.url("/cut")), HttpError::Kind::connection);
}

TEST(HttpFetcher, TimesOutWhenNoAnswerComes) {
    LocalHttpServer server({{"/slow", HttpRoute::answer(200, "late").after(10s)}});
    EXPECT_EQ(failureOf(server.url("/slow"), {150ms, 1024}), HttpError::Kind::timedOut);
}

TEST(HttpFetcher, StopsWhenCancelled) {
    LocalHttpServer server({{"/slow", HttpRoute::answer(200, "late").after(10s)}});
    std::stop_source stop;
    // Requested before the fetch begins, so get() receives a token already stopped. The ten-second
    // delay leaves no answer to win the race.
    stop.request_stop();
    EXPECT_EQ(failureOf(server.url("/slow"), limits, stop.get_token()), HttpError::Kind::cancelled);
}

TEST(HttpFetcher, FollowsRedirectsUnderTheSameRules) {
    // A loopback address that is not one of the allowed names proves what was contacted.
    std::unique_ptr<LocalHttpServer> elsewhere;
    try {
        elsewhere =
            std::make_unique<LocalHttpServer>(std::map<std::string, HttpRoute>{}, "127.0.0.2");
    } catch (const std::runtime_error&) {
        GTEST_SKIP() << "cannot listen on 127.0.0.2";
    }
    // Built after the other server because /away needs its URL. /moved names its target by path
    // alone, and /loop leads to itself, so it ends only when the fetcher gives up following.
    LocalHttpServer server({
        {"/moved", HttpRoute::answer(302).with("Location", "/target")},
        {"/target", HttpRoute::answer(200, "here")},
        {"/away", HttpRoute::answer(301).with("Location", elsewhere->url("/x"))},
        {"/loop", HttpRoute::answer(302).with("Location", "/loop")},
    });
    EXPECT_EQ(HttpFetcher::system().get(server.url("/moved"), limits).body, "here");
    EXPECT_EQ(failureOf(server.url("/away")), HttpError::Kind::insecure);
    EXPECT_EQ(failureOf(server.url("/loop")), HttpError::Kind::connection);
    EXPECT_EQ(elsewhere->connections(), 0);
}

TEST(HttpFetcher, RefusesPlainHttpToOtherHostsBeforeConnecting) {
    std::unique_ptr<LocalHttpServer> elsewhere;
    try {
        elsewhere = std::make_unique<LocalHttpServer>(
            std::map<std::string, HttpRoute>{{"/x", HttpRoute::answer(200, "x")}}, "127.0.0.2");
    } catch (const std::runtime_error&) {
        GTEST_SKIP() << "cannot listen on 127.0.0.2";
    }
    LocalHttpServer server({{"/x", HttpRoute::answer(200, "x")}});
    std::string port = std::to_string(server.port());
    EXPECT_EQ(failureOf(elsewhere->url("/x")), HttpError::Kind::insecure);
    // Scheme letters in capitals still mean plain HTTP to a host not allowed, not an invalid URL.
    EXPECT_EQ(failureOf("HTTP://127.0.0.2:" + std::to_string(elsewhere->port()) + "/x"),
              HttpError::Kind::insecure);
    // Address and port are the running server's, so the scheme alone is the reason for refusal.
    EXPECT_EQ(failureOf("ftp://127.0.0.1:" + port + "/x"), HttpError::Kind::invalidURL);
    EXPECT_EQ(failureOf("file:///etc/hostname"), HttpError::Kind::invalidURL);
    EXPECT_EQ(failureOf("not a url"), HttpError::Kind::invalidURL);
    EXPECT_EQ(failureOf("https://"), HttpError::Kind::invalidURL);
    EXPECT_EQ(elsewhere->connections(), 0);
    EXPECT_EQ(server.connections(), 0);
}

}  // namespace
