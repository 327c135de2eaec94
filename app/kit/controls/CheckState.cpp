/*
 * Turns a check state into the colours, symbol name and spoken word of its mark. On and mixed
 * share fill, stroke and shadow, so only the glyph and the word tell them apart.
 */
#include "app/kit/controls/CheckState.h"

#include "app/kit/text/Lumora.h"
#include "app/kit/theme/Palette.h"

#include <QCoreApplication>

namespace lumora::app::checks {

QColor fill(CheckState state, const QColor& accent) {
    return state == CheckState::off ? QColor(Qt::transparent) : accent;
}

QColor stroke(CheckState state, const QColor& accent) {
    return state == CheckState::off ? colors::white(0.34) : accent;
}

QString glyph(CheckState state) {
    switch (state) {
        case CheckState::on:
            return QStringLiteral("checkmark");
        case CheckState::mixed:
            return QStringLiteral("minus");
        case CheckState::off:
            break;
    }
    // Off ends here with an empty name, which CheckMark tests for. The switch has no default, so a
    // compiler can warn about a state added without a case.
    return {};
}

QColor shadow(CheckState state) {
    return state == CheckState::off ? QColor(Qt::transparent) : colors::black(0.18);
}

QString accessibilityValue(CheckState state) {
    switch (state) {
        case CheckState::on:
            return Lumora::tr("выбрано");
        case CheckState::mixed:
            return Lumora::tr("частично");
        case CheckState::off:
            break;
    }
    return Lumora::tr("не выбрано");
}

}  // namespace lumora::app::checks

namespace lumora::app {

QString CheckStyle::accessibilityValue(Check::State state) {
    return checks::accessibilityValue(state);
}

}  // namespace lumora::app
