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
    changed,        // no longer the item that was listed: left where it is
    // Not moved: the Trash was busy, or changed meanwhile by another process; to be tried again.
    trashBusy,
    // Not moved to the Trash: it can only be deleted for good.
    noTrash,      // its file system is the system's own, and no Trash of the user's is on it
    notReadable,  // the caller could not read it; the Trash would hand it over to them
    // A system call failed:
    nameTooLong,  // a name or path longer than the file system takes
    nameRefused,  // a name the file system takes no item under (one ending in a space, say)
    noSpace,      // no room left on the file system, or the owner's quota is used up
    diskError,    // the disk could not be read or written
    unreachable,  // the file system no longer answers (a server gone, a stick pulled)
    // Not asked: more of the request's items need naming in the administrator's question than
    // one question shows; sent again in parts, each is asked about.
    tooManyToName,
    // Not asked: the helper's own work took the time it had to look the item up (no file system
    // held it); sent again, or fewer at a time, it is looked up.
    helperBusy,
    systemError,  // for any other reason
    other,        // not a system call's failure: the text says why
};

// The kind of a failed system call's errno (`systemError` for a code without a kind of its
// own); `other` for no code.
RemovalFailureKind removalFailureKindOf(int errnoCode);

char letterOf(RemovalFailureKind kind);
RemovalFailureKind kindOfLetter(char letter);

}  // namespace lumora::helper_protocol
