// A folder that only this user can enter, for private copies of files that others own.
//
// Made fresh (mode 0700) below the user's runtime folder, else the home's cache folder,
// and removed with everything in it when the object goes, on every path out of its scope. Files
// are copied in only from regular files below a size cap, created exclusively with mode 0600,
// so nothing that was there before, and no link, can stand in for a copy.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/FileDescriptor.h"

namespace lumora::engine {

class PrivateFolder {
  public:
    // A fresh folder `prefix` + a random UUID (upper case) below `base`. Throws
    // std::system_error.
    PrivateFolder(const std::string& base, std::string_view prefix);
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;
    ~PrivateFolder();

    const std::string& path() const { return path_; }
    std::string path(std::string_view name) const;

    // Copies the regular file at `source` in as `name`. Throws std::system_error: the source's
    // own open error (no such file among them), "not a regular file", or EFBIG when the file
    // has `sizeLimit` bytes or more, also when it grows while being copied.
    void copy(const std::string& source, std::string_view name, std::int64_t sizeLimit) const;

    // $XDG_RUNTIME_DIR, else the home's ".cache" (made when missing), whichever is first a
    // folder of this user's that nobody else may write; none when neither is.
    static std::optional<std::string> defaultBase();

  private:
    std::string path_;
    platform::FileDescriptor folder_;
};

}  // namespace lumora::engine
