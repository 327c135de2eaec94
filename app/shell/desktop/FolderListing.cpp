#include "app/shell/desktop/FolderListing.h"

#include <QDir>
#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/kit/text/ListOrder.h"
#include "app/shell/desktop/FolderQuestion.h"
#include "platform/MountResponsiveness.h"
#include "platform/PathRules.h"
#include "platform/UnreachableFileSystem.h"

namespace lumora::app {

namespace {

using platform::MountResponsiveness;

// A folder's open listing; closed by whoever holds it last, a late answer's holder too.
using OpenListing = std::shared_ptr<DIR>;

// The folder opened on a thread of its mount, bounded: none when its mount does not answer or
// its file system is gone, `mount` then the mount point of the disk that did not answer.
std::optional<OpenListing> opened(const QByteArray& path, std::string& mount) {
    std::optional<std::optional<OpenListing>> answer =
        MountResponsiveness::shared().ask<std::optional<OpenListing>>(
            path.toStdString(),
            [path]() -> std::optional<OpenListing> {
                DIR* listing = ::opendir(path.constData());
                if (listing) return OpenListing(listing, ::closedir);
                if (platform::isUnreachableFileSystem(errno)) return std::nullopt;
                return OpenListing();
            },
            MountResponsiveness::LastLink::followed, &mount);
    return answer ? *answer : std::nullopt;
}

// Whether the entry leads to a folder without leaving the folder's mount; none when it leaves
// it (or the kernel cannot tell), for a mount elsewhere may not answer.
std::optional<bool> isFolderHere(int folder, const char* name) {
    open_how how{};
    how.flags = O_PATH | O_CLOEXEC;
    how.resolve = RESOLVE_NO_XDEV;
    const long fd = ::syscall(SYS_openat2, folder, name, &how, sizeof how);
    if (fd < 0) {
        if (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == E2BIG)
            return std::nullopt;
        return false;
    }
    struct stat st {};
    const bool isFolder = ::fstat(static_cast<int>(fd), &st) == 0 && S_ISDIR(st.st_mode);
    ::close(static_cast<int>(fd));
    return isFolder;
}

// Whether the entry is a folder, or a link to one; none when where a link leads does not answer,
// with that disk's mount point.
// The entry's own type is taken where the file system gives it, so that a mount inside the
// folder is listed without a question to it. A link is followed on the folder's own mount
// alone; one that leaves it is asked of the mount it leads to, bounded, so that one link into a
// mount that stopped answering holds nothing else.
FolderAnswer isFolder(const QByteArray& folder, DIR* listing, const dirent& entry) {
    if (entry.d_type == DT_DIR) return {true, {}};
    if (entry.d_type != DT_UNKNOWN && entry.d_type != DT_LNK) return {false, {}};
    if (std::optional<bool> here = isFolderHere(::dirfd(listing), entry.d_name)) return {here, {}};
    return leadsToFolder(folder + '/' + entry.d_name);
}

// Runs on a detached thread; what it asks a file system is asked bounded.
FolderListing::Read foldersIn(const QString& folder) {
    const QByteArray path = QFile::encodeName(folder);
    FolderListing::Read read;
    std::string mount;
    std::optional<OpenListing> listing = opened(path, mount);
    if (!listing) {
        read.silentMount = QFile::decodeName(QByteArray::fromStdString(mount));
        return read;
    }
    if (!*listing) return read;
    std::map<QString, QStringList> unchecked;  // by mount point
    while (const dirent* entry = ::readdir(listing->get())) {
        if (entry->d_name[0] == '.') continue;  // hidden, and "." and ".."
        const FolderAnswer answer = isFolder(path, listing->get(), *entry);
        const QString name = QFile::decodeName(entry->d_name);
        if (!answer.isFolder)
            unchecked[answer.mount].push_back(name);
        else if (*answer.isFolder)
            read.names.push_back(name);
    }
    sortInListOrder(read.names);
    for (auto& [disk, names] : unchecked) {
        sortInListOrder(names);
        read.unchecked.push_back({disk, std::move(names)});
    }
    // The disks as the user reads them, by name, as every list.
    sortInListOrder(read.unchecked, [](const FolderListing::Unchecked& links) {
        return QString::fromStdString(platform::path::lastComponent(links.mount.toStdString()));
    });
    return read;
}

}  // namespace

FolderListing::FolderListing(Dispatcher& dispatcher, QObject* parent)
    : QObject(parent), reads_(dispatcher) {}

void FolderListing::show(const QString& folder) {
    rows_.setRows({});
    setSilence(std::nullopt, {});
    folder_ = folder;
    setLoading(true);
    // A read of this folder still out answers for this showing too.
    reads_.ask<Read>(
        folder.toStdString(), [folder] { return foldersIn(folder); },
        [this, folder](Read read) { take(folder, read); });
}

void FolderListing::clear() {
    rows_.setRows({});
    folder_.clear();
    setLoading(false);
    setSilence(std::nullopt, {});
}

void FolderListing::take(const QString& folder, const Read& read) {
    if (folder != folder_) return;
    QList<FolderEntryRow> rows;
    for (const QString& name : read.names) {
        const QString path = QDir(folder).filePath(name);
        rows.push_back({path, name, QUrl::fromLocalFile(path)});
    }
    rows_.setRows(std::move(rows));
    setSilence(read.silentMount, read.unchecked);
    setLoading(false);
}

void FolderListing::setSilence(std::optional<QString> silentMount, QList<Unchecked> unchecked) {
    if (silentMount_ == silentMount && unchecked_ == unchecked) return;
    silentMount_ = std::move(silentMount);
    unchecked_ = std::move(unchecked);
    emit notAnsweringChanged();
}

void FolderListing::setLoading(bool loading) {
    if (loading_ == loading) return;
    loading_ = loading;
    emit loadingChanged();
}

}  // namespace lumora::app
