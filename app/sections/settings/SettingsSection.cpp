#include "app/sections/settings/SettingsSection.h"

#include "app/sections/settings/SettingsModel.h"
#include "app/shell/desktop/PortalFolderPicker.h"
#include "app/shell/model/AppModel.h"

namespace lumora::app {

SectionFactory settingsSectionFactory(std::shared_ptr<FolderPicker> picker) {
    return [picker](AppModel& app) -> std::unique_ptr<SectionModel> {
        if (picker) return std::make_unique<SettingsModel>(app, picker);
        // The chooser opens in the home folder (the sandbox home in test mode).
        return std::make_unique<SettingsModel>(
            app, PortalFolderPicker::session(app.environment().dispatcher, app.home()));
    };
}

}  // namespace lumora::app
