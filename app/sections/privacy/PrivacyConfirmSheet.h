// What the revoke confirmation shows for the model's pending permission: the client's icon
// with the category tile, the title, the explanation and the buttons' actions. Nothing while no
// permission is pending. GUI thread only.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>

#include "app/sections/privacy/PrivacyModel.h"

namespace lumora::app {

class PrivacyConfirmSheet : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(lumora::app::PrivacyModel* model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString explanation READ explanation NOTIFY changed)
    Q_PROPERTY(QString icon READ icon NOTIFY changed)
    Q_PROPERTY(bool iconDimmed READ iconDimmed NOTIFY changed)
    Q_PROPERTY(QString symbol READ symbol NOTIFY changed)
    Q_PROPERTY(QColor light READ light NOTIFY changed)
    Q_PROPERTY(QColor dark READ dark NOTIFY changed)
    Q_PROPERTY(QString settingsTitle READ settingsTitle CONSTANT)
    Q_PROPERTY(QString confirmTitle READ confirmTitle CONSTANT)
    Q_PROPERTY(QString cancelTitle READ cancelTitle CONSTANT)

  public:
    using QObject::QObject;

    PrivacyModel* model() const { return model_; }
    void setModel(PrivacyModel* model);

    bool shown() const;
    QString title() const;
    QString explanation() const;
    QString icon() const;
    bool iconDimmed() const;
    QString symbol() const;
    QColor light() const;
    QColor dark() const;
    static QString settingsTitle();
    static QString confirmTitle();
    static QString cancelTitle();

    // The failure cue, then the confirmation goes down; the pending permission stays.
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void confirm();
    // The category's System Settings pane; the panel stays open.
    Q_INVOKABLE void openSettings();

  signals:
    void modelChanged();
    void changed();

  private:
    QPointer<PrivacyModel> model_;
};

}  // namespace lumora::app
