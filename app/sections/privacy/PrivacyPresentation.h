// What the privacy section's screens say and how they look, as pure functions of the model's
// values: the progress screen's path, amount and steps; a permission row's tag, title,
// subtitle, target label, icons and tool tip; the confirmation's display name, title and
// explanation; the category tiles' colours; and the entrance delays of the two lists.
//
// Interface texts are looked up in the translations (context "PrivacyViews"); texts from the
// databases and the disk are passed through unchanged, to be shown as plain text.
#pragma once

#include <QColor>
#include <QString>
#include <QVariantList>

#include <array>
#include <optional>
#include <set>
#include <string>

#include "app/kit/screens/ScreenRows.h"
#include "engine/privacy/PrivacyItem.h"

namespace lumora::app::privacy {

// The user store's path with a leading home folder shortened to "~"; only a home followed by
// "/" is shortened, and a home of "/" is left alone.
QString progressPath(const std::string& userDatabase, const std::string& home);
// "Баз прочитано: <n>".
QString progressAmount(std::size_t readStores);
// Stores read out of all stores.
double progressFraction(std::size_t readStores);
// The two steps ("user", "system") as the progress screen takes them.
QList<ProgressStepRow> progressSteps(const std::set<engine::TCCStore>& readStores);

// "<short service>.<client id>", then "→<target id>" for an automation permission.
QString rowTag(const engine::PrivacyItem& item);
// The client's name, or "Программа удалена" for a removed application known by no name.
QString rowTitle(const engine::PrivacyItem& item);
// The target's name when installed, else its id.
QString targetLabel(const engine::PrivacyClient& target);
// The parts that apply, joined by " · "; `modified` formats a date (seconds since 1970).
QString rowSubtitle(const engine::PrivacyItem& item, const QString& modified);
// The date as the subtitle shows it, short, without time, never broken across lines.
QString modifiedText(double secondsSince1970);
// Why the permission is changed only in System Settings.
QString blockedExplanation(engine::PrivacyResetBlock block);

// The image source of a client's icon: its own application's or program's when it is installed,
// else the generic one of its kind, which no file is looked at for; dimmed when not its own.
QString clientIcon(const engine::PrivacyClient& client);
bool clientIconDimmed(const engine::PrivacyClient& client);

// The client's name as the confirmation uses it: its name when known, else its id.
QString displayName(const engine::PrivacyClient& client);
QString confirmTitle(const engine::PrivacyItem& item);
QString confirmExplanation(const engine::PrivacyItem& item, bool helperMissing);

// The light and the dark colour of a category's tile gradient.
std::array<QColor, 2> categoryColors(const std::string& categoryID);

// Entrance delays in seconds of the category column's rows and of the permission rows.
double categoryRowDelay(int index);
double permissionRowDelay(int index);

}  // namespace lumora::app::privacy
