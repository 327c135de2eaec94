/*
 * Fetches a URL with GET through libcurl and follows redirects itself, so that every hop passes
 * the same check before it is requested. `CurlFetcher::get` loops over the hops, giving each a
 * `Transfer` of its own. `run` drives that transfer on the calling thread, and libcurl calls
 * `onHeader` and `onBody` from inside it. These record the status, the body and why a body was
 * broken off, and `finish` then turns that record into a response, a redirect or an error.
 */
#include "platform/HttpFetcher.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/CryptoLibrary.h"

namespace lumora::platform {

namespace {

// Before any other use of OpenSSL: see platform/CryptoLibrary.h.
[[maybe_unused]] const bool cryptoLibraryReady = setUpCryptoLibrary();

}  // namespace

namespace {

using Clock = std::chrono::steady_clock;

// A bound on redirect chains; a real server needs one or two hops.
constexpr int maxRedirects = 10;

constexpr std::array<std::string_view, 3> loopbackHosts = {"127.0.0.1", "[::1]", "localhost"};

// The static runs curl_global_init once, even when threads arrive together. Its result is kept, so
// after a failure every later call throws too, without a new try.
void initialiseOnce() {
    static const CURLcode status = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (status != CURLE_OK) {
        throw HttpError(HttpError::Kind::connection, "URL loading could not start");
    }
}

struct UrlFree {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
struct EasyFree {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct MultiFree {
    void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};

// libcurl allocates the part it hands out, so it is copied and given back with curl_free. A part
// the URL does not have answers none.
std::optional<std::string> urlPart(CURLU* url, CURLUPart which) {
    char* part = nullptr;
    if (curl_url_get(url, which, &part, 0) != CURLUE_OK || part == nullptr) return std::nullopt;
    std::string value(part);
    curl_free(part);
    return value;
}

// Changes ASCII letters only, whatever the locale; other bytes stay as they are.
std::string lowered(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
    });
    return s;
}

// Throws unless `url` is https, or http to a loopback host.
void checkAllowed(const std::string& url) {
    std::unique_ptr<CURLU, UrlFree> parsed(curl_url());
    // With no flags set, libcurl guesses no scheme, so "localhost/x" is refused here.
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        throw HttpError(HttpError::Kind::invalidURL, "not a URL: " + url);
    }
    std::string scheme = lowered(urlPart(parsed.get(), CURLUPART_SCHEME).value_or(""));
    std::string host = lowered(urlPart(parsed.get(), CURLUPART_HOST).value_or(""));
    if ((scheme != "http" && scheme != "https") || host.empty()) {
        throw HttpError(HttpError::Kind::invalidURL, "not an http or https URL: " + url);
    }
    bool loopback =
        std::find(loopbackHosts.begin(), loopbackHosts.end(), host) != loopbackHosts.end();
    if (scheme == "http" && !loopback) {
        throw HttpError(HttpError::Kind::insecure, "plain http is refused for " + host);
    }
}

// One request without following redirects.
class Transfer {
  public:
    Transfer(const std::string& url, const HttpLimits& limits)
        : url_(url), limits_(limits), easy_(curl_easy_init()), multi_(curl_multi_init()) {
        if (!easy_ || !multi_) {
            throw HttpError(HttpError::Kind::connection, "URL loading could not start");
        }
        configure();
    }

    // libcurl wants the easy handle taken out of the multi handle before either is freed, and this
    // body runs before the members are destroyed.
    ~Transfer() {
        if (added_) curl_multi_remove_handle(multi_.get(), easy_.get());
    }

