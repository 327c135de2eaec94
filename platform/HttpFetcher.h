// Plain GET requests over HTTP(S), the way the program loads URLs.
//
// Remote hosts are reached over HTTPS only; plain HTTP is allowed for the loopback hosts
// 127.0.0.1, ::1 and localhost alone, and redirects are held to the same rule. No cookies, cache,
// stored credentials or content encodings. Every request is bounded by an inactivity time-out
// (waiting for the connection or for more data) and by a cap on the body, enforced while the
// body streams in: a successful (2xx) body over the cap is an error, while any other status is
// answered with its body cut at the cap, so that the status is never hidden by the size of an
// error page. Any completed HTTP response, whatever its status, is answered; everything else is
// thrown as an `HttpError`. `system()` is the real network and may be used from any thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <stop_token>
#include <string>

namespace lumora::platform {

struct HttpLimits {
    // Longest wait for the connection or for further data.
    std::chrono::milliseconds timeout{20'000};
    // Largest body accepted, in bytes.
    std::int64_t maxBodyBytes = 0;
};

struct HttpResponse {
    int status = 0;
    std::string body;
};

class HttpError : public std::runtime_error {
  public:
    enum class Kind {
        invalidURL,  // not a URL, or a scheme other than http and https
        insecure,    // plain http to a host that is not loopback
        timedOut,    // no connection or no further data within the time-out
        tooLarge,    // a successful body (announced or received) exceeds the cap
        notHTTP,     // the server answered something that is not HTTP, or closed without a word
        connection,  // the transfer failed: resolving, connecting, TLS, a cut-off body, ...
        cancelled,   // the stop token was triggered
    };

    HttpError(Kind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}
    Kind kind() const { return kind_; }

  private:
    Kind kind_;
};

class HttpFetcher {
  public:
    virtual ~HttpFetcher() = default;

    // GETs `url`, following redirects, and answers the final response. Throws `HttpError`.
    virtual HttpResponse get(const std::string& url, const HttpLimits& limits,
                             std::stop_token stop = {}) const = 0;

    static const HttpFetcher& system();
};

}  // namespace lumora::platform
