// What a home is and whose, judged once for a question or a batch of them.
//
// The account's own home is the one the account database (or the account's own environment)
// writes, and every path it is reached by: its links resolved, and each place the mount table
// shows its folder again (a bind mount of "/var/home" at "/home", a btrfs pool's top mounted
// beside its subvolumes). Other accounts' homes are those the account database lists, their
// holding folders resolved and seen at every such place too; the home itself of another account
// is never asked (it may be an automount, or a network mount that does not answer). No path is a
// home by its shape ("/home/x", "/var/home/x", a folder beside the home): only these are. A home
// of fewer than two components ("/", "/root") holds nothing, for it would make a system folder a
// home's; another account sharing the account's home, or holding it, is no other home.
// Compared exactly, as the Linux file system names things.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/MountTable.h"

namespace lumora::platform {

class FileProbe;

class AccountHomes {
  public:
    // No home known, the account's nor any other.
    AccountHomes() = default;

    // The account whose home is written `home`, among the accounts `probe` lists, resolved by
    // `probe` and seen at the places of `mounts` (the probe's own table when none is given).
    static AccountHomes judged(std::string_view home, const FileProbe& probe);
    static AccountHomes judged(std::string_view home, const FileProbe& probe,
                               const std::vector<MountRecord>& mounts);
    // The same asking the file system of the account's own home alone: other accounts' homes
    // as the account database and the mount table give them, no folder of theirs resolved.
    static AccountHomes listed(std::string_view home, const FileProbe& probe,
                               const std::vector<MountRecord>& mounts);
    // The home as written and where the mounts of its file system show it again, asking nothing
    // of any file system nor of the account database; no other account known.
    static AccountHomes placed(std::string_view home, const std::vector<MountRecord>& mounts);
    // The home as written alone: nothing resolved, no other account known.
    static AccountHomes written(std::string_view home);

    // Whether anything at all is known: a home of the account's or of another.
    bool known() const { return !own_.empty() || !others_.empty(); }
    // The account's home as written (one trailing "/" dropped); empty when it holds nothing.
    const std::string& home() const;
    // Every path the account's home is reached by, the written one first.
    const std::vector<std::string>& own() const { return own_; }
    // Every path another account's home is reached by.
    const std::vector<std::string>& others() const { return others_; }

    // The path of the account's home that `path` is at or inside; empty when none.
    std::string_view ownHolding(std::string_view path) const;
    // `path` is inside the account's home, reached any way.
    bool isInOwn(std::string_view path) const;
    // `path` is at or inside another account's home (one inside the account's own home too).
    bool isInOthers(std::string_view path) const;
    // `path` holds, or is, the account's home reached some way.
    bool holdsOwn(std::string_view path) const;
    // `path` lies inside some account's home, the account's own or another's.
    bool isInsideAHome(std::string_view path) const;

    // The same judgement, the account's home also reached at `place` (found by resolving a path
    // there into the home).
    AccountHomes reachedAlsoAt(std::string place) const;

    // Every place `path` is reached at by the mounts of its file system: `path` first, then
    // where other mounts of the same device show the same folder.
    static std::vector<std::string> placesOf(const std::string& path,
                                             const std::vector<MountRecord>& mounts);

  private:
    static AccountHomes judgedBy(std::string_view home, const FileProbe& probe,
                                 const std::vector<MountRecord>& mounts, bool resolvingOthers);

    std::vector<std::string> own_;
    std::vector<std::string> others_;
};

}  // namespace lumora::platform
