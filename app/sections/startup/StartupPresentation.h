// How the startup section shows its items and its scan: whether an item is on, its schedule,
// subtitle and row tag, which control its row carries and what its menu offers, the loading
// screen's steps, progress, amount and place, the groups' headers, the filter labels and the
// switch-off confirmation's text. Texts are Russian source texts looked up in the application's
// translations; values are filled in with one arg.
#pragma once

#include <QString>
#include <QStringList>

#include <set>
#include <string>
#include <vector>

#include "engine/startup/StartupFilter.h"
#include "engine/startup/StartupItem.h"

namespace lumora::app::startup {

// Launch jobs by their override, else their own flag; items inside applications by the
// override, else whether launchd holds them; the user's login items always.
bool isOn(const engine::StartupItem& item);

// The label when the item has one, else its name.
QString rowTag(const engine::StartupItem& item);

// When the item runs: at login, always, every n seconds or minutes, on a calendar, at load, or
// on demand.
QString schedule(const engine::StartupItem& item);

// The owner, the schedule, a label that differs from the name and the file's path (the home
// folder as "~" when the path lies inside it), joined by " · ".
QString subtitle(const engine::StartupItem& item, const std::string& home);

// The file's path without a trailing "/".
QString filePath(const engine::StartupItem& item);

// The row's control: "spinner" while switching, "settings" for items switched in System
// Settings, "toggle" for launch jobs this program switches, else "lock".
QString control(const engine::StartupItem& item, bool switching);

// The row's context menu, in order: "switchOff" / "switchOn" (then a divider), or
// "openSettings"; then "reveal", "copyLabel" (with a label), "copyPath".
QStringList menu(const engine::StartupItem& item);

// Seconds before a row appears: 0.06 s, then 0.03 s more for each row before it in its group,
// counted to at most 12.
double appearDelay(int position);

// The loading screen's five steps: the four kinds in scan order, then launchd's state.
struct LoadingStep {
    enum class Status { waiting, running, done };
    std::string id;
    QString title;
    Status status = Status::waiting;
    bool operator==(const LoadingStep&) const = default;
};
std::vector<LoadingStep> loadingSteps(const std::set<engine::StartupKind>& readKinds,
                                      bool stateRead);
double loadingProgress(const std::set<engine::StartupKind>& readKinds, bool stateRead);
QString loadingAmount(const std::set<engine::StartupKind>& readKinds);
QString loadingPath(const std::set<engine::StartupKind>& readKinds);

// A group header's title, symbol and explanation.
QString groupTitle(engine::StartupKind kind);
QString groupSymbol(engine::StartupKind kind);
QString groupExplanation(engine::StartupKind kind);

// "Все · 10", …
QString filterLabel(engine::StartupFilter filter, int count);

// The switch-off confirmation's title and explanation.
QString confirmTitle(const engine::StartupItem& item);
QString explanation(const engine::StartupItem& item);

}  // namespace lumora::app::startup
