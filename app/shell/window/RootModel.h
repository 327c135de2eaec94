// The window's content as the root view shows it: onboarding or the main layout (sidebar and
// content area), the section whose background lies behind everything (junk while onboarding
// shows), the current section's view, whether the waiting-applications panel shows (main
// layout, junk section, the junk model waiting for applications that are listed), and whether
// the window's animations run (application active and no reduced motion). It also holds the
// header, sidebar, toast, commands and launch tasks of the window, and gives the views the
// current section's model, the junk section's model and the sound engine.
//
// Properties signal only a real change. GUI thread only.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QUrl>
#include <array>

#include "app/kit/sound/SoundPlayer.h"
#include "app/kit/theme/AppSection.h"
#include "app/shell/header/HeaderModel.h"
#include "app/shell/sidebar/SidebarModel.h"
#include "app/shell/window/LaunchTasks.h"
#include "app/shell/window/ToastModel.h"
#include "app/shell/window/WindowCommands.h"

namespace lumora::app {

class AppModel;

class RootModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the window")
    Q_PROPERTY(QString section READ section NOTIFY changed)
    Q_PROPERTY(bool showOnboarding READ showOnboarding NOTIFY changed)
    Q_PROPERTY(QString backgroundSection READ backgroundSection NOTIFY changed)
    Q_PROPERTY(QUrl sectionView READ sectionView NOTIFY changed)
    Q_PROPERTY(bool junkWaiting READ junkWaiting NOTIFY changed)
    Q_PROPERTY(bool showsWaitingPanel READ showsWaitingPanel NOTIFY changed)
    Q_PROPERTY(bool testMode READ testMode CONSTANT)
    Q_PROPERTY(bool isActive READ isActive NOTIFY changed)
    Q_PROPERTY(bool reduceMotion READ reduceMotion WRITE setReduceMotion NOTIFY changed)
    Q_PROPERTY(bool animationsLive READ animationsLive NOTIFY changed)
    Q_PROPERTY(lumora::app::HeaderModel* header READ header CONSTANT)
    Q_PROPERTY(lumora::app::SidebarModel* sidebar READ sidebar CONSTANT)
    Q_PROPERTY(lumora::app::ToastModel* toast READ toast CONSTANT)
    Q_PROPERTY(lumora::app::WindowCommands* commands READ commands CONSTANT)
    Q_PROPERTY(lumora::app::LaunchTasks* launchTasks READ launchTasks CONSTANT)
    // The current section's model, which its view shows.
    Q_PROPERTY(QObject* sectionModel READ sectionModel NOTIFY changed)
    // What the confirm overlay reads: the confirming sections' models and the sound engine.
    Q_PROPERTY(QObject* junk READ junk CONSTANT)
    Q_PROPERTY(QObject* largeFiles READ largeFiles CONSTANT)
    Q_PROPERTY(QObject* uninstaller READ uninstaller CONSTANT)
    Q_PROPERTY(QObject* disk READ disk CONSTANT)
    Q_PROPERTY(QObject* privacy READ privacy CONSTANT)
    Q_PROPERTY(QObject* startup READ startup CONSTANT)
    Q_PROPERTY(lumora::app::SoundPlayer* sound READ sound NOTIFY soundChanged)

  public:
    // The sections whose models ask for confirmation, made with the root model in this order.
    static constexpr std::array<AppSection, 6> confirmingSections{
        AppSection::uninstaller, AppSection::largeFiles, AppSection::junk,
        AppSection::disk,        AppSection::privacy,    AppSection::startup};

    RootModel(AppModel& app, bool reduceMotion, QObject* parent = nullptr);

    QString section() const;
    bool showOnboarding() const;
    QString backgroundSection() const;
    QUrl sectionView() const;
    // The junk model waits for applications it lists: the key of the panel's spring.
    bool junkWaiting() const;
    bool showsWaitingPanel() const;
    bool testMode() const;
    bool isActive() const;
    bool reduceMotion() const { return reduceMotion_; }
    void setReduceMotion(bool on);
    bool animationsLive() const;

    HeaderModel* header() { return &header_; }
    SidebarModel* sidebar() { return &sidebar_; }
    ToastModel* toast() { return &toast_; }
    WindowCommands* commands() { return &commands_; }
    LaunchTasks* launchTasks() { return &launchTasks_; }
    AppModel& app() { return app_; }
    QObject* sectionModel() const;
    QObject* junk() const;
    QObject* largeFiles() const;
    QObject* uninstaller() const;
    QObject* disk() const;
    QObject* privacy() const;
    QObject* startup() const;
    // The sound engine the overlays play on; none until the application gives it.
    SoundPlayer* sound() const { return sound_; }
    void setSound(SoundPlayer* sound);

  signals:
    void changed();
    void soundChanged();

  private:
    struct Shown {
        QString section, background;
        QUrl view;
        QObject* model;
        bool onboarding, junkWaiting, waitingPanel, active, reduceMotion, animationsLive;
        bool operator==(const Shown&) const = default;
    };
    Shown current() const;
    void update();

    AppModel& app_;
    bool reduceMotion_;
    HeaderModel header_;
    SidebarModel sidebar_;
    ToastModel toast_;
    WindowCommands commands_;
    LaunchTasks launchTasks_;
    Shown shown_;
    SoundPlayer* sound_ = nullptr;
};

}  // namespace lumora::app
