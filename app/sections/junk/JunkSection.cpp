#include "app/sections/junk/JunkSection.h"

#include "app/shell/AppModel.h"
#include "app/shell/FullDiskAccess.h"
#include "engine/junk/AfterRemovalScanner.h"
#include "engine/junk/AppCachesScanner.h"
#include "engine/junk/BrokenLoginItemsScanner.h"
#include "engine/junk/InstallersScanner.h"
#include "engine/junk/LeftoversScanner.h"
#include "engine/junk/LibraryCategoryScanners.h"
#include "engine/junk/UserCachesScanner.h"
#include "engine/junk/XcodeJunkScanner.h"

namespace lumora::app {

SectionFactory junkSectionFactory(std::vector<std::shared_ptr<const kit::JunkScanner>> scanners) {
    JunkScanSource source = JunkScanSource::engine(std::move(scanners));
    return [source](AppModel& app) -> std::unique_ptr<SectionModel> {
        const std::string home = app.environment().realHome;
        return std::make_unique<JunkModel>(
            app, JunkModel::Services{source, [home] { return hasFullDiskAccess(home); }});
    };
}

std::vector<std::shared_ptr<const kit::JunkScanner>> junkScanners() {
    return {
        std::make_shared<const kit::UserCachesScanner>(),
        std::make_shared<const kit::AppCachesScanner>(),
        std::make_shared<const kit::InstallersScanner>(),
        std::make_shared<const kit::XcodeJunkScanner>(),
        std::make_shared<const kit::UserLogsScanner>(),
        std::make_shared<const kit::LeftoversScanner>(),
        std::make_shared<const kit::AfterRemovalScanner>(),
        std::make_shared<const kit::SystemLogsScanner>(),
        std::make_shared<const kit::SystemCachesScanner>(),
        std::make_shared<const kit::BrokenLoginItemsScanner>(),
    };
}

JunkModel* junkModel(AppModel& app) {
    return qobject_cast<JunkModel*>(&app.sectionModel(AppSection::junk));
}

}  // namespace lumora::app
