// What the uninstaller section's root view shows for the model's phase: the intro screen, the
// progress screen while the list is loading (with its amount and the folder of the first listed
// bundle), or the list; with every text those screens get. GUI thread only.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>

#include "app/sections/uninstaller/UninstallerModel.h"

namespace lumora::app {

class UninstallerScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(lumora::app::UninstallerModel* model READ model WRITE setModel NOTIFY modelChanged)
    // "intro", "loading" or "list".
    Q_PROPERTY(QString screen READ screen NOTIFY changed)
    Q_PROPERTY(QString introTitle READ introTitle CONSTANT)
    Q_PROPERTY(QString introText READ introText CONSTANT)
    Q_PROPERTY(QVariantList introFeatures READ introFeatures CONSTANT)
    Q_PROPERTY(QString introButton READ introButton CONSTANT)
    Q_PROPERTY(QString verb READ verb CONSTANT)
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(QString amount READ amount NOTIFY changed)
    Q_PROPERTY(QString path READ path NOTIFY changed)

  public:
    using QObject::QObject;

    UninstallerModel* model() const { return model_; }
    void setModel(UninstallerModel* model);

    QString screen() const;
    static QString introTitle();
    static QString introText();
    static QVariantList introFeatures();
    static QString introButton();
    static QString verb();
    double progress() const;
    QString amount() const;
    QString path() const;

    Q_INVOKABLE void start();
    Q_INVOKABLE void stop();

  signals:
    void modelChanged();
    void changed();

  private:
    QPointer<UninstallerModel> model_;
};

}  // namespace lumora::app
