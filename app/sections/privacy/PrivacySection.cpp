/*
 * Builds the privacy model with its services and finds that model again in a running application.
 * Each call of the factory makes a new launcher and a new helper callback, so models do not share
 * them.
 */
#include "app/sections/privacy/PrivacySection.h"

#include "app/shell/helper/XPCExecutor.h"
#include "app/shell/model/AppModel.h"

namespace lumora::app {

SectionFactory privacySectionFactory() {
    return [](AppModel& app) -> std::unique_ptr<SectionModel> {
        auto launcher = std::make_shared<engine::SystemProcessLauncher>();
        launcher->timeout = 20;
        HelperCaller caller = app.helper().caller();
        PrivacyModel::Services services{
            std::make_shared<const EnginePrivacy>(), std::move(launcher),
            [caller](const std::string& service, const std::string& bundleID) {
                // The caller is captured by value and an executor is made for each request, so the
                // callback holds no reference to the application model.
                return XPCExecutor(caller).resetPrivacyPermission(service, bundleID);
            }};
        return std::make_unique<PrivacyModel>(app, std::move(services));
    };
}

PrivacyModel* privacyModel(AppModel& app) {
    return qobject_cast<PrivacyModel*>(&app.sectionModel(AppSection::privacy));
}

}  // namespace lumora::app
