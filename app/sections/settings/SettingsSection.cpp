#include "app/sections/settings/SettingsSection.h"

#include "app/sections/settings/SettingsModel.h"

namespace lumora::app {

SectionFactory settingsSectionFactory() {
    return [](AppModel& app) -> std::unique_ptr<SectionModel> {
        return std::make_unique<SettingsModel>(app);
    };
}

}  // namespace lumora::app
