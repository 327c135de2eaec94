#include "app/sections/settings/SettingsSection.h"

#include "app/sections/settings/SettingsModel.h"
#include "app/shell/desktop/PortalFolderPicker.h"

namespace lumora::app {

SectionFactory settingsSectionFactory(std::shared_ptr<FolderPicker> picker) {
    return [picker](AppModel& app) -> std::unique_ptr<SectionModel> {
        return std::make_unique<SettingsModel>(
            app, picker ? picker : std::shared_ptr<FolderPicker>(PortalFolderPicker::session()));
    };
}

}  // namespace lumora::app
