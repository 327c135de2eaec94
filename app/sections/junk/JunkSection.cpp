#include "app/sections/junk/JunkSection.h"

#include "app/shell/model/AppModel.h"
#include "engine/junk/JunkScanEngine.h"

namespace lumora::app {

SectionFactory junkSectionFactory(
    std::vector<std::shared_ptr<const engine::JunkScanner>> scanners) {
    JunkScanSource source = JunkScanSource::engine(std::move(scanners));
    return [source](AppModel& app) -> std::unique_ptr<SectionModel> {
        return std::make_unique<JunkModel>(
            app, JunkModel::Services{source, [&app] { return app.hasFullDiskAccess(); }});
    };
}

std::vector<std::shared_ptr<const engine::JunkScanner>> junkScanners() {
    return engine::JunkScanEngine::defaultScanners();
}

JunkModel* junkModel(AppModel& app) {
    return qobject_cast<JunkModel*>(&app.sectionModel(AppSection::junk));
}

}  // namespace lumora::app
