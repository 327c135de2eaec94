#include "engine/privacy/PrivacyItem.h"

#include "engine/core/ValueHash.h"
#include "helper-protocol/TCCResetPolicy.h"
#include "platform/LocalizedText.h"
#include "platform/Text.h"

namespace lumora::engine {
namespace {

std::string_view secondaryText(const PrivacyItem& item) {
    if (item.target) return item.target->name;
    if (item.service.detail) return *item.service.detail;
    return {};
}

}  // namespace

std::optional<PrivacyResetBlock> PrivacyItem::resetBlock() const {
    using helper_protocol::TCCResetPolicy::Rejection;
    if (entry.clientType == TCCClientType::path) return PrivacyResetBlock::pathClient;
    std::optional<Rejection> rejection = helper_protocol::TCCResetPolicy::validate(
        PrivacyCatalog::shortName(service.id), entry.client);
    if (!rejection) return std::nullopt;
    switch (*rejection) {
        case Rejection::unknownService:
            return PrivacyResetBlock::unsupportedService;
        case Rejection::invalidBundleID:
            return PrivacyResetBlock::pathClient;
        case Rejection::appleClient:
            return PrivacyResetBlock::appleClient;
        case Rejection::protectedClient:
            return PrivacyResetBlock::ownApp;
    }
    return PrivacyResetBlock::unsupportedService;
}

bool PrivacyItem::matches(std::string_view text) const {
    std::string wanted = platform::text::trimmedBlanks(text);
    if (wanted.empty()) return true;
    auto has = [&](std::string_view field) {
        return platform::text::caseInsensitiveContains(field, wanted);
    };
    if (has(client.name) || has(client.id)) return true;
    if (target && (has(target->name) || has(target->id))) return true;
    return service.detail && has(*service.detail);
}

// Each key is a strict weak order and the next key decides only where the one before finds
// the two equal, so the whole is one too: texts the list order finds equal (canonically the
// same) fall through to the next key, whether or not their bytes are.
bool precedes(const PrivacyItem& a, const PrivacyItem& b) {
    if (a.isAllowed() != b.isAllowed()) return a.isAllowed();
    if (int order = platform::text::standardCompare(a.client.name, b.client.name); order != 0)
        return order < 0;
    if (int order = platform::text::standardCompare(secondaryText(a), secondaryText(b)); order != 0)
        return order < 0;
    // Paths from the databases may be stored decomposed: ids compare by their NFC forms.
    return platform::text::compare(a.id(), b.id()) < 0;
}

}  // namespace lumora::engine

std::size_t std::hash<lumora::engine::PrivacyItem>::operator()(
    const lumora::engine::PrivacyItem& item) const noexcept {
    std::size_t seed = 0;
    lumora::engine::hashCombine(seed, item.entry);
    lumora::engine::hashCombine(seed, item.service);
    lumora::engine::hashCombine(seed, item.client);
    if (item.target) lumora::engine::hashCombine(seed, *item.target);
    return seed;
}
