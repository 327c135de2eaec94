// What the storage browser's floating selection bar says: its caption, total, button title and
// the notice beside the button when the selection cannot be removed. The notice that asks for
// the helper wins over the others, since installing the helper may be all it takes; on a
// read-only disk the notice says so, rather than that the items are protected.
#pragma once

#include <QString>

#include <cstdint>

#include "engine/removal/RemovalMode.h"

namespace lumora::app::storage {

enum class SelectionNotice { none, needsHelper, readOnly, protectedItems };

// "Выбрано: <n>".
QString selectionCaption(std::int64_t count);
// "В Корзину" for the Trash, else "Удалить".
QString removeButtonTitle(engine::RemovalMode mode);
SelectionNotice selectionNotice(bool canDelete, bool needsHelper, bool readOnly);
// The notice's words; none for none.
QString noticeText(SelectionNotice notice);

QString needsHelperText();
QString needsHelperToolTip();

}  // namespace lumora::app::storage
