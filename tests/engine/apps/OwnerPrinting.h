// Readable test failures for applications and owners.
#pragma once

#include <ostream>

#include "engine/apps/FolderOwner.h"

namespace lumora::engine {

// GoogleTest finds PrintTo by argument-dependent lookup, so both overloads have to stay in the
// namespace of the types they print.
inline void PrintTo(const InstalledApp& app, std::ostream* out) {
    *out << "app(" << app.name << ", " << app.bundleID << (app.isSystem ? ", system" : "") << ")";
}

inline void PrintTo(const FolderOwner& owner, std::ostream* out) {
    *out << owner.groupKey();
    // A missing identifier or older version prints as "-", so the four values keep their places in
    // the message whatever the owner lacks.
    if (const auto* removed = owner.asRemoved()) {
        *out << " {" << removed->name << ", " << removed->bundleID.value_or("-") << ", "
             << (removed->olderVersionOf ? removed->olderVersionOf->name : "-") << ", "
             << (removed->isConfirmed ? "confirmed" : "unconfirmed") << "}";
    }
    if (const auto* vendor = owner.asVendor()) {
        *out << " {" << vendor->name << ":";
        for (const InstalledApp& app : vendor->apps) *out << " " << app.name;
        *out << "}";
    }
    if (const auto* tool = owner.toolName()) *out << " " << *tool;
}

}  // namespace lumora::engine
