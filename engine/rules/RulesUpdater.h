// One check of the API server for a newer rules database of the level this build reads.
//
// Below the base URL: "v2/rules/index.json" (the published levels), "v2/rules/2/manifest.json"
// (the signed manifest of the current database) and "v2/rules/2/<file>" (the database). A newer
// authentic database is downloaded into memory and handed to the store, which installs it for
// the next launch. Every request is a plain GET over the given fetcher (no cache, no cookies)
// with a 20 s time-out and a byte cap: 1 MiB for the index and the manifest, the manifest's size
// for the file, whose manifest may announce at most 64 MiB. A 404 means "not published"; any
// other status but 200 is a bad reply, whatever the size of its body, and so is a reply that is
// not HTTP ("HTTP ? for <name>"). An empty base URL means the application has no server:
// the check does nothing. Failures are thrown: RulesUpdater::Failure, RulesStore::Failure,
// platform::HttpError, or the store's std::system_error.
#pragma once

#include <chrono>
#include <cstdint>
#include <exception>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

#include "engine/rules/RulesStore.h"
#include "platform/HttpFetcher.h"

namespace lumora::engine {

class Database;

class RulesUpdater {
  public:
    // A reply of the server that the check cannot use: "index.json", "manifest.json",
    // "size <size>", "no <file>", "HTTP <status> for <name>" or, for a reply that is not HTTP,
    // "HTTP ? for <name>".
    class Failure : public std::exception {
      public:
        static Failure badReply(std::string reply) { return Failure(std::move(reply)); }
        const std::string& reply() const { return reply_; }
        const char* what() const noexcept override { return reply_.c_str(); }
        // Written out: std::exception has no == for a defaulted one to use.
        friend bool operator==(const Failure& a, const Failure& b) { return a.reply_ == b.reply_; }

      private:
        explicit Failure(std::string reply) : reply_(std::move(reply)) {}
        std::string reply_;
    };

    struct Outcome {
        std::optional<std::string> installed;    // the version this check installed
        std::optional<std::int64_t> newerLevel;  // the highest published level, when above ours
        friend bool operator==(const Outcome&, const Outcome&) = default;
    };

    static constexpr std::chrono::milliseconds requestTimeout{20'000};
    static constexpr std::int64_t smallReplyLimit = 1 << 20;
    static constexpr std::int64_t largestFile = 64 << 20;

    RulesUpdater(std::string apiURL, RulesStore store,
                 const platform::HttpFetcher& fetcher = platform::HttpFetcher::system(),
                 std::chrono::milliseconds timeout = requestTimeout);

    const std::string& apiURL() const { return apiURL_; }
    const RulesStore& store() const { return store_; }

    // One check given the shipped database; blocking, cancelled through `stop`.
    Outcome check(const Database& bundled, std::stop_token stop = {}) const;

  private:
    // The body of a 200 reply, none for a 404.
    std::optional<std::string> fetch(const std::string& path, std::int64_t limit,
                                     std::stop_token stop) const;

    std::string apiURL_;
    RulesStore store_;
    const platform::HttpFetcher& fetcher_;
    std::chrono::milliseconds timeout_;
};

}  // namespace lumora::engine
