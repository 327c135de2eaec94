// The machine's file system, each question passed on to the program's own probe: a test
// derives from it and overrides only the question it changes. Header only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/FileProbe.h"

namespace lumora::testing {

class SystemProbe : public platform::FileProbe {
  public:
    std::optional<std::string> realPath(const std::string& p) const override {
        return system().realPath(p);
    }
    std::optional<platform::FileStatus> lstat(const std::string& p) const override {
        return system().lstat(p);
    }
    std::optional<platform::FileStatus> stat(const std::string& p) const override {
        return system().stat(p);
    }
    std::vector<platform::MountRecord> mounts() const override { return system().mounts(); }
};

}  // namespace lumora::testing
