/*
 * Sorts failures from two sources into the engine's kinds: the errno of a failed system call and
 * the kind the helper answered. An errno is first turned into a helper kind and then goes through
 * the same switch, so both sources meet in one table. The argument's type picks the overload.
 */
#include "engine/removal/FailureKind.h"

namespace lumora::engine {

FailureKind failureKindOf(int errnoCode) {
    // The helper sorts the codes of its own failures the same way.
    return failureKindOf(helper_protocol::removalFailureKindOf(errnoCode));
}

FailureKind failureKindOf(helper_protocol::RemovalFailureKind kind) {
    using Helper = helper_protocol::RemovalFailureKind;
    // No helper kind leads to `needsHelper` or `unanswered`, which tell of a helper that gave no
    // answer at all. The switch has no default label, so a compiler that warns about enum switches
    // can point out a new helper kind without a case.
    switch (kind) {
        case Helper::gone:
            return FailureKind::gone;
        case Helper::noPermission:
            return FailureKind::noPermission;
        case Helper::inUse:
            return FailureKind::inUse;
        case Helper::readOnly:
            return FailureKind::readOnly;
        case Helper::protectedPath:
            return FailureKind::protectedPath;
        case Helper::notAllowed:
            return FailureKind::notAllowed;
        case Helper::changed:
            return FailureKind::changed;
        case Helper::trashBusy:
            return FailureKind::trashBusy;
        case Helper::noTrash:
            return FailureKind::noTrash;
        case Helper::notReadable:
            return FailureKind::notReadable;
        case Helper::nameTooLong:
            return FailureKind::nameTooLong;
        case Helper::nameRefused:
            return FailureKind::nameRefused;
        case Helper::noSpace:
            return FailureKind::noSpace;
        case Helper::diskError:
            return FailureKind::diskError;
        case Helper::unreachable:
            return FailureKind::unreachable;
        case Helper::helperBusy:
            return FailureKind::helperBusy;
        // Asked again in parts, so it never stays the answer; a part still refused so was not
        // put to the administrator.
        case Helper::tooManyToName:
            return FailureKind::notAllowed;
        case Helper::systemError:
            return FailureKind::systemError;
        case Helper::other:
            break;
    }
    // Reached by `other` and by a value that matches no case, so every input gets a kind.
    return FailureKind::other;
}

bool onlyForGood(FailureKind kind) {
    // `trashBusy` stays out although the item was not moved either: that move can be tried again.
    return kind == FailureKind::noTrash || kind == FailureKind::notReadable;
}

}  // namespace lumora::engine
