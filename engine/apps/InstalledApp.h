// An installed application (or preference pane) as read from its bundle's Info.plist.
//
// An immutable value: equality and hashing cover all eight fields; `id()` is the bundle's plain
// path. `approximateLastUsed` is an estimate from the executable's file times and is kept only
// when the system recorded no `lastUsed` date.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/TaskContext.h"
#include "platform/FileProbe.h"
#include "platform/MountResponsiveness.h"
#include "platform/UsageRecords.h"

namespace lumora::engine {

// What reading a bundle asks of the machine; tests replace any of them. The bundle is read on
// the mount it leads to, asked of `mounts`; the others must outlive a read that never ends.
struct BundleSources {
    const platform::UsageRecords& usage = platform::UsageRecords::system();
    const platform::FileProbe& files = platform::FileProbe::system();
    platform::MountResponsiveness& mounts = platform::MountResponsiveness::shared();
};

struct InstalledApp {
    std::string url;  // the bundle folder, as its path
    std::string name;
    std::string bundleID;               // as the bundle declares it; never empty
    std::string version;                // short version, else build version, else ""
    std::optional<std::string> vendor;  // from the copyright text
    bool isSystem = false;              // belongs to the operating system
    std::optional<double> lastUsed;     // seconds since 1970
    std::optional<double> approximateLastUsed;

    // Memberwise; `approximateLastUsed` is dropped when `lastUsed` is present.
    InstalledApp(std::string url, std::string name, std::string bundleID, std::string version = {},
                 std::optional<std::string> vendor = std::nullopt, bool isSystem = false,
                 std::optional<double> lastUsed = std::nullopt,
                 std::optional<double> approximateLastUsed = std::nullopt);

    // Reads one bundle; none when its Info.plist cannot be read, is no dictionary or declares no
    // non-empty string identifier. `isSystem` is the caller's opinion, which the reading can only
    // raise: a bundle whose path or real path begins with "/System/" belongs to the system.
    // The bundle is read on the mount its path leads to, bounded (`sources.mounts`), for a link
    // may lead into a mount that stopped answering: none as well when that mount, or one on the
    // way, does not answer in time, and `silentMount`, when given, is then set to its mount point
    // (else left as it was).
    static std::optional<InstalledApp> read(const std::string& bundlePath, bool isSystem,
                                            const BundleSources& sources = {},
                                            const TaskContext& context = {},
                                            std::string* silentMount = nullptr);

    // The maker named by a copyright text: the copyright words, signs, years and the
    // reserved-rights sentence removed, trimmed, at most 40 characters; none when nothing is left.
    static std::optional<std::string> vendorFromCopyright(std::optional<std::string_view> text);

    // The bundle's path without one trailing "/".
    std::string id() const;

    bool operator==(const InstalledApp&) const = default;
};

}  // namespace lumora::engine

template <>
struct std::hash<lumora::engine::InstalledApp> {
    std::size_t operator()(const lumora::engine::InstalledApp& app) const noexcept;
};
