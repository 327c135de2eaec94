/*
 * Turns a listed item into at most one runner call. An item with a reset block, or whose client is
 * a path, is refused before a runner is picked, so it never comes back as needing the helper.
 */
#include "engine/privacy/PrivacyResetter.h"

namespace lumora::engine {

PrivacyResetter::PrivacyResetter(std::shared_ptr<const TCCResetRunning> user,
                                 std::shared_ptr<const TCCResetRunning> system)
    : user_(std::move(user)), system_(std::move(system)) {}

TCCResetOutcome PrivacyResetter::reset(const PrivacyItem& item) const {
    if (item.resetBlock() || item.client.kind == PrivacyClient::Kind::path)
        return TCCResetOutcome::refused();
    const TCCResetRunning* runner = user_.get();
    if (item.entry.store == TCCStore::system) {
        if (!system_) return TCCResetOutcome::needsHelper();
        runner = system_.get();
    }
    // Only a null user runner can end here.
    if (!runner) return TCCResetOutcome::refused();
    return runner->reset(PrivacyCatalog::shortName(item.service.id), item.client.id);
}

}  // namespace lumora::engine
