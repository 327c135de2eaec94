// What the storage browser's confirm panel says: whether the items go to the Trash (never those
// already in a Trash), the title and message naming them (each cut as a panel quotes a name)
// with their size, the confirm button, and how the first three icons fan out.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

#include "engine/removal/RemovalMode.h"
#include "engine/storage/StoragePlace.h"

namespace lumora::app::storage {

bool confirmToTrash(std::optional<engine::StorageZone> zone, engine::RemovalMode mode);

// `names` are the names of all pending items, in order.
QString confirmTitle(const QStringList& names, bool toTrash);
QString confirmMessage(const QStringList& names, std::int64_t bytes, bool toTrash);
// The same from the first three names (or fewer) of the `count` pending items.
QString confirmTitle(const QStringList& firstNames, qsizetype count, bool toTrash);
QString confirmMessage(const QStringList& firstNames, qsizetype count, std::int64_t bytes,
                       bool toTrash);
QString confirmButtonTitle(bool toTrash);

// The icon i (0 to 2) of n items: tilted −7°, 0°, +7° when there are several.
double iconRotation(int index, int count);
double iconDelay(int index);

}  // namespace lumora::app::storage
