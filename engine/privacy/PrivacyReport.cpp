/*
 * Turns raw permission rows into the sorted groups of the privacy list and answers questions about
 * the finished report. build() drops rows that are not to be shown, asks the catalogue for each
 * remaining service, resolves clients through a cache that lives for that one call, and collects
 * the items by category. Each group sorts its own items on construction, so filtered copies are in
 * list order too.
 */
#include "engine/privacy/PrivacyReport.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/ValueHash.h"

namespace lumora::engine {
namespace {

// Clients and automation targets resolved once per build, keyed "<type>|<string>".
class ClientCache {
  public:
    // Keeps a reference only, so the resolver must outlive the cache.
    explicit ClientCache(const PrivacyClientResolver& resolver) : resolver_(resolver) {}

    // The type is part of the key because the same text resolves differently as a path and as a
    // bundle identifier. The returned reference survives later insertions, since unordered_map
    // does not move its elements when it grows, but it ends with the cache.
    const PrivacyClient& client(const std::string& text, TCCClientType type) {
        std::string key = std::to_string(static_cast<std::int64_t>(type)) + "|" + text;
        auto found = clients_.find(key);
        if (found == clients_.end())
            found = clients_.emplace(std::move(key), resolver_.resolve(text, type)).first;
        return found->second;
    }

  private:
    const PrivacyClientResolver& resolver_;
    std::unordered_map<std::string, PrivacyClient> clients_;
};

std::optional<PrivacyClient> automationTarget(const TCCEntry& entry, const PrivacyService& service,
                                              ClientCache& cache) {
    if (service.shortName() != "AppleEvents" || !entry.indirectObject) return std::nullopt;
    const std::string& object = *entry.indirectObject;
    // The row gives no type for its target here, so a leading "/" decides: "/usr/bin/a" is a path,
    // "com.a.b" a bundle identifier.
    return cache.client(object,
                        object.starts_with('/') ? TCCClientType::path : TCCClientType::bundleID);
}

}  // namespace

PrivacyGroup::PrivacyGroup(PrivacyCategory category, std::vector<PrivacyItem> items)
    : category(std::move(category)), items(std::move(items)) {
    // "this->" matters: the bare name is the parameter, which has just been moved from.
    std::stable_sort(this->items.begin(), this->items.end(), precedes);
}

std::size_t PrivacyGroup::appCount() const {
    std::unordered_set<std::string> clients;
    // An application with three permissions in the group counts once.
    for (const PrivacyItem& item : items) clients.insert(item.client.id);
    return clients.size();
}

PrivacyGroup PrivacyGroup::filtered(std::string_view text) const {
    std::vector<PrivacyItem> kept;
    for (const PrivacyItem& item : items)
        if (item.matches(text)) kept.push_back(item);
    // The category is kept even when no item matches, so the result may be an empty group.
    return PrivacyGroup(category, std::move(kept));
}

bool PrivacyReport::needsFullDiskAccess() const {
    return std::any_of(failures.begin(), failures.end(), [](const auto& failure) {
        return failure.second.kind() == TCCDatabase::Failure::Kind::notPermitted;
    });
}

const PrivacyGroup* PrivacyReport::group(std::string_view categoryID) const {
    // The pointer leads into groups and is valid only while that vector is unchanged.
    for (const PrivacyGroup& group : groups)
        if (group.category.id == categoryID) return &group;
    return nullptr;
}

std::vector<PrivacyGroup> PrivacyReport::build(const std::vector<TCCEntry>& entries,
                                               const PrivacyClientResolver& resolver,
                                               int macOSMajor) {
    ClientCache cache(resolver);
    std::unordered_map<std::string, std::pair<PrivacyCategory, std::vector<PrivacyItem>>>
        byCategory;
    for (const TCCEntry& entry : entries) {
        // These three checks come before any client is resolved, so dropped rows cost no locator
        // or file system access.
        if (!entry.authorization.isAllowed()) continue;
        if (PrivacyCatalog::isHidden(entry.service)) continue;
        if (!PrivacyCatalog::exists(entry.service, macOSMajor)) continue;
        PrivacyService service = PrivacyCatalog::service(entry.service);
        std::optional<PrivacyClient> target = automationTarget(entry, service, cache);
        PrivacyClient client = cache.client(entry.client, entry.clientType);
        auto& slot = byCategory[service.category.id];
        // operator[] has just made an empty slot for a category's first item, so its category is
        // filled in now, before the service is moved away below.
        if (slot.second.empty()) slot.first = service.category;
        slot.second.push_back({entry, std::move(service), std::move(client), std::move(target)});
    }
    std::vector<PrivacyGroup> groups;
    for (auto& [id, slot] : byCategory) groups.emplace_back(slot.first, std::move(slot.second));
    // The map yields categories in no defined order; sorting by order restores the catalogue's,
    // with unknown services (1000) last.
    std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) {
        return a.category.order < b.category.order;
    });
    return groups;
}

}  // namespace lumora::engine

std::size_t std::hash<lumora::engine::PrivacyGroup>::operator()(
    const lumora::engine::PrivacyGroup& group) const noexcept {
    std::size_t seed = 0;
    lumora::engine::hashCombine(seed, group.category);
    // Items are mixed in sequence, which the sorting constructor makes the list order.
    for (const lumora::engine::PrivacyItem& item : group.items)
        lumora::engine::hashCombine(seed, item);
    return seed;
}
