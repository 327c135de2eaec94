/*
 * Turns the outcome of opening a settings pane into feedback: a failure shows an information
 * toast, and the outcome is passed back unchanged.
 */
#include "app/shell/model/SettingsPaneToast.h"

#include "app/kit/text/Lumora.h"
#include "app/shell/desktop/FullDiskAccess.h"
#include "app/shell/model/AccessWatch.h"
#include "app/shell/model/AppModel.h"

namespace lumora::app {

QString noSettingsPaneText() {
    return Lumora::tr("На этом компьютере нет Системных настроек macOS — открывать нечего");
}

bool sayWhenNoSettingsPane(AppModel& app, bool opened) {
    if (!opened) app.showToast(noSettingsPaneText().toStdString(), ToastKind::information);
    return opened;
}

void askForFullDiskAccess(AppModel& app) {
    app.fullDiskAccess().ask();
    // The returned outcome is dropped, since the toast is the whole reaction here.
    sayWhenNoSettingsPane(app, openFullDiskAccessSettings(app.environment().workspace));
}

}  // namespace lumora::app
