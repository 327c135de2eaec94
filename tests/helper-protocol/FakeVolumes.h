// A file probe that knows only the "/Volumes" entries, the other paths, the mounts and the
// accounts' homes a test names: each resolves to the path given, or fails to resolve; every other
// path resolves to nothing; the account database lists only the homes named.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/FileProbe.h"

namespace lumora::testing {

class FakeVolumes final : public platform::FileProbe {
  public:
    // The entry "/Volumes/<name>" resolves to `target` (none: resolution fails).
    FakeVolumes& entry(const std::string& name, std::optional<std::string> target) {
        entries_["/Volumes/" + name] = std::move(target);
        return *this;
    }
    // Any other path resolves to `target` (none: resolution fails), as a link on its way would.
    FakeVolumes& resolves(const std::string& path, std::optional<std::string> target) {
        entries_[path] = std::move(target);
        return *this;
    }
    // A mount, on top of those named before.
    FakeVolumes& mount(platform::MountRecord record) {
        mounts_.push_back(std::move(record));
        return *this;
    }
    // An account of the account database, whose home is written `home`.
    FakeVolumes& account(std::string home) {
        homes_.push_back(std::move(home));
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
    std::vector<platform::MountRecord> mounts() const override { return mounts_; }
    std::vector<std::string> accountHomes() const override { return homes_; }

  private:
    std::vector<std::string> homes_;
    std::map<std::string, std::optional<std::string>> entries_;
    std::vector<platform::MountRecord> mounts_;
};

}  // namespace lumora::testing
