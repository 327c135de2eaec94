#include "app/sections/settings/SettingsSection.h"

#include "app/sections/settings/SettingsModel.h"
#include "app/shell/desktop/PortalFolderPicker.h"
#include "app/shell/model/AppModel.h"

namespace lumora::app {

SectionFactory settingsSectionFactory(std::shared_ptr<FolderPicker> picker) {
    return [picker](AppModel& app) -> std::unique_ptr<SectionModel> {
        if (picker) return std::make_unique<SettingsModel>(app, picker);
        // Test mode's chooser opens in the sandbox home.
        return std::make_unique<SettingsModel>(
            app, PortalFolderPicker::session(app.sandbox() ? app.sandbox()->home : std::string()));
    };
}

}  // namespace lumora::app
