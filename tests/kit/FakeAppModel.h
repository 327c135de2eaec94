#pragma once
// Stand-ins for the section models the confirm overlay serves: each has the two confirmation
// flags (notifying only on a change, every write logged) and a request for each; the application
// model holds them by name and a sound engine on a fake device.
#include "kit/sound/FakeAudioOutput.h"

#include "app/kit/screens/ConfirmRequest.h"
#include "app/kit/sound/SoundPlayer.h"

#include <QObject>
#include <QStringList>
#include <map>

namespace lumora::app::testing {

class FakeSectionModel : public QObject {
    Q_OBJECT
    // Written by the tests, and false by a panel's own cancel.
    Q_PROPERTY(bool confirming READ confirming WRITE setConfirming NOTIFY confirmingChanged)
    Q_PROPERTY(
        bool askingConsent READ askingConsent WRITE setAskingConsent NOTIFY askingConsentChanged)
    Q_PROPERTY(lumora::app::ConfirmRequest* confirmRequest READ confirmRequest CONSTANT)
    Q_PROPERTY(lumora::app::ConfirmRequest* consentRequest READ consentRequest CONSTANT)

  public:
    FakeSectionModel(QString name, QStringList& writes) : name_(std::move(name)), writes_(writes) {}
    bool confirming() const { return confirming_; }
    void setConfirming(bool on);
    bool askingConsent() const { return askingConsent_; }
    void setAskingConsent(bool on);
    ConfirmRequest* confirmRequest() { return &confirmRequest_; }
    ConfirmRequest* consentRequest() { return &consentRequest_; }

  signals:
    void confirmingChanged();
    void askingConsentChanged();

  private:
    QString name_;
    QStringList& writes_;
    bool confirming_ = false;
    bool askingConsent_ = false;
    ConfirmRequest confirmRequest_{this, &FakeSectionModel::confirming,
                                   &FakeSectionModel::setConfirming,
                                   &FakeSectionModel::confirmingChanged};
    ConfirmRequest consentRequest_{this, &FakeSectionModel::askingConsent,
                                   &FakeSectionModel::setAskingConsent,
                                   &FakeSectionModel::askingConsentChanged};
};

class FakeAppModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* junk READ junk CONSTANT)
    Q_PROPERTY(QObject* disk READ disk CONSTANT)
    Q_PROPERTY(lumora::app::SoundPlayer* sound READ sound CONSTANT)

  public:
    FakeAppModel();
    QObject* junk() { return model("junk"); }
    QObject* disk() { return model("disk"); }
    SoundPlayer* sound() { return &sound_; }

    // The model by name, made on first use.
    FakeSectionModel* model(const QString& name);
    // Voices of the failure cue queued so far.
    int failureCues();

    QStringList writes;  // flag changes, "<model>.<flag>=<value>"
    FakeDevice device;
    SoundPlayer sound_;

  private:
    std::map<QString, FakeSectionModel*> sections_;
};

}  // namespace lumora::app::testing
