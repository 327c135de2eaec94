#include "app/sections/largefiles/FolderPicker.h"

namespace lumora::app {

FolderDialogPicker::FolderDialogPicker(std::string startFolder, QObject* parent)
    : QObject(parent), startFolder_(std::move(startFolder)) {}

QUrl FolderDialogPicker::startFolder() const {
    if (startFolder_.empty()) return {};
    return QUrl::fromLocalFile(QString::fromStdString(startFolder_));
}

void FolderDialogPicker::pick(const QString& acceptLabel, Answer answer) {
    this->answer(std::nullopt);
    pending_ = std::move(answer);
    emit requested(acceptLabel);
}

void FolderDialogPicker::chosen(const QUrl& folder) {
    if (!folder.isLocalFile()) return answer(std::nullopt);
    QString path = folder.toLocalFile();
    while (path.size() > 1 && path.endsWith(QLatin1Char('/'))) path.chop(1);
    answer(path.toStdString());
}

void FolderDialogPicker::cancelled() {
    answer(std::nullopt);
}

void FolderDialogPicker::answer(std::optional<std::string> folder) {
    Answer pending = std::exchange(pending_, nullptr);
    if (pending) pending(std::move(folder));
}

}  // namespace lumora::app
