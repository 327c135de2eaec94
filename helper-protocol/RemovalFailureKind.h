// Why a path was not removed, beside the text that says so: the application words each kind
// in the interface language, as it does its own failures.
//
// On the wire each kind is one letter (`letterOf`); a letter this build does not know reads as
// `other`, so a later helper's new kinds still reach the user with their text.
#pragma once

namespace lumora::helper_protocol {

enum class RemovalFailureKind {
    gone,           // nothing at the path any more
    noPermission,   // the rights do not reach it
    inUse,          // busy: mounted, or a program running from it
    readOnly,       // on a file system mounted read-only
    protectedPath,  // refused by the path-safety policy
    notAllowed,     // the request was not authorised
    // Not moved to the Trash: it can only be deleted for good.
    noTrash,      // its file system is the system's own, and no Trash of the user's is on it
    notReadable,  // the caller could not read it; the Trash would hand it over to them
    other,
};

// The kind of a failed system call's errno; `other` for a code without a kind of its own.
RemovalFailureKind removalFailureKindOf(int errnoCode);

char letterOf(RemovalFailureKind kind);
RemovalFailureKind kindOfLetter(char letter);

}  // namespace lumora::helper_protocol
