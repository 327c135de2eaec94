/*
 * Runs tools for their output alone and, on top of that, reads the simulator tool's JSON listing.
 * `unavailableSimulators` takes the output of `run` through a parse and then `devicesIn`; a
 * failure at any of these steps ends as an empty list.
 */
#include "engine/process/Shell.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <utility>

namespace lumora::engine::Shell {
namespace {

constexpr ProcessRunner::Seconds simulatorListTimeout = std::chrono::seconds(20);

// Every runtime's devices, when "devices" is an object of arrays of objects; else none.
std::optional<std::vector<Simulator>> devicesIn(const nlohmann::json& listing) {
    if (!listing.is_object() || listing.empty()) return std::nullopt;
    auto devices = listing.find("devices");
    if (devices == listing.end() || !devices->is_object()) return std::nullopt;
    std::vector<Simulator> simulators;
    // Iterating over a JSON object yields its values, so the keys beside the device arrays are not
    // looked at.
    for (const nlohmann::json& runtime : *devices) {
        if (!runtime.is_array()) return std::nullopt;
        for (const nlohmann::json& device : runtime) {
            // A wrong shape drops the whole listing, devices already gathered included, while an
            // object that `fromJSON` declines is only skipped.
            if (!device.is_object()) return std::nullopt;
            if (auto simulator = Simulator::fromJSON(device))
                simulators.push_back(std::move(*simulator));
        }
    }
    return simulators;
}

}  // namespace

std::optional<std::string> run(const std::string& tool, const std::vector<std::string>& arguments,
                               ProcessRunner::Seconds timeout, bool terminateOnCancel,
                               std::stop_token stop) {
    std::optional<ProcessRunner::Result> result =
        ProcessRunner::run(tool, arguments, timeout, ProcessRunner::ErrorOutput::discard,
                           terminateOnCancel, std::move(stop));
    if (!result || result->status != 0) return std::nullopt;
    return std::move(result->output);
}

std::vector<Simulator> unavailableSimulators(std::stop_token stop, const std::string& xcrun) {
    std::optional<std::string> output =
        run(xcrun, {"simctl", "list", "devices", "unavailable", "-j"}, simulatorListTimeout, true,
            std::move(stop));
    if (!output) return {};
    // With exceptions turned off, malformed text gives a discarded value instead of a throw, hence
    // the test that follows.
    nlohmann::json listing = nlohmann::json::parse(*output, nullptr, false);
    if (listing.is_discarded()) return {};
    return devicesIn(listing).value_or(std::vector<Simulator>{});
}

}  // namespace lumora::engine::Shell
