/*
 * Words a helper failure twice: translated for the interface and in fixed English for the log.
 * Both start from a sentence chosen by kind and add the system's detail when there is some; the
 * exit status goes to the log alone.
 */
#include "app/shell/helper/HelperFailure.h"

#include <QCoreApplication>

#include "app/kit/text/Lumora.h"

namespace lumora::app {
namespace {

using Kind = HelperFailure::Kind;

QString kindText(Kind kind) {
    switch (kind) {
        case Kind::notApproved:
            return Lumora::tr("Администратор не разрешил установить помощника");
        case Kind::notAuthorised:
            return Lumora::tr("Системе не хватило прав, чтобы установить помощника");
        case Kind::installFailed:
            return Lumora::tr("Помощник не установился");
        case Kind::noPolkit:
            return Lumora::tr("Для установки помощника нужен polkit, а его в системе нет");
        case Kind::testMode:
            break;
    }
    // The testMode case breaks to this return, so the function has a result on every path while
    // the switch, having no default, lets the compiler point out a newly added kind.
    return Lumora::tr("В тестовом режиме помощник не используется");
}

const char* kindName(Kind kind) {
    switch (kind) {
        case Kind::notApproved:
            return "the administrator's approval was not given";
        case Kind::notAuthorised:
            return "not authorised to install the helper";
        case Kind::installFailed:
            return "the helper's installation failed";
        case Kind::noPolkit:
            return "pkexec cannot be run: polkit is not installed";
        case Kind::testMode:
            break;
    }
    return "test mode uses no helper";
}

}  // namespace

QString helperFailureText(const HelperFailure& failure) {
    if (failure.detail.empty()) return kindText(failure.kind);
    // Both values go in with one arg() call, so a "%1" inside the system's words is not replaced
    // in turn.
    return Lumora::tr("%1 (%2)", "a failure with the system's words")
        .arg(kindText(failure.kind), QString::fromStdString(failure.detail));
}

std::string helperFailureLogText(const HelperFailure& failure) {
    std::string text = kindName(failure.kind);
    // A script may fail without a word: its status is then all the log can say.
    if (failure.exitStatus != 0)
        text += " (exit status " + std::to_string(failure.exitStatus) + ")";
    // Example: installFailed with status 3 and detail "disk full" gives "the helper's installation
    // failed (exit status 3): disk full"; with status 0 and no detail only the sentence remains.
    return failure.detail.empty() ? text : text + ": " + failure.detail;
}

}  // namespace lumora::app
