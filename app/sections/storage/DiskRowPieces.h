// The pieces both presentations of the storage browser's rows are drawn from: the size text,
// the size bar's fill, the date or "На уровень выше" line, the lock mark's rule and the dimming
// of hidden rows. The ".." row has no size, no date and never a lock.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

#include "engine/storage/DiskRow.h"

namespace lumora::app::storage {

struct SizeBarMetrics {
    double width;        // W
    double height;       // H
    double minimumFill;  // m
};
inline constexpr SizeBarMetrics tableBar{40, 4, 2};
inline constexpr SizeBarMetrics largeBar{96, 5, 3};

// The fill's width: none without a size, a folder total or any bytes; the whole bar past the
// total; never below the minimum otherwise.
std::optional<double> sizeBarFill(const std::optional<engine::DiskSize>& size, std::int64_t total,
                                  const SizeBarMetrics& metrics);
// The bar shows once the row has a size.
double sizeBarOpacity(const engine::DiskRow& row);

// Empty for the ".." row, "Диск не отвечает" for a mount that did not answer, else the row's
// size text.
QString rowSizeText(const engine::DiskRow& row);
QString notAnsweringText();
// "Часть папок внутри недоступна: размер может быть больше" for an incomplete size, else empty.
QString rowSizeToolTip(const engine::DiskRow& row);
// The table's date column: empty for the ".." row and a mount that did not answer, else the
// short date and time.
QString rowDateText(const engine::DiskRow& row);
// The large rows' second line: "На уровень выше" for the ".." row, "Диск не отвечает" for a
// mount that did not answer, else the date.
QString rowSecondLine(const engine::DiskRow& row);
// ".." for the ".." row, else the name.
QString rowName(const engine::DiskRow& row);
// The locale's abbreviated date with its short time, for seconds since 1970.
QString modifiedText(double secondsSince1970);

// A row is protected when no route may remove it; never the ".." row.
bool rowProtected(const engine::DiskRow& row, bool hasRoute);
double rowOpacity(const engine::DiskRow& row);

// What a row's lock says: protected, or on a read-only disk that.
QString lockToolTip(bool readOnly);
// The words a removal that failed on a read-only disk is said in.
QString readOnlyDiskText();
QString pendingLabel();

}  // namespace lumora::app::storage
