/*
 * Turns the text of the kernel's mount table into records, then narrows them to the mounts worth
 * showing to a user. Data runs one way: `read` hands the whole text to `parse`, which builds a
 * record from each well-formed line; `userVisible` keeps the records that pass the tests of type
 * and place, and `disks` reduces those further to one per device. The table's order must survive
 * up to `userVisible`, because a later record on the same mount point hides an earlier one. Homes
 * are judged through `AccountHomes`, either passed in or built from one home path.
 */
#include "platform/MountTable.h"

#include <sys/sysmacros.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <optional>
#include <sstream>
#include <unordered_set>

#include "platform/AccountHomes.h"
#include "platform/PathRules.h"
#include "platform/Text.h"

namespace lumora::platform::MountTable {
namespace {

namespace path = platform::path;

// Mount points hold space, tab, line feed and backslash as three octal digits after "\".
std::string unescaped(std::string_view field) {
    std::string out;
    out.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        // The bound makes sure three characters follow the backslash; one without three octal
        // digits after it is copied as it stands.
        if (field[i] == '\\' && i + 3 < field.size()) {
            std::string_view digits = field.substr(i + 1, 3);
            if (std::all_of(digits.begin(), digits.end(),
                            [](char c) { return c >= '0' && c <= '7'; })) {
                // For "\040" this gives 0 * 64 + 4 * 8 + 0 = 32, a space.
                out.push_back(static_cast<char>((digits[0] - '0') * 64 + (digits[1] - '0') * 8 +
                                                (digits[2] - '0')));
                i += 3;
                continue;
            }
        }
        out.push_back(field[i]);
    }
    return out;
}

bool hasOption(std::string_view options, std::string_view option) {
    // Whole pieces are compared, so "ro" is not found inside "errors=remount-ro".
    std::vector<std::string> all = text::pieces(options, ',');
    return std::find(all.begin(), all.end(), option) != all.end();
}

// The value of "name=value" among the options, escapes decoded; empty when absent.
std::string optionValue(std::string_view options, std::string_view name) {
    // The list is split before anything is decoded, so a comma written as "\054" stays within its
    // value. The "=" must follow the name directly, which keeps a longer option name from
    // matching.
    for (const std::string& o : text::pieces(options, ','))
        if (o.size() > name.size() && o.starts_with(name) && o[name.size()] == '=')
            return unescaped(std::string_view(o).substr(name.size() + 1));
    return {};
}

// A decimal number of at most `maxDigits` digits, nothing else.
template <class Number>
bool parseNumber(std::string_view digits, std::size_t maxDigits, Number& out) {
    // The digit limit is the only guard against overflow, so callers choose it to fit the type: 9
    // digits stay below 2^32 and 19 below 2^64. On failure `out` may hold a partial number ("12x"
    // leaves 12), so it counts only when the answer is true.
    if (digits.empty() || digits.size() > maxDigits) return false;
    out = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return false;
        out = out * 10 + static_cast<Number>(c - '0');
    }
    return true;
}

bool parseDevice(std::string_view text, unsigned& major, unsigned& minor) {
    std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) return false;
    return parseNumber(text.substr(0, colon), 9, major) &&
           parseNumber(text.substr(colon + 1), 9, minor);
}

// Fields: id, parent, major:minor, root, mount point, options, optional fields..., "-",
// type, source, super options.
std::optional<MountRecord> record(std::string_view line) {
    // Splitting comes before decoding: a space within a mount point is still "\040" here and
    // cannot shift the later fields.
    std::vector<std::string> f = text::pieces(line, ' ');
    // The number of optional fields varies, so the type, source and super options are found by
    // their distance from the "-", not by a fixed index.
    auto separator = std::find(f.begin(), f.end(), "-");
    // These checks cover every index used below: `f[0]` to `f[5]` lie before the separator, and
    // `separator[1]` to `separator[3]` exist after it.
    if (f.size() < 6 || separator == f.end() || f.end() - separator < 4 ||
        separator - f.begin() < 6)
        return std::nullopt;
    MountRecord r;
    if (!parseNumber(f[0], 19, r.id)) return std::nullopt;
    if (!parseDevice(f[2], r.major, r.minor)) return std::nullopt;
    r.root = unescaped(f[3]);
    r.mountPoint = unescaped(f[4]);
    r.fileSystemType = separator[1];
    r.source = unescaped(separator[2]);
    // A mount can be read-only by its own options while its file system is writable, or the other
    // way round; either one is enough.
    r.readOnly = hasOption(f[5], "ro") || hasOption(separator[3], "ro");
    if (r.fileSystemType == "overlay") r.upper = optionValue(separator[3], "upperdir");
    if (r.mountPoint.empty() || r.mountPoint[0] != '/') return std::nullopt;
    return r;
}

