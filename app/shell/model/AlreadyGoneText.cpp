/*
 * Words the count of items already gone, alone or after another text.
 */
#include "app/shell/model/AlreadyGoneText.h"

#include <QCoreApplication>

#include "app/kit/text/CountText.h"
#include "app/kit/text/Lumora.h"

namespace lumora::app {

QString alreadyGoneText(std::size_t count) {
    return Lumora::tr("Уже удалено ранее: %1").arg(countText(static_cast<std::int64_t>(count)));
}

QString withAlreadyGone(const QString& text, std::size_t count) {
    // Tested first, so an empty text with nothing gone stays empty.
    if (count == 0) return text;
    if (text.isEmpty()) return alreadyGoneText(count);
    return text + QStringLiteral(" · ") + alreadyGoneText(count);
}

}  // namespace lumora::app
