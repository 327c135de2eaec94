/*
 * Formats a count through the default QLocale, read at each call.
 */
#include "app/kit/text/CountText.h"

#include <QLocale>

namespace lumora::app {

QString countText(std::int64_t count) {
    return QLocale().toString(static_cast<qlonglong>(count));
}

}  // namespace lumora::app
