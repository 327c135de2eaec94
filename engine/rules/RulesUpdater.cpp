/*
 * Runs one update check from the published index to the installed file. The index only informs: a
 * 404 for it does not stop the manifest from being requested, though one that does not decode ends
 * the check. The manifest is tested before its file is requested, and the store's install then
 * repeats its own manifest tests and compares size and digest. All three requests go through
 * fetch, which answers none for a 404 and leaves its meaning to check.
 */
#include "engine/rules/RulesUpdater.h"

#include <utility>

#include "engine/core/DecodingError.h"
#include "engine/rules/Database.h"
#include "engine/rules/RulesIndex.h"
#include "engine/rules/RulesVersion.h"
#include "platform/PathRules.h"

namespace lumora::engine {

namespace {

std::string levelFolder() {
    return "v2/rules/" + std::to_string(Database::supportedLevel) + "/";
}

}  // namespace

RulesUpdater::RulesUpdater(std::string apiURL, RulesStore store,
                           const platform::HttpFetcher& fetcher, std::chrono::milliseconds timeout)
    : apiURL_(std::move(apiURL)), store_(std::move(store)), fetcher_(fetcher), timeout_(timeout) {}

std::optional<std::string> RulesUpdater::fetch(const std::string& path, std::int64_t limit,
                                               std::stop_token stop) const {
    // The base URL is a folder whether or not it ends in "/".
    std::string url = apiURL_;
    // back() needs a non-empty URL; check returns before any fetch when there is none.
    if (url.back() != '/') url += '/';
    url += path;
    std::string name = platform::path::lastComponent(path);
    platform::HttpResponse response;
    try {
        response = fetcher_.get(url, {timeout_, limit}, std::move(stop));
    } catch (const platform::HttpError& error) {
        if (error.kind() == platform::HttpError::Kind::notHTTP)
            throw Failure::badReply("HTTP ? for " + name);
        throw;
    }
    if (response.status == 200) return std::move(response.body);
    if (response.status == 404) return std::nullopt;
    throw Failure::badReply("HTTP " + std::to_string(response.status) + " for " + name);
}

RulesUpdater::Outcome RulesUpdater::check(const Database& bundled, std::stop_token stop) const {
    Outcome outcome;
    if (apiURL_.empty()) return outcome;

    if (auto body = fetch("v2/rules/index.json", smallReplyLimit, stop)) {
        std::optional<std::int64_t> highest;
        try {
            highest = RulesIndex::decode(*body).highestLevel();
        } catch (const DecodingError&) {
            throw Failure::badReply("index.json");
        }
        // Set before the manifest is looked at, so the early returns below still report it.
        if (highest && *highest > Database::supportedLevel) outcome.newerLevel = highest;
    }

    auto body = fetch(levelFolder() + "manifest.json", smallReplyLimit, stop);
    if (!body) return outcome;
    std::optional<RulesManifest> manifest;
    try {
        manifest = RulesManifest::decode(*body);
    } catch (const DecodingError&) {
        throw Failure::badReply("manifest.json");
    }
    auto version = RulesVersion::parse(manifest->version);
    // An unparsable version or another level gets the same refusal as a bad signature.
    if (!version || manifest->level != Database::supportedLevel ||
        !manifest->isAuthentic(store_.keys()))
        throw RulesStore::Failure::notAuthentic();
    // Equal is not newer: with a floor of 1.9, a published 1.9.0 returns here and nothing is
    // downloaded.
    if (auto floor = store_.floor(bundled); floor && !(*floor < *version)) return outcome;
    // Tested first because the stated size becomes the byte cap of the next request.
    if (manifest->size > largestFile)
        throw Failure::badReply("size " + std::to_string(manifest->size));

    auto file = fetch(levelFolder() + manifest->file, manifest->size, stop);
    if (!file) throw Failure::badReply("no " + manifest->file);
    store_.install(*file, *manifest, bundled);
    outcome.installed = manifest->version;
    return outcome;
}

}  // namespace lumora::engine
