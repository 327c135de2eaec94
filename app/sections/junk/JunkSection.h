// The junk section as the application plugs it in: the factory of its model for the
// application model's registry, the scanners its scan runs, and the model of a running
// application model.
#pragma once

#include <memory>
#include <vector>

#include "app/sections/junk/JunkModel.h"
#include "app/shell/model/SectionModel.h"
#include "engine/junk/JunkScanner.h"

namespace lumora::app {

// The model over a scan of these scanners; Full Disk Access from the probe of the real home.
SectionFactory junkSectionFactory(std::vector<std::shared_ptr<const engine::JunkScanner>> scanners);

// Every category scanner, one per category in category order.
std::vector<std::shared_ptr<const engine::JunkScanner>> junkScanners();

// The application model's junk model (made on first use); null when another model stands in.
JunkModel* junkModel(AppModel& app);

}  // namespace lumora::app
