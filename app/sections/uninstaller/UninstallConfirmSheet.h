// What the uninstaller's confirm panel shows: the fanned icons of the first three selected
// applications, the title, the message (names, size, Trash or for good) and the warning about
// items only the missing helper could remove, or else the items the helper will remove (so the
// administrator's prompt that follows is announced); its two buttons call the model. The texts
// follow the model live. GUI thread only.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <string>
#include <vector>

#include "app/sections/uninstaller/UninstallerModel.h"
#include "app/sections/uninstaller/UninstallerRows.h"

namespace lumora::app {

class UninstallConfirmSheet : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(lumora::app::UninstallerModel* model READ model WRITE setModel NOTIFY modelChanged)
    // Up to three UninstallerFanIcon values.
    Q_PROPERTY(QVariantList icons READ icons NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    // Empty when no chosen item waits for the helper.
    Q_PROPERTY(QString helperWarning READ helperWarning NOTIFY changed)
    // Empty while the helper warning shows.
    Q_PROPERTY(QStringList adminPaths READ adminPaths NOTIFY changed)
    Q_PROPERTY(QString adminMore READ adminMore NOTIFY changed)
    Q_PROPERTY(QString confirmTitle READ confirmTitle CONSTANT)
    Q_PROPERTY(QString cancelTitle READ cancelTitle CONSTANT)

  public:
    using QObject::QObject;

    UninstallerModel* model() const { return model_; }
    void setModel(UninstallerModel* model);

    QVariantList icons() const;
    QString title() const;
    QString message() const;
    QString helperWarning() const;
    QStringList adminPaths() const;
    QString adminMore() const;
    static QString confirmTitle();
    static QString cancelTitle();

    Q_INVOKABLE void cancel();
    Q_INVOKABLE void confirm();

  signals:
    void modelChanged();
    void changed();

  private:
    // The items the helper will remove; none while it cannot.
    std::vector<std::string> throughHelper() const;

    QPointer<UninstallerModel> model_;
};

}  // namespace lumora::app
