/*
 * Holds at most one folder request at a time for a dialog that lives in the view. `pick` stores
 * the callback and emits `requested`; `chosen` or `cancelled` then takes it out through `answer`,
 * and with none stored they do nothing.
 */
#include "app/shell/desktop/FolderPicker.h"

#include <QDir>

namespace lumora::app {

std::optional<std::string> localFolderPath(const QUrl& url) {
    if (!url.isLocalFile()) return std::nullopt;
    const QString path = url.toLocalFile();
    if (path.isEmpty()) return std::nullopt;
    return path.toStdString();
}

// `startFolder_` is declared before `sheet_`, so `startFolder()` already reads its final value
// here.
FolderDialogPicker::FolderDialogPicker(Dispatcher& dispatcher, std::string startFolder,
                                       QObject* parent)
    : QObject(parent),
      startFolder_(std::move(startFolder)),
      sheet_(dispatcher, this->startFolder().toLocalFile()) {}

QUrl FolderDialogPicker::startFolder() const {
    // Never the process's working folder, which a folder list reads when given none.
    if (startFolder_.empty()) return QUrl::fromLocalFile(QDir::homePath());
    return QUrl::fromLocalFile(QString::fromStdString(startFolder_));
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
    // Taken out before it is called, so a callback that starts another `pick` keeps its new
    // answer.
    Answer pending = std::exchange(pending_, nullptr);
    if (pending) pending(std::move(folders));
}

}  // namespace lumora::app
