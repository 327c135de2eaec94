/*
 * Builds the uninstaller's model on request, with services made on the application's dispatcher,
 * and finds it again through a cast that yields null on another type.
 */
#include "app/sections/uninstaller/UninstallerSection.h"

#include "app/shell/model/AppModel.h"

namespace lumora::app {

SectionFactory uninstallerSectionFactory() {
    return [](AppModel& app) -> std::unique_ptr<SectionModel> {
        return std::make_unique<UninstallerModel>(
            app, UninstallerServices::engine(app.environment().dispatcher));
    };
}

UninstallerModel* uninstallerModel(AppModel& app) {
    return qobject_cast<UninstallerModel*>(&app.sectionModel(AppSection::uninstaller));
}

}  // namespace lumora::app
