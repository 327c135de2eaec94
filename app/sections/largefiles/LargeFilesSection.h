// The large files section as the application plugs it in: the factory of its model for the
// application model's registry, and the model of a running application model.
#pragma once

#include "app/sections/largefiles/LargeFilesModel.h"
#include "app/shell/model/SectionModel.h"

namespace lumora::app {

// The model over the engine's scanner, the system's volumes and rights, and the view's folder
// dialog.
SectionFactory largeFilesSectionFactory();

// The application model's large files model (made on first use); null when another stands in.
LargeFilesModel* largeFilesModel(AppModel& app);

}  // namespace lumora::app
