// What the uninstaller's model asks of the engine, so that tests put fakes in its place: the
// measurement of a bundle, the search of an application's related files, one run of a cleaner,
// and the Full Disk Access probe.
//
// `measure` and `findRelated` return at once and call `done` later, from any thread, exactly
// once (a stopped measurement may answer a partial size; the model drops what it no longer
// wants). `clean` blocks and is called off the GUI thread.
#pragma once

#include <cstdint>
#include <functional>
#include <stop_token>
#include <string>
#include <vector>

#include "app/shell/runtime/Dispatcher.h"
#include "engine/apps/InstalledApp.h"
#include "engine/apps/ScanEnvironment.h"
#include "engine/removal/CleanReport.h"
#include "engine/removal/CleanTarget.h"
#include "engine/removal/Cleaner.h"
#include "engine/uninstall/RelatedItem.h"

namespace lumora::app {

struct UninstallerServices {
    using Measure = std::function<void(const std::string& bundlePath, std::stop_token stop,
                                       std::function<void(std::int64_t bytes)> done)>;
    using FindRelated =
        std::function<void(const engine::InstalledApp& app, const engine::ScanEnvironment& env,
                           std::function<void(std::vector<engine::RelatedItem>)> done)>;
    using Clean = std::function<engine::CleanReport(
        const engine::Cleaner& cleaner, const std::vector<engine::CleanTarget>& targets)>;

    Measure measure;
    FindRelated findRelated;
    Clean clean;
    // Whether the places guarded for Full Disk Access can be read now; none: the application
    // model's probe.
    std::function<bool()> fullDiskAccess;

    // The engine's: each bundle measured on the measuring lane (which bounds how many run at
    // once), the related files searched on a background thread of the dispatcher, the cleaner
    // run as it is.
    static UninstallerServices engine(Dispatcher& dispatcher);
};

}  // namespace lumora::app
