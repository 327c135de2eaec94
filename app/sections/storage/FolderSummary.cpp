/*
 * Builds the one-line count and size text of a folder.
 */
#include "app/sections/storage/FolderSummary.h"

#include <QCoreApplication>

#include "app/kit/text/CountText.h"
#include "app/kit/text/Lumora.h"
#include "app/sections/storage/DiskSizeText.h"

namespace lumora::app::storage {

QString folderSummary(std::int64_t itemCount, const engine::DiskSize& total,
                      std::int64_t hiddenCount, bool showsHidden) {
    // With nothing hidden the short form is used even while hidden items are left out. The item
    // count is passed on whole, without subtracting hiddenCount.
    if (!showsHidden && hiddenCount >= 1)
        return Lumora::tr("Объектов: %1 · %2 · скрытых: %3")
            .arg(countText(itemCount), totalText(total), countText(hiddenCount));
    return Lumora::tr("Объектов: %1 · %2").arg(countText(itemCount), totalText(total));
}

}  // namespace lumora::app::storage
