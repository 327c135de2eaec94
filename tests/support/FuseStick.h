// A removable stick's file system as the FUSE drivers of sticks serve one (ntfs-3g, exfat-fuse),
// mounted at an empty folder for a test: a file system held in memory by a server program of its
// own (lumora-fuse-stick), so the test's process gains no thread and may still fork. Everything on
// it is `owner`'s, as the drivers' "uid=" option shows it; names are up to 255 UTF-16 units, so a
// 300-byte name fits and a 260-letter one does not; a rename with flags (RENAME_NOREPLACE) is
// refused with EINVAL, as those drivers refuse it, and with `Renames::refused` no rename is made
// at all (ENOSYS). With `Modes::shown0755`, every entry shows mode 0755 whatever it was made with
// and a change of mode is taken and forgotten, as FAT, exFAT and NTFS mounted with "uid=" and a
// mask show them; with `Modes::shown0777`, mode 0777, as they show mounted with "uid=" and no mask
// (or "umask=0"), as desktops mount them; with `Modes::shown0700`, files 0600 and folders 0700
// ("fmask=0177,dmask=0077"); with `Modes::shown0444`, files 0444 and folders 0755
// ("fmask=0333,dmask=0022"), so that no one but root opens a file there for writing;
// with `Modes::masked`, files show mode 0600 and folders
// 0755, as they show mounted with "fmask=0177,dmask=0022". With `Modes::asMade`, every entry shows
// the owner and mode it was made with or given, as a FUSE file system passing another's through
// (bindfs) shows them. With `Names::windows`, an entry made or renamed to a name Windows forbids
// (one ending in a space or a dot, holding a control character or one of "*:<>?\|, or a device's
// name, CON, PRN, AUX, NUL, COM1 to COM9 or LPT1 to LPT9 in any case, alone or before a dot) is
// refused with EINVAL, as ntfs-3g refuses it mounted with "windows_names", as desktops mount it;
// `takeEveryName` lets a test write such names, as another system writes them on the stick. With
// `Names::upTo45Bytes`, no name past 45 bytes is taken (ENAMETOOLONG). It can be made to stop
// answering, as a stick or share
// whose driver hangs: whatever asks it anything then waits until it answers again. Unmounted when
// it goes (answering again first), and when the test's process ends. Needs root and /dev/fuse;
// `error` says why it could not mount.
#pragma once

#include <sys/types.h>

#include <string>

namespace lumora::testing {

class FuseStick {
  public:
    enum class Renames { plain, refused };
    enum class Modes { kept, shown0755, shown0777, shown0700, shown0444, masked, asMade };
    enum class Names { utf16, windows, upTo45Bytes };

    FuseStick(std::string point, uid_t owner, gid_t group, Renames renames = Renames::plain,
              Modes modes = Modes::kept, Names names = Names::utf16);
    ~FuseStick();
    FuseStick(const FuseStick&) = delete;
    FuseStick& operator=(const FuseStick&) = delete;

    // Why it is not mounted; empty when it is.
    const std::string& error() const { return error_; }

    // Its server stops (SIGSTOP), then goes on (SIGCONT), answering what waited meanwhile.
    void stopAnswering();
    void answerAgain();

    // Every name is taken from the return on, as a stick written by another system (or a driver
    // that keeps no Windows rule) holds them; with false, names are refused again as the stick
    // was made to. False where the server did not answer.
    bool takeEveryName(bool every = true);

  private:
    std::string point_;
    std::string error_;
    pid_t server_ = -1;
    int life_ = -1;     // the server's standard input: closing it ends the server
    int answers_ = -1;  // its standard output
};

}  // namespace lumora::testing
