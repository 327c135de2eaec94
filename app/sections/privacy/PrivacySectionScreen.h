// What the privacy section's root view shows for the model's phase: the shared intro screen
// with its texts and, without Full Disk Access, the access card; the progress screen while the
// stores are read; the permission list afterwards. Properties change together, signalled once.
// `PrivacyAccessCard` is the card's own state: whether the user has asked for the settings
// (it lives and dies with the card) and the actions of its buttons and timer. GUI thread only.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>

#include "app/sections/privacy/PrivacyModel.h"

namespace lumora::app {

class PrivacySectionScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(lumora::app::PrivacyModel* model READ model WRITE setModel NOTIFY modelChanged)
    // "intro", "progress" or "list".
    Q_PROPERTY(QString screen READ screen NOTIFY changed)
    Q_PROPERTY(QString introTitle READ introTitle CONSTANT)
    Q_PROPERTY(QString introText READ introText CONSTANT)
    Q_PROPERTY(QVariantList introFeatures READ introFeatures CONSTANT)
    Q_PROPERTY(QString introButton READ introButton CONSTANT)
    Q_PROPERTY(bool canStart READ canStart NOTIFY changed)
    Q_PROPERTY(bool showsAccessCard READ showsAccessCard NOTIFY changed)
    Q_PROPERTY(QString verb READ verb CONSTANT)
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(QString amount READ amount NOTIFY changed)
    Q_PROPERTY(QString path READ path NOTIFY changed)
    Q_PROPERTY(QVariantList steps READ steps NOTIFY changed)

  public:
    using QObject::QObject;

    PrivacyModel* model() const { return model_; }
    void setModel(PrivacyModel* model);

    QString screen() const;
    static QString introTitle();
    static QString introText();
    static QVariantList introFeatures();
    static QString introButton();
    bool canStart() const;
    bool showsAccessCard() const;
    static QString verb();
    double progress() const;
    QString amount() const;
    QString path() const;
    QVariantList steps() const;

    Q_INVOKABLE void start();
    // The progress screen's stop: the tap, then back to the intro.
    Q_INVOKABLE void stop();

  signals:
    void modelChanged();
    void changed();

  private:
    QPointer<PrivacyModel> model_;
};

class PrivacyAccessCard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(lumora::app::PrivacyModel* model MEMBER model_ NOTIFY changed)
    Q_PROPERTY(bool asked READ asked NOTIFY changed)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(QString openTitle READ openTitle CONSTANT)
    Q_PROPERTY(QString revealTitle READ revealTitle CONSTANT)

  public:
    static constexpr int tickMs = 1500;

    using QObject::QObject;

    bool asked() const { return asked_; }
    static QString title();
    static QString text();
    static QString openTitle();
    static QString revealTitle();

    // "Открыть Настройки": the probe (so the system lists the program), then the pane.
    Q_INVOKABLE void openSettings();
    Q_INVOKABLE void revealApp();
    // The card's timer.
    Q_INVOKABLE void tick();

  signals:
    void changed();

  private:
    QPointer<PrivacyModel> model_;
    bool asked_ = false;
};

}  // namespace lumora::app
