// A file probe that knows only the "/Volumes" entries a test names: each resolves to the path
// given, or fails to resolve; every other path resolves to nothing.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/FileProbe.h"

namespace lumora::testing {

class FakeVolumes final : public platform::FileProbe {
  public:
    // The entry "/Volumes/<name>" resolves to `target` (none: resolution fails).
    FakeVolumes& entry(const std::string& name, std::optional<std::string> target) {
        entries_["/Volumes/" + name] = std::move(target);
        return *this;
    }
    std::optional<std::string> realPath(const std::string& path) const override {
        auto it = entries_.find(path);
        return it == entries_.end() ? std::nullopt : it->second;
    }
    std::optional<platform::FileStatus> lstat(const std::string&) const override {
        return std::nullopt;
    }
    std::optional<platform::FileStatus> stat(const std::string&) const override {
        return std::nullopt;
    }

  private:
    std::map<std::string, std::optional<std::string>> entries_;
};

}  // namespace lumora::testing
