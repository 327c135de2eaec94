// The scan engine's default list: every category scanner, in category order.
#include <utility>

#include "engine/junk/AfterRemovalScanner.h"
#include "engine/junk/AppCachesScanner.h"
#include "engine/junk/BrokenLoginItemsScanner.h"
#include "engine/junk/JunkScanEngine.h"
#include "engine/junk/LeftoversScanner.h"
#include "engine/junk/LibraryCategoryScanners.h"
#include "engine/junk/UserCachesScanner.h"

namespace lumora::engine {

// Builds a fresh list on each call. A source that the caller left unset is replaced by the
// system's own, so tests can swap one source and keep the others.
std::vector<std::shared_ptr<const JunkScanner>> JunkScanEngine::defaultScanners(
    const Sources& sources) {
    const platform::CodeEntitlements& signatures =
        sources.signatures ? *sources.signatures : platform::CodeEntitlements::system();
    // The scanner calls its function without testing it, and calling an empty std::function
    // throws. An empty source therefore selects the default constructor, which brings its own
    // function.
    auto installers = sources.mountedImages
                          ? std::make_shared<const InstallersScanner>(sources.mountedImages)
                          : std::make_shared<const InstallersScanner>();
    auto xcode = sources.unavailableSimulators
                     ? std::make_shared<const XcodeJunkScanner>(sources.unavailableSimulators)
                     : std::make_shared<const XcodeJunkScanner>();
    // The order follows the enumerators of JunkCategoryID, so a new category needs the same
    // position here and there.
    return {
        std::make_shared<const UserCachesScanner>(),
        std::make_shared<const AppCachesScanner>(),
        std::move(installers),
        std::move(xcode),
        std::make_shared<const UserLogsScanner>(),
        std::make_shared<const LeftoversScanner>(JunkCategoryID::leftovers, signatures),
        std::make_shared<const AfterRemovalScanner>(JunkCategoryID::afterRemoval, signatures),
        std::make_shared<const SystemLogsScanner>(),
        std::make_shared<const SystemCachesScanner>(),
        std::make_shared<const BrokenLoginItemsScanner>(),
    };
}

// The list is built on the first call, which the language guarantees to happen once even with
// several threads; later calls return the same list.
const std::vector<std::shared_ptr<const JunkScanner>>& JunkScanEngine::defaultScanners() {
    // Never destroyed: a read left running at exit may still ask.
    static const auto& scanners =
        *new const std::vector<std::shared_ptr<const JunkScanner>>(defaultScanners(Sources{}));
    return scanners;
}

}  // namespace lumora::engine
