#include "app/sections/uninstaller/UninstallerServices.h"

#include <memory>

#include "engine/core/BlockingWork.h"
#include "engine/core/FileSystem.h"
#include "engine/uninstall/RelatedFilesFinder.h"

namespace lumora::app {

UninstallerServices UninstallerServices::engine(Dispatcher& dispatcher) {
    UninstallerServices services;
    // Queued on the lane without a thread waiting for it: the lane's width is the only bound.
    services.measure = [](const std::string& bundlePath, std::stop_token stop,
                          std::function<void(std::int64_t)> done) {
        engine::BlockingWork::submit(engine::BlockingWork::Lane::measure, [bundlePath, stop,
                                                                           done = std::move(done)] {
            done(stop.stop_requested() ? 0 : engine::FileSystem::allocatedSize(bundlePath, stop));
        });
    };
    // The finder measures on the measuring lane itself, so it runs off the lanes.
    services.findRelated = [&dispatcher](
                               const engine::InstalledApp& app, const engine::ScanEnvironment& env,
                               std::function<void(std::vector<engine::RelatedItem>)> done) {
        dispatcher.background([app, env, done = std::move(done)] {
            done(engine::RelatedFilesFinder().find(app, env));
        });
    };
    services.clean = [](const engine::Cleaner& cleaner,
                        const std::vector<engine::CleanTarget>& targets) {
        return cleaner.clean(targets, [](double) {}, {});
    };
    return services;
}

}  // namespace lumora::app
