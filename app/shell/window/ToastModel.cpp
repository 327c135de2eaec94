#include "app/shell/window/ToastModel.h"

#include <QUrl>

#include "app/shell/desktop/Workspace.h"
#include "app/shell/model/AppModel.h"
#include "engine/removal/Cleaner.h"
#include "helper-protocol/AnchoredFiles.h"
#include "platform/PathRules.h"

namespace lumora::app {

ToastModel::ToastModel(AppModel& app, QObject* parent) : QObject(parent), app_(app) {
    connect(&app_, &AppModel::toastChanged, this, &ToastModel::follow);
    follow();
}

void ToastModel::follow() {
    if (app_.toast() == shown_) return;
    shown_ = app_.toast();
    emit changed();
}

QString ToastModel::toastId() const {
    return shown_ ? QString::fromStdString(shown_->id) : QString();
}

QString ToastModel::text() const {
    return shown_ ? QString::fromStdString(shown_->text) : QString();
}

int ToastModel::trailingPadding() const {
    return offersTrash() ? trailingPaddingWithButton : trailingPaddingPlain;
}

std::string ToastModel::trashFolder(const std::string& home, const std::string& dataHome) {
    namespace path = platform::path;
    std::string trash =
        dataHome.empty()
            ? path::appending(home, std::string(helper_protocol::AnchoredFiles::trashName))
            : path::appending(dataHome, std::string(helper_protocol::AnchoredFiles::dataTrashName));
    return path::appending(trash, "files");
}

void ToastModel::openTrash() {
    std::string folder =
        trashFolder(app_.environment().realHome, engine::dataHomeFromEnvironment());
    app_.environment().workspace.openURL(
        QUrl::fromLocalFile(QString::fromStdString(folder)).toString().toStdString());
}

}  // namespace lumora::app
