#include "app/shell/desktop/FolderListing.h"

#include <QDir>
#include <QFile>

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace lumora::app {

namespace {

// Whether the entry is a folder, or a link to one. The entry's own type is taken where the
// file system gives it, so that a mount inside the folder that stopped answering is listed
// without a question to it.
bool isFolder(const QByteArray& folder, const dirent& entry) {
    if (entry.d_type == DT_DIR) return true;
    if (entry.d_type != DT_UNKNOWN && entry.d_type != DT_LNK) return false;
    struct stat st {};
    return ::stat((folder + '/' + entry.d_name).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Runs on a detached thread: it may sleep in a file system that stopped answering.
QStringList foldersIn(const QString& folder) {
    const QByteArray path = QFile::encodeName(folder);
    std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(path.constData()), ::closedir);
    QStringList names;
    if (!listing) return names;
    while (const dirent* entry = ::readdir(listing.get())) {
        if (entry->d_name[0] == '.') continue;  // hidden, and "." and ".."
        if (isFolder(path, *entry)) names.push_back(QFile::decodeName(entry->d_name));
    }
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int order = a.compare(b, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a < b;
    });
    return names;
}

}  // namespace

FolderListing::FolderListing(Dispatcher& dispatcher, QObject* parent)
    : QObject(parent), reads_(dispatcher) {}

void FolderListing::show(const QString& folder) {
    rows_.setRows({});
    folder_ = folder;
    setLoading(true);
    // A read of this folder still out answers for this showing too.
    reads_.ask<QStringList>(
        folder.toStdString(), [folder] { return foldersIn(folder); },
        [this, folder](QStringList names) { take(folder, names); });
}

void FolderListing::clear() {
    rows_.setRows({});
    folder_.clear();
    setLoading(false);
}

void FolderListing::take(const QString& folder, const QStringList& names) {
    if (folder != folder_) return;
    QList<FolderEntryRow> rows;
    for (const QString& name : names) {
        const QString path = QDir(folder).filePath(name);
        rows.push_back({path, name, QUrl::fromLocalFile(path)});
    }
    rows_.setRows(std::move(rows));
    setLoading(false);
}

void FolderListing::setLoading(bool loading) {
    if (loading_ == loading) return;
    loading_ = loading;
    emit loadingChanged();
}

}  // namespace lumora::app
