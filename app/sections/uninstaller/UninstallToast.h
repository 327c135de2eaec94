// The one toast that ends an uninstall: the first problem of the applications that holds (those
// that did not quit, bundles that could not be removed), then every count of the items: what was
// freed, in the Trash or for good, what was partly removed, how many items were gone already,
// how many had changed since they were listed and how many could not be removed, for each reason.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/shell/model/RemovalCountsText.h"
#include "app/shell/model/Toast.h"
#include "engine/removal/RemovalMode.h"

namespace lumora::app {

struct UninstallOutcome {
    std::vector<std::string> skippedNames;     // applications that did not quit, in plan order
    int excludedCount = 0;                     // applications kept whole, the skipped ones included
    std::optional<std::string> bundleFailure;  // the first failure's reason of the bundles' run
    std::vector<FailureCount> folderFailures;  // the folders' failures, counted by their words
    std::int64_t removedBytes = 0;             // of both runs
    std::int64_t removedCount = 0;             // of both runs
    std::size_t alreadyGone = 0;               // items of both runs gone before they came to them
    engine::RemovalMode mode = engine::RemovalMode::trash;
    std::size_t partlyRemoved = 0;  // items of both runs that failed part-way, having freed
    std::int64_t partlyFreed = 0;   // bytes, within `removedBytes`
    std::size_t changed = 0;        // items of both runs no longer what was listed, left in place
};

struct UninstallToast {
    std::string text;
    bool offersTrash = false;  // only when items went to the Trash
    ToastKind kind = ToastKind::done;
    bool operator==(const UninstallToast&) const = default;
};

UninstallToast uninstallToast(const UninstallOutcome& outcome);

}  // namespace lumora::app
