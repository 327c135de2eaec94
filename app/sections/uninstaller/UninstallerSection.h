// The uninstaller section as the application plugs it in: the factory of its model for the
// application model's registry, and the model of a running application model.
#pragma once

#include "app/sections/uninstaller/UninstallerModel.h"
#include "app/shell/model/SectionModel.h"

namespace lumora::app {

// The model over the engine's measuring, related-files search and cleaner, and the application
// model's Full Disk Access probe.
SectionFactory uninstallerSectionFactory();

// The application model's uninstaller model (made on first use); null when another model
// stands in.
UninstallerModel* uninstallerModel(AppModel& app);

}  // namespace lumora::app
