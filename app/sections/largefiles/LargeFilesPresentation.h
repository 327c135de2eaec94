// The texts and numbers the large files views show, decided here so that they are tested: sizes,
// the filters' titles and groups, the place rows, the results' summary and action bar, the confirm
// panel and the removal's toast. Each text with values is one localisable text.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/sections/largefiles/LargeFilesFilter.h"
#include "app/shell/model/Toast.h"
#include "engine/records/Volume.h"
#include "engine/removal/CleanReport.h"

namespace lumora::app::largefiles {

// The shared formatter's text, "—" below one byte.
QString sizeText(std::int64_t bytes);

struct FilterItem {
    LargeFilesFilter filter;
    QString title;
};
struct FilterGroup {
    std::optional<QString> title;
    std::vector<FilterItem> items;
};
// The sidebar's four groups: all files, by kind, by size, by last opening.
std::vector<FilterGroup> filterGroups();
// The row title of the filter; "Все файлы" for one not listed.
QString filterTitle(const LargeFilesFilter& filter);

// "Занято <used> · свободно <free>" for the startup volume, "Занято <used>" for any other place.
QString usageLine(const engine::Volume& volume);
// The filled share of the usage bar, 0 to 1.
double usageFraction(const engine::Volume& volume);
// The chosen places' names in list order, joined by ", ".
QString scopeText(const std::vector<engine::Volume>& volumes,
                  const std::set<std::string>& selected);
// "Файлов: <n> · <size> · <scope>".
QString summary(int count, std::int64_t bytes, const QString& scope);
// The places a walk skipped because their disk did not answer, as the list shows paths, in the
// order every list shows names, joined by ", " after one plain sentence; empty when none was
// skipped.
QString notAnsweringText(const QStringList& places);
// The progress screen's amount: one space until something is found.
QString progressAmount(std::int64_t foundBytes);
// The entry delay of the list's row n (0-based): the 15th and later rows share one.
double rowDelay(int index);

// The action bar.
QString caption(int checkedCount);
QString actionTitle(bool deleteImmediately);

// The confirm panel.
QString confirmTitle(int count, bool deleteImmediately);
QString confirmBody(std::int64_t bytes, bool deleteImmediately);
// Empty when every file can be removed.
QString helperWarning(int pendingPrivileged);
// How many of the files stay because their disk is read-only, and that they stay; empty when
// none does. The title and body count and size only the others.
QString readOnlyNote(int pendingReadOnly);
// The panel offering the `count` files the Trash could not take for deletion for good, naming
// the first `offerNamed` of them (`first`, in list order, each cut as a panel quotes a name).
inline constexpr qsizetype offerNamed = 3;
QString offerTitle(const QStringList& first, qsizetype count);
QString offerBody(const QStringList& first, qsizetype count, std::int64_t bytes);

// The removal's toast: it offers the Trash only when files went there. A failure reads in the
// interface language; one that can only be deleted for good is the one named. Every count is
// said, what went beside what failed (RemovalCountsText).
struct RemovalToast {
    QString text;
    bool offersTrash = false;
    ToastKind kind = ToastKind::done;
    bool operator==(const RemovalToast&) const = default;
};
RemovalToast removalToast(const engine::CleanReport& report, bool movedToTrash);

}  // namespace lumora::app::largefiles