// File systems of the kernel's own, never a user's volume wherever they are mounted. Never
// destroyed: a read left running at exit may still ask.
const std::unordered_set<std::string_view>& kernelTypes() {
    // Types match by their full name, so listing "fuse.portal" leaves other "fuse." types alone.
    // The views point at literals, which last as long as the program.
    static const auto& types = *new const std::unordered_set<std::string_view>{
        "proc",        "sysfs",    "devtmpfs",      "devpts",    "cgroup",  "cgroup2",
        "securityfs",  "pstore",   "efivarfs",      "bpf",       "debugfs", "tracefs",
        "configfs",    "fusectl",  "mqueue",        "hugetlbfs", "autofs",  "binfmt_misc",
        "rpc_pipefs",  "nsfs",     "selinuxfs",     "nfsd",      "ramfs",   "fuse.gvfsd-fuse",
        "fuse.portal", "squashfs", "fuse.snapfuse", "tmpfs",
    };
    return types;
}

// Places where the mounts a user makes or plugs in appear.
constexpr std::array<std::string_view, 3> userMountFolders = {"/media/", "/run/media/", "/mnt/"};

// Something must follow the folder's slash: "/mnt/usb" counts, "/mnt" does not.
bool isAtUserFolder(std::string_view mountPoint) {
    for (std::string_view folder : userMountFolders)
        if (mountPoint.starts_with(folder) && mountPoint.size() > folder.size()) return true;
    return false;
}

// Where no judgement of homes is at hand: a folder directly inside /home.
bool isInsideAHome(std::string_view mountPoint) {
    if (!mountPoint.starts_with("/home/")) return false;
    // The search starts after the 6 characters of "/home/". In "/home/ann/disk" it finds the slash
    // at 9 with text behind it, so the answer is true; "/home/ann" has no further slash and gives
    // false.
    std::size_t user = mountPoint.find('/', 6);
    return user != std::string_view::npos && user + 1 < mountPoint.size();
}

}  // namespace

std::vector<MountRecord> parse(std::string_view mountinfo) {
    std::vector<MountRecord> out;
    // A line that cannot be read as a record is skipped without failing the rest.
    for (const std::string& line : text::pieces(mountinfo, '\n'))
        if (std::optional<MountRecord> r = record(line)) out.push_back(std::move(*r));
    return out;
}

std::vector<MountRecord> read() {
    std::ifstream in("/proc/self/mountinfo");
    // A table that cannot be opened gives the same empty list as one without usable lines.
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str());
}

bool shows(const MountRecord& record, dev_t device, std::uint64_t mountId) {
    // Zero stands for an unknown id. With both ids known they alone decide, since several mounts
    // of one file system can share a device number.
    if (record.id != 0 && mountId != 0) return record.id == mountId;
    return record.major == major(device) && record.minor == minor(device);
}

bool isUserVisible(const MountRecord& record) {
    // The root is accepted before its type is looked at, so a system running from a listed type
    // such as "tmpfs" still shows it.
    if (record.mountPoint == "/") return true;
    return !kernelTypes().count(record.fileSystemType) && isAtUserPlace(record);
}

bool isUserVisible(const MountRecord& record, const AccountHomes& homes) {
    if (record.mountPoint == "/") return true;
    return !kernelTypes().count(record.fileSystemType) && isAtUserPlace(record, homes);
}

