/*
 * Turns counts, byte amounts, volumes and removal reports into finished strings and a few numbers.
 * The functions keep no state of their own and may be called in any order. Most byte amounts go
 * through sizeText, so an amount of zero or less reads as a dash inside the longer sentences too.
 * removalToast boils a report down to a RemovalCounts and leaves the wording of the whole and the
 * toast's kind to the shared functions that take one.
 */
#include "app/sections/largefiles/LargeFilesPresentation.h"

#include <QCoreApplication>

#include <algorithm>

#include "app/kit/text/ByteCountFormatter.h"
#include "app/kit/text/CountText.h"
#include "app/kit/text/ElidedName.h"
#include "app/kit/text/ListText.h"
#include "app/kit/text/Lumora.h"
#include "app/kit/text/SkippedDisks.h"
#include "app/shell/model/AlreadyGoneText.h"
#include "app/shell/model/RemovalCountsText.h"
#include "app/shell/model/RemovalFailureText.h"

namespace lumora::app::largefiles {
namespace {

using Case = LargeFilesFilter::Case;
using engine::FileKind;

}  // namespace

QString sizeText(std::int64_t bytes) {
    return bytes < 1 ? QStringLiteral("—") : sizeFormatter().string(bytes);
}

// Built anew on each call, so the titles are looked up by tr at that moment. The bounds in the
// size titles are plain text: a changed limit in the filter does not reach them by itself.
std::vector<FilterGroup> filterGroups() {
    return {
        {std::nullopt, {{Case::all, Lumora::tr("Все файлы")}}},
        {Lumora::tr("По типу"),
         {{LargeFilesFilter::of(FileKind::archive), Lumora::tr("Архивы")},
          {LargeFilesFilter::of(FileKind::document), Lumora::tr("Документы")},
          {LargeFilesFilter::of(FileKind::image), Lumora::tr("Изображения")},
          {LargeFilesFilter::of(FileKind::movie), Lumora::tr("Фильмы")},
          {LargeFilesFilter::of(FileKind::music), Lumora::tr("Музыка")},
          {LargeFilesFilter::of(FileKind::other), Lumora::tr("Другое")}}},
        {Lumora::tr("По размеру"),
         {{Case::huge, Lumora::tr("Огромные · от 1 ГБ")},
          {Case::medium, Lumora::tr("Средние · 100 МБ–1 ГБ")},
          {Case::small, Lumora::tr("Маленькие · до 100 МБ")}}},
        {Lumora::tr("По дате открытия"),
         {{Case::olderThanYear, Lumora::tr("Больше года назад")},
          {Case::olderThanMonth, Lumora::tr("Больше месяца назад")},
          {Case::lastWeek, Lumora::tr("На прошлой неделе")}}},
    };
}

// Searches the same groups the sidebar gets, so a title is written in one place; the title is
// returned as a copy because the groups live only as long as the loop.
QString filterTitle(const LargeFilesFilter& filter) {
    for (const FilterGroup& group : filterGroups())
        for (const FilterItem& item : group.items)
            if (item.filter == filter) return item.title;
    return Lumora::tr("Все файлы");
}

QString usageLine(const engine::Volume& volume) {
    // With a total of 500 and 120 available this is the text for 380; a difference of zero or less
    // gives the dash.
    const QString used = sizeText(volume.totalBytes - volume.availableBytes);
    if (volume.isStartup)
        return Lumora::tr("Занято %1 · свободно %2").arg(used, sizeText(volume.availableBytes));
    return Lumora::tr("Занято %1").arg(used);
}

double usageFraction(const engine::Volume& volume) {
    const double used = static_cast<double>(std::max<std::int64_t>(volume.usedBytes(), 0));
    // At least 1, so a volume with an unknown or zero total does not divide by zero: 50 used of 0
    // becomes 50 / 1, which the clamp below brings to 1.
    const double total = static_cast<double>(std::max<std::int64_t>(volume.totalBytes, 1));
    return std::clamp(used / total, 0.0, 1.0);
}

QString scopeText(const std::vector<engine::Volume>& volumes,
                  const std::set<std::string>& selected) {
    QStringList names;
    // Walks the volumes, not the set, whose own order is by id; a selected id without a volume in
    // the list adds no name.
    for (const engine::Volume& volume : volumes)
        if (selected.contains(volume.id())) names << QString::fromStdString(volume.name);
    return listText(names);
}

// One arg call with all three values fills the places in a single pass, so a "%1" inside a
// volume's name stays as it is; chained calls would replace it.
QString summary(int count, std::int64_t bytes, const QString& scope) {
    return Lumora::tr("Файлов: %1 · %2 · %3").arg(countText(count), sizeText(bytes), scope);
}

QString notAnsweringText(const QStringList& places) {
    return skippedDisksText(places);
}

// Does not use sizeText, whose dash would otherwise show before the first find.
QString progressAmount(std::int64_t foundBytes) {
    return foundBytes < 1 ? QStringLiteral(" ") : sizeFormatter().string(foundBytes);
}

double rowDelay(int index) {
    // Row 0 gets 0.08, row 5 gets 0.22, and index 14 onwards stays at 0.472, so a long list does
    // not keep its last rows waiting.
    return 0.08 + 0.028 * std::min(index, 14);
}

QString caption(int checkedCount) {
    if (checkedCount == 0) return Lumora::tr("Ничего не выбрано");
    return Lumora::tr("Выбрано файлов: %1").arg(countText(checkedCount));
}

QString actionTitle(bool deleteImmediately) {
    return deleteImmediately ? Lumora::tr("Удалить") : Lumora::tr("В Корзину");
}

QString confirmTitle(int count, bool deleteImmediately) {
    return deleteImmediately ? Lumora::tr("Удалить файлы навсегда: %1?").arg(countText(count))
                             : Lumora::tr("Переместить в Корзину файлы: %1?").arg(countText(count));
}

QString confirmBody(std::int64_t bytes, bool deleteImmediately) {
    return deleteImmediately
               ? Lumora::tr("%1 будет удалено без возможности восстановления.").arg(sizeText(bytes))
               : Lumora::tr("Место (%1) освободится, когда вы очистите Корзину.")
                     .arg(sizeText(bytes));
}

QString helperWarning(int pendingPrivileged) {
    if (pendingPrivileged < 1) return {};
    return Lumora::tr(
               "Без помощника не удалить файлов: %1. Они останутся на месте; установить помощник "
               "можно в Настройках.")
        .arg(countText(pendingPrivileged));
}

QString readOnlyNote(int pendingReadOnly) {
    if (pendingReadOnly < 1) return {};
    return Lumora::tr("С диска только для чтения не удалить файлов: %1. Они останутся на месте.")
        .arg(countText(pendingReadOnly));
}

QString offerTitle(const QStringList& first, qsizetype count) {
    // `count` is the number of all files offered, while `first` holds only names to quote; a
    // single file without a name falls back to the counted title.
    if (count == 1 && !first.isEmpty())
        return Lumora::tr("Удалить «%1» навсегда?").arg(elidedName(first.front()));
    return confirmTitle(static_cast<int>(count), true);
}

QString offerBody(const QStringList& first, qsizetype count, std::int64_t bytes) {
    QStringList shown;
    // mid copes with a list shorter than offerNamed, so one or two names are simply all shown.
    for (const QString& name : first.mid(0, offerNamed)) shown.append(elidedName(name));
    QString listed = listText(shown);
    // For 5 files the three names are followed by "и ещё 2". The rest is counted from offerNamed,
    // not from the names shown, so `first` must hold at least that many names when `count` is
    // larger.
    if (count > offerNamed)
        listed = Lumora::tr("%1 и ещё %2").arg(listed, countText(count - offerNamed));
    return Lumora::tr("%1 — %2 будет удалено без возможности восстановления.")
        .arg(listed, sizeText(bytes));
}

// The removal's run calls this in its background job, so it must work from its arguments and not
// touch the interface.
RemovalToast removalToast(const engine::CleanReport& report, bool movedToTrash) {
    const bool offersTrash = movedToTrash && report.removedCount > 0;
    const std::size_t gone = report.alreadyGone.size();
    const std::size_t changed = report.changed.size();
    const bool failed = !report.failures.empty();
    // Nothing was removed, even in part, and nothing failed: without this case the toast would
    // open with a count of 0 files removed.
    if (!failed && report.removedCount == 0 && report.partlyRemovedCount() == 0 &&
        (gone > 0 || changed > 0)) {
        // Positional, in the field order spelled out by the initialiser at the end: no removed
        // text, nothing partly removed or freed, no failures.
        const RemovalCounts counts{{}, 0, 0, gone, changed, {}};
        return {removalCountsText(counts), false, removalToastKind(counts)};
    }
    // Stays empty when there are failures and no file was removed, so a toast built from failures
    // alone does not claim a removal.
    QString removed;
    if (!failed || report.removedCount > 0) {
        // What the files partly removed freed is said with them.
        const int count = static_cast<int>(report.removedCount);
        // With 900 bytes removed in all, 200 of them from partly removed files, this says 700 and
        // the 200 go into partlyFreed below, so no byte is told twice. tr fills %Ln from the count
        // first, then arg puts the size into %1.
        const QString size = sizeText(report.removedBytes - report.partlyFreedBytes());
        removed = movedToTrash ? Lumora::tr("%Ln файл. в Корзине · %1", nullptr, count).arg(size)
                               : Lumora::tr("%Ln файл. удалено · %1", nullptr, count).arg(size);
    }
    const RemovalCounts counts{.removed = removed,
                               .partlyRemoved = report.partlyRemovedCount(),
                               .partlyFreed = report.partlyFreedBytes(),
                               .alreadyGone = gone,
                               .changed = changed,
                               .failures = failureCounts(report.failures)};
    return {removalCountsText(counts), offersTrash, removalToastKind(counts)};
}

}  // namespace lumora::app::largefiles
