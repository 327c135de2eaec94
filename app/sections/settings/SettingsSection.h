// The settings section as the application plugs it in: the factory of its model for the
// application model's registry.
#pragma once

#include "app/shell/model/SectionModel.h"

namespace lumora::app {

SectionFactory settingsSectionFactory();

}  // namespace lumora::app
