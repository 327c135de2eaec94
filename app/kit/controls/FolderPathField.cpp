#include "app/kit/controls/FolderPathField.h"

#include <QQuickWindow>

namespace lumora::app {
namespace {

// Qt's folder dialog draws its path as a bar of folder buttons holding the (hidden) text field.
QQuickItem* pathBar(QQuickItem* item) {
    if (item->isVisible() && item->inherits("QQuickFolderBreadcrumbBar")) return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = pathBar(child)) return found;
    return nullptr;
}

}  // namespace

void FolderPathField::setScope(QQuickItem* scope) {
    if (scope == scope_) return;
    scope_ = scope;
    emit scopeChanged();
}

void FolderPathField::show(const QUrl& folder) {
    // The dialog hides the field after it has taken a typed path, in the same turn as the
    // folder change that asks for it again.
    QMetaObject::invokeMethod(
        this, [this, folder] { showNow(folder); }, Qt::QueuedConnection);
}

void FolderPathField::showNow(const QUrl& folder) {
    QQuickWindow* window = scope_ ? scope_->window() : nullptr;
    QQuickItem* bar = window ? pathBar(window->contentItem()) : nullptr;
    auto* field = bar ? bar->property("textField").value<QQuickItem*>() : nullptr;
    if (!field) return;
    // A plain path: the dialog reads what is typed as a local path, not as a URL.
    field->setProperty("text", folder.isLocalFile() ? folder.toLocalFile() : folder.toString());
    field->setVisible(true);
    field->forceActiveFocus();
    // The folder buttons make way for the field, as the dialog's own shortcut has them do.
    if (auto* buttons = bar->property("contentItem").value<QQuickItem*>())
        buttons->setVisible(false);
}

}  // namespace lumora::app
