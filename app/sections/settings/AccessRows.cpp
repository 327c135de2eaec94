/*
 * Turns the helper's status and an optional registration failure into the texts of one settings
 * row. helperRow is the entry point: it always asks subtitle for the second line, then fills
 * either the status text or the button title, never both.
 */
#include "app/sections/settings/AccessRows.h"

#include <QCoreApplication>

#include "app/kit/text/Lumora.h"
#include "app/shell/model/ShellText.h"
#include "helper-protocol/HelperConstants.h"

namespace lumora::app::settings {
namespace {

QString localized(const char* text) {
    return Lumora::tr(text);
}

// The outdated text comes first, so a failure passed along with that status is not shown. In every
// other status, enabled included, a failure becomes the subtitle.
QString subtitle(const HelperStatus& status, const std::optional<HelperFailure>& failure) {
    if (status.kind == HelperStatus::Kind::outdated)
        return localized(QT_TRANSLATE_NOOP("Lumora",
                                           "Запущена старая версия %1. Обновите помощника, чтобы "
                                           "удаление системных папок "
                                           "работало полностью"))
            .arg(QString::fromStdString(status.running));
    if (failure) return helperFailureText(*failure);
    return {};
}

// The switch has no default, so a compiler can warn when a new kind is added. helperRow returns
// before calling this for an enabled helper; that case is listed only for completeness.
QString button(HelperStatus::Kind kind) {
    switch (kind) {
        case HelperStatus::Kind::needsApproval:
            return Lumora::tr("Разрешить в Настройках");
        case HelperStatus::Kind::outdated:
            return Lumora::tr("Обновить", "helper");
        case HelperStatus::Kind::notInstalled:
        case HelperStatus::Kind::unavailable:
        case HelperStatus::Kind::enabled:
            break;
    }
    return Lumora::tr("Установить");
}

}  // namespace

// The version shown for an enabled helper is this build's own constant, while the outdated
// subtitle names the running one from the status.
HelperRow helperRow(const HelperStatus& status, const std::optional<HelperFailure>& failure) {
    if (status.kind == HelperStatus::Kind::enabled)
        return {subtitle(status, failure),
                true,
                Lumora::tr("Установлен · %1").arg(qtext(helper_protocol::HelperConstants::version)),
                {}};
    return {subtitle(status, failure), false, {}, button(status.kind)};
}

}  // namespace lumora::app::settings
