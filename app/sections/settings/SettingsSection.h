// The settings section as the application plugs it in: the factory of its model for the
// application model's registry, choosing folders through the given picker (by default the
// desktop portal's chooser, else the kit's own chooser).
#pragma once

#include <memory>

#include "app/shell/desktop/FolderPicker.h"
#include "app/shell/model/SectionModel.h"

namespace lumora::app {

SectionFactory settingsSectionFactory(std::shared_ptr<FolderPicker> picker = nullptr);

}  // namespace lumora::app
