/*
 * Binds the large files model to the real system and hands the application a way to create it.
 * LargeFilesServices::system fills a set of callables with the scanner, file system and mount
 * queries, and the factory passes that set to each model it makes. The model therefore reaches
 * these services through replaceable functions.
 */
#include "app/sections/largefiles/LargeFilesSection.h"

#include "app/shell/desktop/PortalFolderPicker.h"
#include "app/shell/model/AppModel.h"
#include "engine/junk/LargeFilesScanner.h"
#include "engine/storage/DiskBrowser.h"
#include "helper-protocol/AnchoredFiles.h"
#include "platform/Deletability.h"
#include "platform/MountResponsiveness.h"

#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

namespace lumora::app {

LargeFilesServices LargeFilesServices::system(std::shared_ptr<FolderPicker> picker) {
    LargeFilesServices services;
    // lstat does not follow links, so a link whose target is gone still exists. Any failure, not
    // just a missing file, counts as absent.
    services.exists = [](const std::string& path) {
        struct stat st {};
        return ::lstat(path.c_str(), &st) == 0;
    };
    services.capacity = &FolderCapacity::of;
    services.picker = std::move(picker);
    // Both scan functions share this one constant scanner, which lives as long as any copy of
    // either.
    auto scanner = std::make_shared<const engine::LargeFilesScanner>(LargeFilesModel::threshold);
    services.quickScan = [scanner](const Places& places, const engine::ScanEnvironment& env,
                                   std::stop_token stop) {
        return scanner->quickScan(places, env, stop);
    };
    services.deepScan = [scanner](const Places& places, const engine::ScanEnvironment& env,
                                  const engine::LargeFilesScanner::ProgressHandler& onProgress,
                                  std::stop_token stop) {
        return scanner->deepScan(places, env, onProgress, stop);
    };
    // Every mode other than trash is judged as removal for good.
    services.notDeletableByUser = [](const std::string& path, engine::RemovalMode mode) {
        return platform::Deletability::system().notDeletableByUser(
            path, mode == engine::RemovalMode::trash ? platform::RemovalWay::toTrash
                                                     : platform::RemovalWay::forGood);
    };
    services.mountOf = [](const std::string& folder) {
        return platform::MountResponsiveness::shared().mountOf(folder);
    };
    services.noTrash = [](const std::string& folder, const std::string& homeTrash) {
        return helper_protocol::AnchoredFiles::noTrashKnown(folder, homeTrash, ::getuid());
    };
    // An unknown answer counts as writable, so only a definite yes marks a folder read-only.
    services.readOnly = [](const std::string& folder) {
        try {
            return engine::DiskBrowser::readOnlyOnItsMount(folder).value_or(false);
        } catch (const std::system_error&) {
            return false;  // a mount that does not answer: its removal says so itself
        }
    };
    return services;
}

SectionFactory largeFilesSectionFactory() {
    return [](AppModel& app) -> std::unique_ptr<SectionModel> {
        // The chooser opens in the home folder (the sandbox home in test mode).
        return std::make_unique<LargeFilesModel>(
            app, LargeFilesServices::system(
                     PortalFolderPicker::session(app.environment().dispatcher, app.home())));
    };
}

// The cast yields null when the registered section model is of another class, so callers must
// check the result.
LargeFilesModel* largeFilesModel(AppModel& app) {
    return qobject_cast<LargeFilesModel*>(&app.sectionModel(AppSection::largeFiles));
}

}  // namespace lumora::app
