/*
 * Sorts the errno of a failed removal into a kind of failure, and turns kinds into single letters
 * and back for the wire. The first mapping yields only kinds that a system call can cause;
 * refusals such as `protectedPath` or `trashBusy` have to be chosen elsewhere. The two letter
 * functions are mirror images kept by hand, so a new kind needs a case in both. The functions
 * share no state and can be called in any order.
 */
#include "helper-protocol/RemovalFailureKind.h"

#include <cerrno>

#include "platform/UnreachableFileSystem.h"

namespace lumora::helper_protocol {

// Several codes may fold into one kind, so the errno cannot be recovered from the result: EACCES
// and EPERM both give `noPermission`.
RemovalFailureKind removalFailureKindOf(int errnoCode) {
    switch (errnoCode) {
        case ENOENT:
            return RemovalFailureKind::gone;
        case EACCES:
        case EPERM:
            return RemovalFailureKind::noPermission;
        case EBUSY:
        case ETXTBSY:
            return RemovalFailureKind::inUse;
        case EROFS:
            return RemovalFailureKind::readOnly;
        case ENAMETOOLONG:
            return RemovalFailureKind::nameTooLong;
        case ENOSPC:
        case EDQUOT:
            return RemovalFailureKind::noSpace;
        case EIO:
        case EUCLEAN:
            return RemovalFailureKind::diskError;
        default:
            // Asked only after the cases above, so a code named there keeps its kind whatever this
            // test would say of it: EIO stays `diskError`.
            if (platform::isUnreachableFileSystem(errnoCode))
                return RemovalFailureKind::unreachable;
            // Errno values are positive, so zero or less means that no system call's code was
            // given.
            return errnoCode > 0 ? RemovalFailureKind::systemError : RemovalFailureKind::other;
    }
}

// The switch has no default, so a compiler that checks enum switches can point out a kind added
// without a letter. Letters must stay distinct, or two kinds would read back as one.
char letterOf(RemovalFailureKind kind) {
    switch (kind) {
        case RemovalFailureKind::gone:
            return 'g';
        case RemovalFailureKind::noPermission:
            return 'p';
        case RemovalFailureKind::inUse:
            return 'u';
        case RemovalFailureKind::readOnly:
            return 'r';
        case RemovalFailureKind::protectedPath:
            return 's';
        case RemovalFailureKind::notAllowed:
            return 'n';
        case RemovalFailureKind::changed:
            return 'm';
        case RemovalFailureKind::trashBusy:
            return 'w';
        case RemovalFailureKind::noTrash:
            return 't';
        case RemovalFailureKind::notReadable:
            return 'h';
        case RemovalFailureKind::nameTooLong:
            return 'l';
        case RemovalFailureKind::nameRefused:
            return 'x';
        case RemovalFailureKind::noSpace:
            return 'f';
        case RemovalFailureKind::diskError:
            return 'i';
        case RemovalFailureKind::unreachable:
            return 'c';
        case RemovalFailureKind::tooManyToName:
            return 'q';
        case RemovalFailureKind::helperBusy:
            return 'b';
        case RemovalFailureKind::systemError:
            return 'e';
        // Leaves the switch for the shared return below, which also catches a value outside the
        // enum.
        case RemovalFailureKind::other:
            break;
    }
    return 'o';
}

// Must undo `letterOf`: `noSpace` goes out as 'f', and 'f' comes back as `noSpace`.
RemovalFailureKind kindOfLetter(char letter) {
    switch (letter) {
        case 'g':
            return RemovalFailureKind::gone;
        case 'p':
            return RemovalFailureKind::noPermission;
        case 'u':
            return RemovalFailureKind::inUse;
        case 'r':
            return RemovalFailureKind::readOnly;
        case 's':
            return RemovalFailureKind::protectedPath;
        case 'n':
            return RemovalFailureKind::notAllowed;
        case 'm':
            return RemovalFailureKind::changed;
        case 'w':
            return RemovalFailureKind::trashBusy;
        case 't':
            return RemovalFailureKind::noTrash;
        case 'h':
            return RemovalFailureKind::notReadable;
        case 'l':
            return RemovalFailureKind::nameTooLong;
        case 'x':
            return RemovalFailureKind::nameRefused;
        case 'f':
            return RemovalFailureKind::noSpace;
        case 'i':
            return RemovalFailureKind::diskError;
        case 'c':
            return RemovalFailureKind::unreachable;
        case 'q':
            return RemovalFailureKind::tooManyToName;
        case 'b':
            return RemovalFailureKind::helperBusy;
        case 'e':
            return RemovalFailureKind::systemError;
        // The letter 'o' has no case of its own and lands here with the unknown ones, so `other`
        // survives the round trip too.
        default:
            return RemovalFailureKind::other;
    }
}

}  // namespace lumora::helper_protocol
