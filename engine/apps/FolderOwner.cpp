/*
 * Derives from an owner the text key that findings are grouped by, and the hashes that let vendors
 * and owners be keys of hash containers. Each function picks the held alternative and reads only
 * its payload. The key is coarser than equality: two different developer tools are unequal yet
 * share a group.
 */
#include "engine/apps/FolderOwner.h"

#include "platform/Text.h"

namespace lumora::engine {

const std::string* FolderOwner::componentName() const {
    const Shared* shared = std::get_if<Shared>(&value_);
    return shared ? &shared->name : nullptr;
}

const std::string* FolderOwner::toolName() const {
    const Tool* tool = std::get_if<Tool>(&value_);
    return tool ? &tool->name : nullptr;
}

std::string FolderOwner::groupKey() const {
    namespace text = platform::text;
    // kind() is the variant's index cast to the enum, so the payload pointers below are non-null
    // only while Kind and the variant list their cases in the same order.
    switch (kind()) {
        case Kind::app:
            return "app:" + text::lower(asApp()->bundleID);
        case Kind::vendor:
            return "vendor:" + asVendor()->prefix;
        case Kind::removed: {
            const Removed& removed = *asRemoved();
            // The identifier goes before the name, so removed applications with one identifier
            // fall into one group even when their names differ.
            return "removed:" + text::lower(removed.bundleID.value_or(removed.name));
        }
        case Kind::shared:
            return "shared:" + *componentName();
        case Kind::developerTool:
            return "tools";
        case Kind::macOS:
            break;
    }
    return "macos";
}

}  // namespace lumora::engine

std::size_t std::hash<lumora::engine::Vendor>::operator()(
    const lumora::engine::Vendor& vendor) const noexcept {
    std::size_t h =
        std::hash<std::string>()(vendor.prefix) * 31 + std::hash<std::string>()(vendor.name);
    // Multiplying before each addition makes the order of the applications count.
    for (const auto& app : vendor.apps) h = h * 31 + std::hash<lumora::engine::InstalledApp>()(app);
    return h;
}

std::size_t std::hash<lumora::engine::FolderOwner>::operator()(
    const lumora::engine::FolderOwner& owner) const noexcept {
    using lumora::engine::FolderOwner;
    // Starting from the index separates cases with equal payloads: a shared component and a tool
    // of the same name start at 3 and 4, so their hashes differ by 31. The macOS case has no
    // payload and returns its index.
    std::size_t h = owner.value_.index();
    std::hash<std::string> text;
    if (const auto* app = owner.asApp())
        return h * 31 + std::hash<lumora::engine::InstalledApp>()(*app);
    if (const auto* vendor = owner.asVendor())
        return h * 31 + std::hash<lumora::engine::Vendor>()(*vendor);
    if (const auto* removed = owner.asRemoved()) {
        h = h * 31 + text(removed->name);
        h = h * 31 + (removed->bundleID ? text(*removed->bundleID) : 7);
        h = h * 31 + (removed->olderVersionOf
                          ? std::hash<lumora::engine::InstalledApp>()(*removed->olderVersionOf)
                          : 11);
        return h * 2 + (removed->isConfirmed ? 1 : 0);
    }
    if (const std::string* name = owner.componentName()) return h * 31 + text(*name);
    if (const std::string* name = owner.toolName()) return h * 31 + text(*name);
    return h;
}
