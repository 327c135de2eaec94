#include "app/shell/desktop/FolderPicker.h"

#include <QDir>
#include <QFileInfo>

namespace lumora::app {

std::optional<std::string> localFolderPath(const QUrl& url) {
    if (!url.isLocalFile()) return std::nullopt;
    const QString path = url.toLocalFile();
    if (path.isEmpty()) return std::nullopt;
    return path.toStdString();
}

FolderDialogPicker::FolderDialogPicker(std::string startFolder, QObject* parent)
    : QObject(parent), startFolder_(std::move(startFolder)) {}

QUrl FolderDialogPicker::startFolder() const {
    // Never the process's working folder, which a folder list reads when given none.
    if (startFolder_.empty()) return QUrl::fromLocalFile(QDir::homePath());
    return QUrl::fromLocalFile(QString::fromStdString(startFolder_));
}

QUrl FolderDialogPicker::typedFolder(const QString& typed, const QUrl& shown) const {
    if (typed.isEmpty()) return {};
    QString path = typed;
    // "~" is the home the chooser starts in (the sandbox's in test mode), not the process's.
    if (path == QLatin1String("~") || path.startsWith(QLatin1String("~/")))
        path = startFolder().toLocalFile() + path.mid(1);
    else if (QDir::isRelativePath(path))
        path = QDir(shown.toLocalFile()).filePath(path);
    // Cleaned first, so that ".." from a folder removed meanwhile still names its parent.
    const QFileInfo folder(QDir::cleanPath(path));
    if (!folder.isDir()) return {};
    return QUrl::fromLocalFile(QDir::cleanPath(folder.absoluteFilePath()));
}

void FolderDialogPicker::pick(const FolderRequest& request, Answer answer) {
    this->answer(std::nullopt);
    pending_ = std::move(answer);
    emit requested(request.acceptLabel);
}

void FolderDialogPicker::chosen(const QUrl& folder) {
    answer(QList<QUrl>{folder});
}

void FolderDialogPicker::cancelled() {
    answer(std::nullopt);
}

void FolderDialogPicker::answer(std::optional<QList<QUrl>> folders) {
    Answer pending = std::exchange(pending_, nullptr);
    if (pending) pending(std::move(folders));
}

}  // namespace lumora::app
