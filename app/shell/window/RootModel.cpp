/*
 * Gathers what the window shows from the application model and its section models, and signals the
 * views once when any of it differs. The getters read those models live; the stored snapshot only
 * decides whether `changed` is emitted. Model signals and the reduced-motion setter all lead to
 * `update`, which compares a fresh snapshot with the last.
 */
#include "app/shell/window/RootModel.h"

#include "app/shell/helper/HelperSensorSwitch.h"
#include "app/shell/model/AppModel.h"
#include "app/shell/model/SectionModel.h"
#include "app/shell/model/ShellText.h"

namespace lumora::app {
RootModel::RootModel(AppModel& app, bool reduceMotion, QObject* parent)
    : QObject(parent),
      app_(app),
      reduceMotion_(reduceMotion),
      header_(app),
      sidebar_(app, helperMotionSensor(app)),
      toast_(app),
      commands_(&app),
      launchTasks_(app) {
    for (auto signal :
         {&AppModel::sectionChanged, &AppModel::showOnboardingChanged, &AppModel::isActiveChanged})
        connect(&app_, signal, this, &RootModel::update);
    // The confirmation layer watches these from the window's first frame: make them now, in the
    // order it asks for them.
    for (AppSection section : confirmingSections) app_.sectionModel(section);
    SectionModel& junk = app_.sectionModel(AppSection::junk);
    // Waiting needs both the phase and a listed application, and either can change alone, so both
    // signals are followed.
    connect(&junk, &SectionModel::phaseChanged, this, &RootModel::update);
    connect(&junk, &SectionModel::waitingAppsChanged, this, &RootModel::update);
    shown_ = current();
}

// The values fill `Shown` by position: its six flags in a row could swap without a compile error,
// so keep the declared order. A property notified by `changed` needs its value here, or a change
// in it alone goes unsignalled.
RootModel::Shown RootModel::current() const {
    return {section(),     backgroundSection(), sectionView(), sectionModel(), showOnboarding(),
            junkWaiting(), showsWaitingPanel(), isActive(),    reduceMotion_,  animationsLive()};
}

void RootModel::update() {
    Shown now = current();
    if (now == shown_) return;
    // Stored before the signal, so a slot that leads back here compares with the new state.
    shown_ = now;
    emit changed();
}

QString RootModel::section() const {
    return qtext(rawValue(app_.section()));
}

bool RootModel::showOnboarding() const {
    return app_.showOnboarding();
}

QString RootModel::backgroundSection() const {
    return app_.showOnboarding() ? qtext(rawValue(AppSection::junk)) : section();
}

QUrl RootModel::sectionView() const {
    return app_.sectionModel(app_.section()).view();
}

QObject* RootModel::sectionModel() const {
    return &app_.sectionModel(app_.section());
}

QObject* RootModel::junk() const {
    return &app_.sectionModel(AppSection::junk);
}

QObject* RootModel::largeFiles() const {
    return &app_.sectionModel(AppSection::largeFiles);
}

QObject* RootModel::uninstaller() const {
    return &app_.sectionModel(AppSection::uninstaller);
}

QObject* RootModel::disk() const {
    return &app_.sectionModel(AppSection::disk);
}

QObject* RootModel::privacy() const {
    return &app_.sectionModel(AppSection::privacy);
}

QObject* RootModel::startup() const {
    return &app_.sectionModel(AppSection::startup);
}

void RootModel::setSound(SoundPlayer* sound) {
    if (sound == sound_) return;
    sound_ = sound;
    emit soundChanged();
}

bool RootModel::junkWaiting() const {
    SectionModel& junk = app_.sectionModel(AppSection::junk);
    return junk.phase() == "waitingForApps" && junk.hasWaitingApps();
}

// Junk can go on waiting while another section shows: `junkWaiting` then stays true and the panel
// is hidden.
bool RootModel::showsWaitingPanel() const {
    return !app_.showOnboarding() && app_.section() == AppSection::junk && junkWaiting();
}

bool RootModel::testMode() const {
    return app_.sandbox().has_value();
}

// Setting the same value again signals nothing, since `update` finds an equal snapshot.
void RootModel::setReduceMotion(bool on) {
    reduceMotion_ = on;
    update();
}

bool RootModel::isActive() const {
    return app_.isActive();
}

bool RootModel::animationsLive() const {
    return app_.isActive() && !reduceMotion_;
}

}  // namespace lumora::app