    // libcurl keeps `this` and the address of `errorText_`, so a copy would leave it writing to
    // the first object.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    // Runs the request to its end; answers the response and, for a redirect, where it leads.
    HttpResponse run(std::stop_token stop, std::optional<std::string>& redirect) {
        if (curl_multi_add_handle(multi_.get(), easy_.get()) != CURLM_OK) {
            throw HttpError(HttpError::Kind::connection, "URL loading could not start");
        }
        added_ = true;
        lastActivity_ = Clock::now();
        // curl_multi_wakeup may be called from another thread; it ends the wait in
        // curl_multi_poll, so a stop is noticed at once and not when the timeout runs out.
        std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi_.get()); });
        int running = 1;
        while (true) {
            if (curl_multi_perform(multi_.get(), &running) != CURLM_OK) {
                throw HttpError(HttpError::Kind::connection, "the transfer of " + url_ + " failed");
            }
            // Tested before the stop, so a transfer that has just completed is still answered.
            if (running == 0) break;
            if (stop.stop_requested()) {
                throw HttpError(HttpError::Kind::cancelled, "the request was cancelled");
            }
            // The timeout bounds silence, not the whole request: with 30 s, a body that sends
            // something every 10 s may go on for minutes.
            auto idle = Clock::now() - lastActivity_;
            if (idle >= limits_.timeout) throw timedOut();
            // Rounded up, since 0.4 ms cut down to 0 would make the poll return at once and the
            // loop spin.
            auto left = std::chrono::ceil<std::chrono::milliseconds>(limits_.timeout - idle);
            curl_multi_poll(multi_.get(), nullptr, 0, static_cast<int>(left.count()), nullptr);
        }
        return finish(redirect);
    }

  private:
    void configure() {
        CURL* e = easy_.get();
        curl_easy_setopt(e, CURLOPT_URL, url_.c_str());
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        // Left to `get`, as libcurl would follow a redirect without `checkAllowed`.
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        // Loopback requests go straight to this machine even where the environment names a proxy,
        // which would otherwise receive their plain http.
        curl_easy_setopt(e, CURLOPT_NOPROXY, "127.0.0.1,::1,localhost");
        curl_easy_setopt(e, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, errorText_.data());
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::onBody);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Transfer::onHeader);
        curl_easy_setopt(e, CURLOPT_HEADERDATA, this);
    }

    // A negative limit counts as 0, since the cast alone would turn it into a huge size.
    std::size_t cap() const {
        return static_cast<std::size_t>(std::max<std::int64_t>(limits_.maxBodyBytes, 0));
    }

    // Only a successful body is refused for its size; an error page is kept up to the cap.
    bool succeeded() const { return status_ >= 200 && status_ < 300; }

    static std::size_t onBody(char* data, std::size_t, std::size_t count, void* self) {
        auto* t = static_cast<Transfer*>(self);
        t->lastActivity_ = Clock::now();
        // With a cap of 100 and 90 bytes held, 20 more find room for 10: a 200 response is refused
        // as too large, while a 404 page keeps those 10 and is marked as cut.
        std::size_t room = t->cap() - std::min(t->cap(), t->body_.size());
        if (count > room) {
            if (t->succeeded()) {
                t->tooLarge_ = true;
            } else {
                t->body_.append(data, room);
                t->cut_ = true;
            }
            return 0;  // ends the transfer at once
        }
        t->body_.append(data, count);
        return count;
    }

    // At the blank line that ends a response's headers, its status and announced size are known:
    // a successful body announced over the cap is refused before it is read.
    static std::size_t onHeader(char* data, std::size_t, std::size_t count, void* self) {
        auto* t = static_cast<Transfer*>(self);
        t->lastActivity_ = Clock::now();
        std::string_view line(data, count);
        // libcurl passes one header line per call. An interim response ends with a blank line too,
        // and the status of the one after it then replaces its own.
        if (line != "\r\n" && line != "\n") return count;
        long status = 0;
        curl_easy_getinfo(t->easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        t->status_ = status;
        curl_off_t announced = -1;
        // The size stays -1 where the server announces none; it passes here, and `onBody` counts
        // what arrives.
        curl_easy_getinfo(t->easy_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
        if (t->succeeded() && announced > static_cast<curl_off_t>(t->cap())) {
            t->tooLarge_ = true;
            return 0;
        }
        return count;
    }

    HttpError timedOut() const {
        return HttpError(HttpError::Kind::timedOut, "no answer from " + url_ + " within " +
                                                        std::to_string(limits_.timeout.count()) +
                                                        " ms");
    }

    HttpError tooLarge() const {
        return HttpError(
            HttpError::Kind::tooLarge,
            "the body of " + url_ + " exceeds " + std::to_string(limits_.maxBodyBytes) + " bytes");
    }

    HttpError notHTTP(const std::string& reason) const {
        return HttpError(HttpError::Kind::notHTTP,
                         url_ + ": the reply is not HTTP (" + reason + ")");
    }

    // Throws the error a transfer that did not complete ended with.
    void failOn(CURLcode result) const {
        if (result == CURLE_OK) return;
        if (result == CURLE_OPERATION_TIMEDOUT) throw timedOut();
        std::string reason = errorText_[0] != '\0' ? errorText_.data() : curl_easy_strerror(result);
        // The scheme was checked before connecting, so an unsupported protocol here is a reply
        // without a status line (HTTP/0.9), which is refused.
        if (result == CURLE_UNSUPPORTED_PROTOCOL || result == CURLE_WEIRD_SERVER_REPLY ||
            result == CURLE_GOT_NOTHING)
            throw notHTTP(reason);
        throw HttpError(HttpError::Kind::connection, url_ + ": " + reason);
    }

    HttpResponse finish(std::optional<std::string>& redirect) {
        CURLcode result = CURLE_OK;
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi_.get(), &left)) {
            if (message->msg == CURLMSG_DONE) result = message->data.result;
        }
        // Both flags come before the result, because a callback that returned 0 makes libcurl
        // report a write error, which would hide the real reason or lose the cut page.
        if (tooLarge_) throw tooLarge();
        if (!cut_) failOn(result);
        long status = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        if (status == 0) throw notHTTP("no HTTP status");
        char* location = nullptr;
        // libcurl has already resolved a relative Location against the current URL. The string
        // belongs to the easy handle, so it is copied.
        curl_easy_getinfo(easy_.get(), CURLINFO_REDIRECT_URL, &location);
        if (location != nullptr && isRedirect(status)) redirect = std::string(location);
        return HttpResponse{static_cast<int>(status), std::move(body_)};
    }

    // Other 3xx statuses, such as 304, are answered to the caller as they are.
    static bool isRedirect(long status) {
        return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
    }

    std::string url_;
    HttpLimits limits_;
    std::unique_ptr<CURL, EasyFree> easy_;
    std::unique_ptr<CURLM, MultiFree> multi_;
    bool added_ = false;
    std::string body_;
    long status_ = 0;  // of the response whose headers came last
    bool tooLarge_ = false;
    bool cut_ = false;  // an error page was cut at the cap
    Clock::time_point lastActivity_;
    std::array<char, CURL_ERROR_SIZE> errorText_{};
};

class CurlFetcher final : public HttpFetcher {
  public:
    HttpResponse get(const std::string& url, const HttpLimits& limits,
                     std::stop_token stop) const override {
        initialiseOnce();
        std::string current = url;
        for (int hop = 0;; ++hop) {
            checkAllowed(current);
            std::optional<std::string> redirect;
            HttpResponse response = Transfer(current, limits).run(stop, redirect);
            if (!redirect) return response;
            // Hop 0 is the caller's URL, so up to 10 redirects are followed in 11 requests, each
            // with a timeout of its own.
            if (hop == maxRedirects) {
                throw HttpError(HttpError::Kind::connection, "too many redirects from " + url);
            }
            current = *redirect;
        }
    }
};

}  // namespace

const HttpFetcher& HttpFetcher::system() {
    // Never destroyed: a read left running at exit may still ask.
    static const auto& fetcher = *new const CurlFetcher();
    return fetcher;
}

}  // namespace lumora::platform
