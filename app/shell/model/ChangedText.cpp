/*
 * Words the count of changed items in one place, so it reads the same alone or after other text.
 */
#include "app/shell/model/ChangedText.h"

#include "app/kit/text/CountText.h"
#include "app/kit/text/Lumora.h"

namespace lumora::app {

QString changedText(std::size_t count) {
    return Lumora::tr("Изменилось после составления списка: %1")
        .arg(countText(static_cast<std::int64_t>(count)));
}

QString withChanged(const QString& text, std::size_t count) {
    // Zero adds nothing, so callers can pass the count unchecked.
    if (count == 0) return text;
    if (text.isEmpty()) return changedText(count);
    return text + QStringLiteral(" · ") + changedText(count);
}

}  // namespace lumora::app
