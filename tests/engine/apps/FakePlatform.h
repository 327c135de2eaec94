// Stand-ins for the system facilities Linux lacks: recorded last uses, an application register
// and code signatures, each answering from a table the test fills.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/ApplicationRegistry.h"
#include "platform/CodeSignatures.h"
#include "platform/FileProbe.h"
#include "platform/UsageRecords.h"

namespace lumora::engine::fakes {

struct UsageRecords final : platform::UsageRecords {
    std::map<std::string, double> dates;  // bundle path -> last use
    std::optional<double> lastUsed(const std::string& bundlePath) const override {
        auto found = dates.find(bundlePath);
        if (found == dates.end()) return std::nullopt;
        return found->second;
    }
};

struct ApplicationRegistry final : platform::ApplicationRegistry {
    std::map<std::string, std::vector<std::string>> paths;  // identifier -> bundle paths
    mutable std::vector<std::string> asked;
    std::optional<std::vector<std::string>> applicationPaths(
        const std::string& bundleID) const override {
        asked.push_back(bundleID);
        auto found = paths.find(bundleID);
        if (found == paths.end()) return std::nullopt;
        return found->second;
    }
};

struct CodeSignatures final : platform::CodeSignatures {
    std::map<std::string, std::string> summaries;  // bundle path -> certificate summary
    std::optional<std::string> signerSummary(const std::string& bundlePath) const override {
        auto found = summaries.find(bundlePath);
        if (found == summaries.end()) return std::nullopt;
        return found->second;
    }
};

// The real file system, except that the given paths resolve to the given real paths.
struct ResolvingProbe final : platform::FileProbe {
    std::map<std::string, std::string> realPaths;
    std::optional<std::string> realPath(const std::string& path) const override {
        auto found = realPaths.find(path);
        if (found != realPaths.end()) return found->second;
        return platform::FileProbe::system().realPath(path);
    }
    std::optional<platform::FileStatus> lstat(const std::string& path) const override {
        return platform::FileProbe::system().lstat(path);
    }
    std::optional<platform::FileStatus> stat(const std::string& path) const override {
        return platform::FileProbe::system().stat(path);
    }
    std::vector<platform::MountRecord> mounts() const override {
        return platform::FileProbe::system().mounts();
    }
};

}  // namespace lumora::engine::fakes
