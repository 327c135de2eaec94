// The privacy section as the application plugs it in: the factory of its model for the
// application model's registry (the engine's reader, the system's reset tool with a 20 s
// time-out, the helper's privileged reset), and the model of a running application model.
#pragma once

#include "app/sections/privacy/PrivacyModel.h"
#include "app/shell/model/SectionModel.h"

namespace lumora::app {

SectionFactory privacySectionFactory();

// The application model's privacy model (made on first use); null when another model stands in.
PrivacyModel* privacyModel(AppModel& app);

}  // namespace lumora::app
