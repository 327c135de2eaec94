/*
 * Turns a row of the storage browser into the strings and numbers its views draw, keeping no state
 * between calls, so they may come in any order. The size and date texts test the row's kind before
 * its data: the parent link first, then a mount that did not answer, and only then a value is
 * formatted. The date column and the second line both end in modifiedText, so one date reads the
 * same in either.
 */
#include "app/sections/storage/DiskRowPieces.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

#include <algorithm>

#include "app/kit/text/DateText.h"
#include "app/kit/text/Lumora.h"
#include "app/sections/storage/DiskSizeText.h"
#include "app/shell/model/RemovalFailureText.h"
#include "app/shell/model/ShellText.h"

namespace lumora::app::storage {
std::optional<double> sizeBarFill(const std::optional<engine::DiskSize>& size, std::int64_t total,
                                  const SizeBarMetrics& metrics) {
    // The total is tested before the division below, which a zero total would break.
    if (!size || total < 1 || size->bytes < 1) return std::nullopt;
    double fraction = static_cast<double>(size->bytes) / static_cast<double>(total);
    if (fraction > 1) return metrics.width;
    // With tableBar, a quarter of the total fills 10 of 40, while a hundredth would fill 0.4 and
    // is raised to 2.
    return std::max(fraction * metrics.width, metrics.minimumFill);
}

double sizeBarOpacity(const engine::DiskRow& row) {
    // A known size of zero bytes gives 1 here, though sizeBarFill gives it no fill.
    return row.size ? 1 : 0;
}

QString rowSizeText(const engine::DiskRow& row) {
    if (row.entry.isParentLink()) return {};
    if (row.entry.notAnswering) return notAnsweringText();
    return sizeText(row.size);
}

QString notAnsweringText() {
    return Lumora::tr("Диск не отвечает");
}

QString rowSizeToolTip(const engine::DiskRow& row) {
    if (row.size && !row.size->complete)
        return Lumora::tr("Часть папок внутри недоступна: размер может быть больше");
    return {};
}

QString modifiedText(double secondsSince1970) {
    // Multiplied before the cast, so that fractions of a second survive as milliseconds: 1.5
    // becomes 1500.
    return abbreviatedLocalDateTime(static_cast<qint64>(secondsSince1970 * 1000));
}

QString rowDateText(const engine::DiskRow& row) {
    if (row.entry.isParentLink() || row.entry.notAnswering) return {};
    return modifiedText(row.modified());
}

QString rowSecondLine(const engine::DiskRow& row) {
    if (row.entry.isParentLink()) return Lumora::tr("На уровень выше");
    if (row.entry.notAnswering) return notAnsweringText();
    return modifiedText(row.modified());
}

QString rowName(const engine::DiskRow& row) {
    if (row.entry.isParentLink()) return QStringLiteral("..");
    return qtext(row.name());
}

bool rowProtected(const engine::DiskRow& row, bool hasRoute) {
    return !row.entry.isParentLink() && !hasRoute;
}

double rowOpacity(const engine::DiskRow& row) {
    return row.entry.isHidden ? 0.45 : 1;
}

QString lockToolTip(bool readOnly) {
    return readOnly ? readOnlyDiskText() : Lumora::tr("Защищено от удаления");
}

QString readOnlyDiskText() {
    // Worded by its failure kind through removalFailureText, so the lock's tooltip and a failed
    // removal cannot drift apart.
    return removalFailureText({"", "", engine::FailureKind::readOnly});
}

QString pendingLabel() {
    return Lumora::tr("Считаю размер…");
}

}  // namespace lumora::app::storage
