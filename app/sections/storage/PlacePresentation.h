// How a place of the storage browser's column is shown: its symbol, the suffix of its
// identifiers, its title, its capacity bar and free-space texts, and the room its row keeps for
// the eject button.
#pragma once

#include <QString>

#include "engine/storage/StoragePlace.h"

namespace lumora::app::storage {

QString placeSymbol(const engine::StoragePlace& place);
// "documents", "trash", …; "startup" or "volume.<title>" for a volume. Two volumes with one title
// share it.
QString placeRowId(const engine::StoragePlace& place);
// "Корзина" for the Trash whatever its title, else the place's title.
QString placeTitle(const engine::StoragePlace& place);
// The place's path without a trailing "/", for its tool tip.
QString placeToolTip(const engine::StoragePlace& place);

// Only volumes reporting a capacity show the bar and the free-space line.
bool showsCapacity(const engine::StoragePlace& place);
// The used part of a bar `width` wide: none when more is free than the volume holds.
double capacityFill(const engine::Volume& volume, double width);
// "Свободно <free> из <total>", free "—" when nothing is free.
QString capacityToolTip(const engine::Volume& volume);
// "Свободно <free>".
QString freeSpaceLine(const engine::Volume& volume);
bool isReadOnly(const engine::StoragePlace& place);

inline constexpr double ejectTrailingPadding = 32;
inline constexpr double plainTrailingPadding = 10;
inline constexpr double volumeVerticalPadding = 7;
// The room above a group's title when another group stands over it.
inline constexpr double placeGroupGap = 14;

}  // namespace lumora::app::storage
