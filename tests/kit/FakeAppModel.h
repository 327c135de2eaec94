#pragma once
// Stand-ins for the application model and its section models, as the confirm overlay reads them:
// each section model has the two confirmation flags (notifying only on a change), the
// application model makes each section model on first use and logs every getter call, and holds
// a sound engine on a fake device.
#include "kit/sound/FakeAudioOutput.h"

#include "app/kit/sound/SoundPlayer.h"

#include <QObject>
#include <QStringList>
#include <map>

namespace lumora::app::testing {

class FakeSectionModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool confirming READ confirming WRITE setConfirming NOTIFY confirmingChanged)
    Q_PROPERTY(
        bool askingConsent READ askingConsent WRITE setAskingConsent NOTIFY askingConsentChanged)

  public:
    FakeSectionModel(QString name, QStringList& writes) : name_(std::move(name)), writes_(writes) {}
    bool confirming() const { return confirming_; }
    void setConfirming(bool on);
    bool askingConsent() const { return askingConsent_; }
    void setAskingConsent(bool on);

  signals:
    void confirmingChanged();
    void askingConsentChanged();

  private:
    QString name_;
    QStringList& writes_;
    bool confirming_ = false;
    bool askingConsent_ = false;
};

class FakeAppModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* junk READ junk CONSTANT)
    Q_PROPERTY(QObject* largeFiles READ largeFiles CONSTANT)
    Q_PROPERTY(QObject* uninstaller READ uninstaller CONSTANT)
    Q_PROPERTY(QObject* disk READ disk CONSTANT)
    Q_PROPERTY(QObject* privacy READ privacy CONSTANT)
    Q_PROPERTY(QObject* startup READ startup CONSTANT)
    Q_PROPERTY(QObject* sound READ sound CONSTANT)

  public:
    FakeAppModel();
    QObject* junk() { return section("junk"); }
    QObject* largeFiles() { return section("largeFiles"); }
    QObject* uninstaller() { return section("uninstaller"); }
    QObject* disk() { return section("disk"); }
    QObject* privacy() { return section("privacy"); }
    QObject* startup() { return section("startup"); }
    QObject* sound() { return &sound_; }

    // The model by name, without logging a getter call.
    FakeSectionModel* model(const QString& name);
    // Voices of the failure cue queued so far.
    int failureCues();

    QStringList asked;   // getter calls, in order
    QStringList made;    // section models, in the order made
    QStringList writes;  // flag changes, "<model>.<flag>=<value>"
    FakeDevice device;
    SoundPlayer sound_;

  private:
    QObject* section(const QString& name);
    std::map<QString, FakeSectionModel*> sections_;
};

}  // namespace lumora::app::testing
