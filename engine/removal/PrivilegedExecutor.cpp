/*
 * Gives executors that cannot remove chosen items their default answer: every path, exactly as
 * sent, gets a `needsHelper` failure, since a path left out would count as removed.
 */
#include "engine/removal/PrivilegedExecutor.h"

#include "engine/core/Localization.h"

namespace lumora::engine {

PrivilegedExecutor::Failures PrivilegedExecutor::removeChosen(const std::vector<std::string>& paths,
                                                              const Listed&, bool) {
    std::string reason = Localization::text("Нужен помощник для системных папок");
    Failures failures;
    for (const std::string& path : paths)
        failures.emplace(path, Failure(reason, FailureKind::needsHelper));
    return failures;
}

}  // namespace lumora::engine
