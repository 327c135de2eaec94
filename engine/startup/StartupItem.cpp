/*
 * Works out from an item's stored fields whether it is on, who may switch it, which launchd domain
 * it belongs to and whether a search finds it. Nothing is cached, so the answers follow `override`
 * and `isLoaded` as soon as these are set. The source decides which fields count as the item's
 * state.
 */
#include "engine/startup/StartupItem.h"

#include "engine/core/ValueHash.h"
#include "platform/LocalizedText.h"
#include "platform/PathRules.h"
#include "platform/Text.h"

namespace lumora::engine {

bool StartupItem::isEnabled() const {
    switch (source) {
        case StartupSource::launchJob:
            // The override says disabled, hence the negation: an override of false beats a
            // "Disabled" of true, and the job is on.
            return !override.value_or(disabledInPlist);
        case StartupSource::appLoginItem:
        case StartupSource::appAgent:
        case StartupSource::appDaemon:
            // The scanner does not read "Disabled" for items inside applications, so without an
            // override being loaded is the only sign.
            return override ? !*override : isLoaded;
        case StartupSource::legacyLoginItem:
            return true;
    }
    return true;
}

bool StartupItem::needsAdmin() const {
    return kind == StartupKind::systemAgent || kind == StartupKind::systemDaemon ||
           source == StartupSource::appDaemon;
}

bool StartupItem::canToggle() const {
    return !toggleBlock && source == StartupSource::launchJob;
}

std::string StartupItem::domain(std::uint32_t uid) const {
    // System agents need the administrator yet stay in the user's domain, for example "gui/501".
    if (kind == StartupKind::systemDaemon || source == StartupSource::appDaemon) return "system";
    return "gui/" + std::to_string(uid);
}

bool StartupItem::matches(std::string_view text) const {
    std::string wanted = platform::text::trimmedBlanks(text);
    if (wanted.empty()) return true;
    auto has = [&](const std::optional<std::string>& field) {
        // An absent field never matches.
        return field && platform::text::caseInsensitiveContains(*field, wanted);
    };
    return has(name) || has(label) || has(owner ? std::optional(owner->name) : std::nullopt) ||
           has(platform::path::plain(url)) || has(program);
}

}  // namespace lumora::engine

std::size_t std::hash<lumora::engine::StartupItem>::operator()(
    const lumora::engine::StartupItem& item) const noexcept {
    using lumora::engine::hashCombine;
    // A field added to the item joins the defaulted equality by itself, but this hash only when
    // listed here.
    std::size_t seed = 0;
    hashCombine(seed, item.id);
    hashCombine(seed, item.kind);
    hashCombine(seed, item.source);
    hashCombine(seed, item.label);
    hashCombine(seed, item.name);
    hashCombine(seed, item.url);
    hashCombine(seed, item.program);
    hashCombine(seed, item.programApp);
    hashCombine(seed, item.owner);
    hashCombine(seed, item.runAtLoad);
    hashCombine(seed, item.keepAlive);
    hashCombine(seed, item.startInterval);
    hashCombine(seed, item.hasCalendar);
    hashCombine(seed, item.disabledInPlist);
    hashCombine(seed, item.override);
    hashCombine(seed, item.isLoaded);
    hashCombine(seed, item.isBroken);
    hashCombine(seed, item.toggleBlock);
    return seed;
}
