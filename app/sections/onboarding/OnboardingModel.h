// The first-run screen's presenter: the two permission steps (Full Disk Access, the helper),
// whether "Начать" may be pressed, the hint and hover help that say why not, and the two
// buttons that end onboarding for good.
//
// Full Disk Access is probed when the presenter is made and then every 1.5 s, whether or not
// the application is active; a change either way plays `click`. The same beat re-reads the
// helper's status from its service (no call to the helper); only a change to `enabled` plays
// `click`, and an outdated helper stays outdated. Step 2's button follows the status and is
// disabled while a registration runs, and where none can be tried (test mode); the reason, or a
// failed registration's error, stands under the step's text as the settings' helper row says it.
// Both finishing buttons store "onboarded" = true and end onboarding; no sound. Properties change
// together, signalled once. GUI thread only.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

#include <memory>

#include "app/shell/helper/HelperStatus.h"
#include "app/shell/runtime/RepeatingTick.h"
#include "app/shell/window/RootModel.h"

namespace lumora::app {

class AppModel;

namespace onboarding {
// Step 2's button title by the helper's status; empty once the step is done.
QString helperButtonTitle(const HelperStatus& status);
}  // namespace onboarding

class OnboardingModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The window's root model, whose application model the screen works on.
    Q_PROPERTY(lumora::app::RootModel* root READ root WRITE setRoot NOTIFY rootChanged)
    Q_PROPERTY(bool fullDiskAccess READ fullDiskAccess NOTIFY changed)
    Q_PROPERTY(bool helperDone READ helperDone NOTIFY changed)
    Q_PROPERTY(QString helperButton READ helperButton NOTIFY changed)
    Q_PROPERTY(bool helperButtonEnabled READ helperButtonEnabled NOTIFY changed)
    Q_PROPERTY(QString helperNote READ helperNote NOTIFY changed)
    Q_PROPERTY(bool showsNotInList READ showsNotInList NOTIFY changed)
    Q_PROPERTY(bool startAllowed READ startAllowed NOTIFY changed)
    Q_PROPERTY(bool showsStartHint READ showsStartHint NOTIFY changed)
    Q_PROPERTY(QString startHelp READ startHelp NOTIFY changed)

  public:
    static constexpr double tickInterval = 1.5;

    explicit OnboardingModel(QObject* parent = nullptr);
    // Works on `app` from now on: probes once and starts the beat.
    void attach(AppModel& app);

    RootModel* root() const { return root_; }
    void setRoot(RootModel* root);

    bool fullDiskAccess() const { return fullDiskAccess_; }
    bool askedForAccess() const { return askedForAccess_; }
    bool helperDone() const;
    QString helperButton() const;
    bool helperButtonEnabled() const;
    // Why step 2's button cannot act here; empty where it can.
    QString helperNote() const;
    bool showsNotInList() const { return askedForAccess_ && !fullDiskAccess_; }
    bool startAllowed() const { return fullDiskAccess_ && helperDone(); }
    bool showsStartHint() const { return !startAllowed(); }
    QString startHelp() const;

    // Step 1: remembers the press, touches the protected places, opens the settings pane.
    Q_INVOKABLE void askForAccess();
    Q_INVOKABLE void revealApp();
    // Step 2: registers or reinstalls by the status.
    Q_INVOKABLE void helperAction();
    // "Начать" (only while allowed) and "Позже".
    Q_INVOKABLE void start();
    Q_INVOKABLE void later();
    // One beat of the poll.
    void tick();

  signals:
    void rootChanged();
    void changed();

  private:
    void finish();
    void accessAnswered();

    RootModel* root_ = nullptr;
    AppModel* app_ = nullptr;
    bool fullDiskAccess_ = false;
    bool accessKnown_ = false;  // the probe had answered: a change from then on clicks
    bool askedForAccess_ = false;
    std::unique_ptr<RepeatingTick> beat_;
};

}  // namespace lumora::app
