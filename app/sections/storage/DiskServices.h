// What the storage browser's model takes from outside, so that tests stand fakes in: the disk
// browser (listing, resolving, routes), the measuring stream, the volume events and ejection, the
// user's rights on an item and the cleaner's run.
//
// Every blocking service is called off the GUI thread; the volume watcher and the ejector
// answer on the GUI thread.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/shell/helper/HelperStatus.h"
#include "engine/records/Volume.h"
#include "engine/removal/CleanReport.h"
#include "engine/removal/CleanTarget.h"
#include "engine/removal/Cleaner.h"
#include "engine/storage/DiskEntry.h"
#include "engine/storage/DiskRemoval.h"
#include "engine/walk/DiskMeasurement.h"

namespace lumora::app {

// One running measurement of folders, answering each folder as it finishes.
class DiskMeasuring {
  public:
    virtual ~DiskMeasuring() = default;
    // Blocks until the next folder is measured; none once the stream has ended or was cancelled.
    virtual std::optional<engine::DiskMeasurement> next() = 0;
    // Ends the stream and its walks; callable from any thread.
    virtual void cancel() = 0;
};

// A change of the mounted volumes, by mount path. A renamed volume is its device at a new
// mount point: `path` is the new one, `oldPath` the one it left.
struct VolumeEvent {
    enum class Kind { mounted, unmounted, renamed };
    Kind kind = Kind::mounted;
    std::string path;
    std::string oldPath;
    bool operator==(const VolumeEvent&) const = default;
};

class VolumeWatcher {
  public:
    virtual ~VolumeWatcher() = default;
    // Calls `changed` on the GUI thread with each change, for as long as the token is kept.
    virtual std::shared_ptr<void> observe(std::function<void(const VolumeEvent&)> changed) = 0;
};

class VolumeEjector {
  public:
    virtual ~VolumeEjector() = default;
    // Unmounts every file system of the volume's drive and ejects (or powers off) the drive;
    // `done` runs once on the GUI thread with none on success, else the system's reason.
    virtual void eject(const engine::Volume& volume,
                       std::function<void(std::optional<std::string> error)> done) = 0;
};

// The mounted volumes come from the application's one reading of them (`VolumeSpace`).
struct DiskServices {
    // Blocking: the folder's items; throws when the folder cannot be listed.
    std::function<std::vector<engine::DiskEntry>(const std::string& folder)> list;
    // Blocking: where the path leads, every link resolved; none when it cannot be resolved.
    // Throws std::system_error EHOSTUNREACH when a mount on the way does not answer.
    std::function<std::optional<std::string>(const std::string& path)> resolved;
    // Blocking: whether the item itself is a folder; throws as `resolved` does.
    std::function<bool(const std::string& path)> isDirectory;
    // Blocking: whether the folder (its real path) lies on a mount that is read-only, for root
    // too, whether or not a listed disk holds it; none when that cannot be told. Throws as
    // `resolved` does.
    std::function<std::optional<bool>(const std::string& folder)> readOnly;
    // The storage removal route of each item, in their order; the mount table is read once for
    // all of them.
    std::function<std::vector<std::optional<engine::DiskRemoval>>(
        const std::vector<std::string>& paths, const std::string& home,
        const std::string& systemRoot, const std::optional<std::string>& resolvedParent,
        const std::vector<std::string>& protectedPaths)>
        removals;
    // Blocking: whether the user's own moves can be known to find no Trash for the items of the
    // folder (its real path), the home Trash being the one given; none: never known.
    std::function<bool(const std::string& folder, const std::string& homeTrash)> noTrash;
    // Starts measuring the folders, recording subfolders `depth` levels down.
    std::function<std::shared_ptr<DiskMeasuring>(std::vector<std::string> paths, int depth)>
        measure;
    // True when the user's own rights cannot remove the item that way.
    std::function<bool(const std::string& path, engine::RemovalMode mode)> notDeletableByUser;
    // Blocking: the cleaner's run over the targets.
    std::function<engine::CleanReport(const engine::Cleaner& cleaner,
                                      const std::vector<engine::CleanTarget>& targets)>
        clean;
    // The helper's status; none: the application's helper client.
    std::function<HelperStatus()> helperStatus;
    // The user's data folder, whose "Trash" is the home Trash; empty: the home's ".local/share".
    std::string dataHome;
    std::shared_ptr<VolumeWatcher> watcher;
    std::shared_ptr<VolumeEjector> ejector;

    // The engine's disk browser and measuring, the system's volumes, rights and cleaner, the
    // mount table's watcher and UDisks2.
    static DiskServices system();
};

}  // namespace lumora::app
