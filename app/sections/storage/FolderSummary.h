// The path bar's summary of the listed folder: "Объектов: <n> · <size>", and " · скрытых: <k>"
// while hidden items are left out of the rows. The count includes hidden items.
#pragma once

#include <QString>

#include <cstdint>

#include "engine/core/DiskSize.h"

namespace lumora::app::storage {

QString folderSummary(std::int64_t itemCount, const engine::DiskSize& total,
                      std::int64_t hiddenCount, bool showsHidden);

}  // namespace lumora::app::storage
