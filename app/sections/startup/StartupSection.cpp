/*
 * Makes the startup model for the application model's registry, from services the factory keeps a
 * copy of, and finds that model again by its section.
 */
#include "app/sections/startup/StartupSection.h"

#include "app/shell/model/AppModel.h"

namespace lumora::app {

SectionFactory startupSectionFactory(StartupServices services) {
    return [services](AppModel& app) -> std::unique_ptr<SectionModel> {
        return std::make_unique<StartupModel>(app, services);
    };
}

StartupModel* startupModel(AppModel& app) {
    return qobject_cast<StartupModel*>(&app.sectionModel(AppSection::startup));
}

}  // namespace lumora::app