bool isAtUserPlace(const MountRecord& record) {
    return isAtUserFolder(record.mountPoint) || isInsideAHome(record.mountPoint);
}

bool isAtUserPlace(const MountRecord& record, const AccountHomes& homes) {
    return isAtUserFolder(record.mountPoint) || homes.isInsideAHome(record.mountPoint);
}

bool holdsHome(const MountRecord& record, const AccountHomes& homes) {
    // The root is visible by its own rule, so it is not reported here even if a home lies on it.
    if (record.mountPoint == "/") return false;
    return !kernelTypes().count(record.fileSystemType) && homes.holdsOwn(record.mountPoint);
}

bool holdsHome(const MountRecord& record, std::string_view home) {
    return holdsHome(record, AccountHomes::written(home));
}

namespace {

// The records `shown` accepts, of several on one mount point only the last (the one on top).
template <class Shown>
std::vector<MountRecord> topmost(const std::vector<MountRecord>& records, Shown shown) {
    std::vector<MountRecord> out;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (!shown(records[i])) continue;
        // The search covers all later records, not just the accepted ones: a "tmpfs" mounted over
        // "/mnt/usb" hides the disk beneath it though it is not shown itself.
        bool covered = std::any_of(
            records.begin() + static_cast<std::ptrdiff_t>(i) + 1, records.end(),
            [&](const MountRecord& later) { return later.mountPoint == records[i].mountPoint; });
        if (!covered) out.push_back(records[i]);
    }
    return out;
}

std::vector<MountRecord> eachDiskOnce(const std::vector<MountRecord>& visible,
                                      const AccountHomes& homes);

}  // namespace

std::vector<MountRecord> userVisible(const std::vector<MountRecord>& records,
                                     std::string_view home) {
    const AccountHomes homes = AccountHomes::written(home);
    return topmost(records, [&homes](const MountRecord& r) {
        return isUserVisible(r) || holdsHome(r, homes);
    });
}

std::vector<MountRecord> userVisible(const std::vector<MountRecord>& records,
                                     const AccountHomes& homes) {
    return topmost(records, [&homes](const MountRecord& r) {
        return isUserVisible(r, homes) || holdsHome(r, homes);
    });
}

std::vector<MountRecord> disks(const std::vector<MountRecord>& records, std::string_view home) {
    return eachDiskOnce(userVisible(records, home), AccountHomes::written(home));
}

std::vector<MountRecord> disks(const std::vector<MountRecord>& records, const AccountHomes& homes) {
    return eachDiskOnce(userVisible(records, homes), homes);
}

namespace {

std::vector<MountRecord> eachDiskOnce(const std::vector<MountRecord>& visible,
                                      const AccountHomes& homes) {
    // The lower rank is kept: the root first, then a mount that holds a home, then the rest.
    auto rank = [&homes](const MountRecord& r) {
        return r.mountPoint == "/" ? 0 : holdsHome(r, homes) ? 1 : 2;
    };
    // A record without device numbers was made up, and is no other record's disk.
    auto oneDisk = [](const MountRecord& a, const MountRecord& b) {
        // A read-only and a writable mount of one device count as different disks, so both stay
        // listed.
        return (a.major != 0 || a.minor != 0) && a.major == b.major && a.minor == b.minor &&
               a.readOnly == b.readOnly;
    };
    std::vector<MountRecord> out;
    for (std::size_t i = 0; i < visible.size(); ++i) {
        const MountRecord& r = visible[i];
        bool shownElsewhere = false;
        // A record gives way to a better rank, or to an earlier record of equal rank, so exactly
        // one of each disk remains. With "/mnt/a", "/" and "/mnt/b" all writable on 8:1 and
        // holding no home, the ranks are 2, 0 and 2, and only "/" is kept.
        for (std::size_t j = 0; j < visible.size() && !shownElsewhere; ++j)
            shownElsewhere = j != i && oneDisk(r, visible[j]) &&
                             (rank(visible[j]) < rank(r) || (rank(visible[j]) == rank(r) && j < i));
        if (!shownElsewhere) out.push_back(r);
    }
    return out;
}

}  // namespace

}  // namespace lumora::platform::MountTable
