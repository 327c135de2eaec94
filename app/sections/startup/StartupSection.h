// The startup items section as the application plugs it in: the factory of its model for the
// application model's registry, and the model of a running application model.
#pragma once

#include "app/sections/startup/StartupModel.h"
#include "app/shell/model/SectionModel.h"

namespace lumora::app {

// The model over the engine's scanner and toggler.
SectionFactory startupSectionFactory(StartupServices services = StartupServices::engine());

// The application model's startup model (made on first use); null when another model stands in.
StartupModel* startupModel(AppModel& app);

}  // namespace lumora::app
