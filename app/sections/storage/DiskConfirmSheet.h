// What the storage browser's confirm panel shows, following the model live: the first three
// items' icons fanned out, the title and message, the iCloud warning, the administrator box, the
// measuring note and the confirm button's title, while the model asks to confirm (else all empty).
// Its two buttons call the model. GUI thread only.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>

#include <string>
#include <vector>

#include "app/sections/storage/DiskModel.h"

namespace lumora::app {

class DiskConfirmSheet : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(lumora::app::DiskModel* model READ model WRITE setModel NOTIFY modelChanged)
    // DiskConfirmIcon values, the first three items'.
    Q_PROPERTY(QVariantList icons READ icons NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(bool iCloud READ iCloud NOTIFY changed)
    Q_PROPERTY(QStringList adminPaths READ adminPaths NOTIFY changed)
    Q_PROPERTY(QString adminMore READ adminMore NOTIFY changed)
    Q_PROPERTY(bool measuring READ measuring NOTIFY changed)
    Q_PROPERTY(QString confirmTitle READ confirmTitle NOTIFY changed)

  public:
    using QObject::QObject;

    DiskModel* model() const { return model_; }
    void setModel(DiskModel* model);

    QVariantList icons() const;
    QString title() const;
    QString message() const;
    bool iCloud() const;
    QStringList adminPaths() const;
    QString adminMore() const;
    bool measuring() const;
    QString confirmTitle() const;

    Q_INVOKABLE void cancel();
    Q_INVOKABLE void confirm();

  signals:
    void modelChanged();
    void changed();

  private:
    // Only a panel shown reads the model: one not shown computes nothing.
    bool shown() const;
    bool toTrash() const;
    // The first three pending items' names, and how many are pending.
    QStringList firstNames() const;
    qsizetype count() const;
    const std::vector<std::string>& privileged() const;

    QPointer<DiskModel> model_;
    std::vector<QMetaObject::Connection> watched_;
};

}  // namespace lumora::app
