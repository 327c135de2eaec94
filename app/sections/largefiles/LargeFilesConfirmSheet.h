// What the large files confirm panel says: the title and body for the mode and the ticked files
// (naming them when it offers for good the files the Trash could not take; counting and sizing
// only what goes, a last line saying how many stay where some lie on a read-only mount), the
// warning about
// files only the helper could remove, or else the files the helper will remove (so the
// administrator's prompt that follows is announced), and the confirm button's title; its two
// buttons call the model. The texts follow the model live. GUI thread only.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

#include "app/sections/largefiles/LargeFilesModel.h"

namespace lumora::app {

class LargeFilesConfirmSheet : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(lumora::app::LargeFilesModel* model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString body READ body NOTIFY changed)
    // Empty when every ticked file can be removed.
    Q_PROPERTY(QString helperWarning READ helperWarning NOTIFY changed)
    // Empty while the helper warning shows.
    Q_PROPERTY(QStringList adminPaths READ adminPaths NOTIFY changed)
    Q_PROPERTY(QString adminMore READ adminMore NOTIFY changed)
    Q_PROPERTY(QString confirmTitle READ confirmTitle NOTIFY changed)

  public:
    using QObject::QObject;

    LargeFilesModel* model() const { return model_; }
    void setModel(LargeFilesModel* model);

    QString title() const;
    QString body() const;
    QString helperWarning() const;
    QStringList adminPaths() const;
    QString adminMore() const;
    QString confirmTitle() const;

    Q_INVOKABLE void cancel();
    Q_INVOKABLE void confirm();

  signals:
    void modelChanged();
    void changed();

  private:
    // The names of the first files offered for good, as many as the panel names, in list order.
    QStringList offeredNames() const;
    // The files the helper will remove; none while it cannot.
    std::vector<std::string> throughHelper() const;

    QPointer<LargeFilesModel> model_;
};

}  // namespace lumora::app
