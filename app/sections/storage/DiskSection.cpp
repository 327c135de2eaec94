/*
 * Binds the storage model's service hooks to the engine, the platform and the helper protocol, and
 * builds the model on top of them. `system()` fills in what needs no running application; the
 * factory adds the watcher and the ejector, which need the application's dispatcher, and moves the
 * finished set into a new model. `diskModel` finds that model again through the application model.
 */
#include "app/sections/storage/DiskSection.h"

#include <unistd.h>

#include "app/sections/storage/MountWatcher.h"
#include "app/sections/storage/UDisksEjector.h"
#include "app/shell/model/AppModel.h"
#include "engine/storage/DiskBrowser.h"
#include "engine/storage/DiskMeasurementStream.h"
#include "helper-protocol/AnchoredFiles.h"
#include "platform/Deletability.h"

namespace lumora::app {

namespace {

// The engine's stream behind the model's measuring interface.
class EngineMeasuring : public DiskMeasuring {
  public:
    EngineMeasuring(std::vector<std::string> paths, int depth)
        : stream_(engine::DiskBrowser::measure(std::move(paths), depth)) {}
    std::optional<engine::DiskMeasurement> next() override { return stream_->next(); }
    void cancel() override { stream_->cancel(); }

  private:
    // Set once by the constructor and dereferenced unchecked by `next` and `cancel`, so `measure`
    // has to return a stream.
    std::unique_ptr<engine::DiskMeasurementStream> stream_;
};

}  // namespace

DiskServices DiskServices::system() {
    DiskServices s;
    s.list = [](const std::string& folder) { return engine::DiskBrowser::list(folder); };
    s.resolved = [](const std::string& p) { return engine::DiskBrowser::resolvedOnItsMount(p); };
    s.isDirectory = [](const std::string& p) { return engine::DiskBrowser::isFolderOnItsMount(p); };
    s.readOnly = [](const std::string& p) { return engine::DiskBrowser::readOnlyOnItsMount(p); };
    s.removals = &engine::DiskBrowser::removals;
    // The user id is read at each call, not when the services are built.
    s.noTrash = [](const std::string& folder, const std::string& homeTrash) {
        return helper_protocol::AnchoredFiles::noTrashKnown(folder, homeTrash, ::getuid());
    };
    s.measure = [](std::vector<std::string> paths, int depth) -> std::shared_ptr<DiskMeasuring> {
        return std::make_shared<EngineMeasuring>(std::move(paths), depth);
    };
    // Any mode other than trash is asked about as a removal for good.
    s.notDeletableByUser = [](const std::string& p, engine::RemovalMode mode) {
        return platform::Deletability::system().notDeletableByUser(
            p, mode == engine::RemovalMode::trash ? platform::RemovalWay::toTrash
                                                  : platform::RemovalWay::forGood);
    };
    s.dataHome = engine::dataHomeFromEnvironment();
    s.clean = [](const engine::Cleaner& cleaner, const std::vector<engine::CleanTarget>& targets) {
        return cleaner.clean(targets, [](double) {}, {});
    };
    // `helperStatus` stays empty, which makes the model ask the application's own helper client;
    // `watcher` and `ejector` stay null until the factory sets them.
    return s;
}

SectionFactory diskSectionFactory() {
    return [](AppModel& app) -> std::unique_ptr<SectionModel> {
        DiskServices services = DiskServices::system();
        Dispatcher& dispatcher = app.environment().dispatcher;
        services.watcher = std::make_shared<MountWatcher>(dispatcher);
        services.ejector = std::make_shared<UDisksEjector>(dispatcher);
        return std::make_unique<DiskModel>(app, std::move(services));
    };
}

DiskModel* diskModel(AppModel& app) {
    return qobject_cast<DiskModel*>(&app.sectionModel(AppSection::disk));
}

}  // namespace lumora::app
