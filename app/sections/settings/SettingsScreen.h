// The settings view's own state while it is on screen: Full Disk Access (probed when the view is
// made, then every 2.0 s while the application is active, with the helper's status re-read from
// its service at the same beat and once on appearing) and the access rows built from it. The
// helper's buttons are disabled while a registration runs and where none can be tried (test
// mode, which the subtitle then says). Properties signal together. GUI thread only.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

#include "app/sections/settings/AccessRows.h"
#include "app/sections/settings/SettingsModel.h"
#include "app/shell/runtime/RepeatingTick.h"

namespace lumora::app {

class SettingsScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(lumora::app::SettingsModel* model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(bool fullDiskAccess READ fullDiskAccess NOTIFY changed)
    Q_PROPERTY(QString helperSubtitle READ helperSubtitle NOTIFY changed)
    Q_PROPERTY(bool helperCurrent READ helperCurrent NOTIFY changed)
    Q_PROPERTY(QString helperStatusText READ helperStatusText NOTIFY changed)
    Q_PROPERTY(QString helperButton READ helperButton NOTIFY changed)
    Q_PROPERTY(bool helperButtonEnabled READ helperButtonEnabled NOTIFY changed)

  public:
    static constexpr double tickInterval = 2.0;

    using QObject::QObject;

    SettingsModel* model() const { return model_; }
    void setModel(SettingsModel* model);

    bool fullDiskAccess() const { return fullDiskAccess_; }
    settings::HelperRow helperRow() const;
    QString helperSubtitle() const { return helperRow().subtitle; }
    bool helperCurrent() const { return helperRow().current; }
    QString helperStatusText() const { return helperRow().statusText; }
    QString helperButton() const { return helperRow().button; }
    bool helperButtonEnabled() const;

    // "Открыть Настройки": touches the protected places, then opens the settings pane.
    Q_INVOKABLE void askForAccess();
    // The helper row's button: registers or reinstalls by the status.
    Q_INVOKABLE void helperAction();
    // One beat: nothing while the application is inactive.
    void tick();

  signals:
    void modelChanged();
    void changed();

  private:
    void accessAnswered();

    QPointer<SettingsModel> model_;
    bool fullDiskAccess_ = false;
    std::unique_ptr<RepeatingTick> beat_;
};

}  // namespace lumora::app
