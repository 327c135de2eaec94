// Lets the path of Qt's own folder dialog be typed. That dialog (used where the desktop offers no
// chooser of its own) hides its path field behind a shortcut and shows a row of folder buttons
// that look like a field but take no typing. `show` opens the field under `scope`'s window with
// the folder's local path, ready for typing; after the dialog takes a typed path (and hides the
// field) the view calls `show` again with the new folder. GUI thread only.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QUrl>

namespace lumora::app {

class FolderPathField : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // An item in the window the dialog opens in.
    Q_PROPERTY(QQuickItem* scope READ scope WRITE setScope NOTIFY scopeChanged)

  public:
    using QObject::QObject;

    QQuickItem* scope() const { return scope_; }
    void setScope(QQuickItem* scope);

    // On a later turn, once the dialog has laid itself out: shows the path field holding
    // `folder`'s path, with the keyboard's focus. Nothing where no such dialog is open.
    Q_INVOKABLE void show(const QUrl& folder);

  signals:
    void scopeChanged();

  private:
    void showNow(const QUrl& folder);
    QPointer<QQuickItem> scope_;
};

}  // namespace lumora::app
