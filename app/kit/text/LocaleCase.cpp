/*
 * Upper-cases text by the rules of the current default QLocale.
 */
#include "app/kit/text/LocaleCase.h"

#include <QLocale>

namespace lumora::app {

QString upperCased(const QString& text) {
    return QLocale().toUpper(text);
}

}  // namespace lumora::app
