// A control that opens a pane of the system's settings (Full Disk Access, a privacy category,
// the login items) never does nothing silently: where this system has no such pane, the same
// toast says so in every section.
#pragma once

#include <QString>

namespace lumora::app {

class AppModel;

// The toast's text, in the interface language.
QString noSettingsPaneText();

// Shows that toast when `opened` is false (none of the pane's links opened); answers `opened`.
bool sayWhenNoSettingsPane(AppModel& app, bool opened);

// Opens Full Disk Access in the system's settings, or says there is none. The program reads the
// protected places again (off the GUI thread), so that a system with the pane lists it there.
void askForFullDiskAccess(AppModel& app);

}  // namespace lumora::app
