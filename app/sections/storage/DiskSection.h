// The storage browser as the application plugs it in: the factory of its model for the
// application model's registry, and the model of a running application model.
#pragma once

#include "app/sections/storage/DiskModel.h"
#include "app/shell/model/SectionModel.h"

namespace lumora::app {

// The model over the engine's disk browser, the system's volumes, the mount table's watcher
// and UDisks2.
SectionFactory diskSectionFactory();

// The application model's storage browser model (made on first use); null when another stands
// in.
DiskModel* diskModel(AppModel& app);

}  // namespace lumora::app
