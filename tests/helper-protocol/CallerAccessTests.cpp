#include "helper-protocol/CallerAccess.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "helper-protocol/AnchoredFiles.h"
#include "platform/FileDescriptor.h"
#include "support/AccessList.h"
#include "support/ChildProcess.h"
#include "support/TempTree.h"

namespace CallerAccess = lumora::helper_protocol::CallerAccess;
using CallerAccess::Caller;
using lumora::testing::accessEntry;
using lumora::testing::accessListHeader;
using lumora::testing::noID;
using lumora::testing::runningAsRoot;
using lumora::testing::TempTree;

namespace {

constexpr uid_t user = 12345;
constexpr gid_t group = 12346;
constexpr gid_t extraGroup = 12347;
constexpr uid_t someoneElse = 4242;

const Caller caller{user, group, {extraGroup}};

struct stat entry(uid_t owner, gid_t ownerGroup, mode_t mode) {
    struct stat st {};
    st.st_uid = owner;
    st.st_gid = ownerGroup;
    st.st_mode = S_IFREG | mode;
    return st;
}

TEST(CallerAccess, TheModesClassThatAppliesDecidesAsTheKernelDoes) {
    struct Case {
        const char* what;
        struct stat st;
        unsigned need;
        bool allowed;
    } cases[] = {
        {"others may read", entry(0, 0, 0644), 4, true},
        {"only its owner may read", entry(0, 0, 0600), 4, false},
        {"the caller's own, whatever the bits", entry(user, 0, 0000), 4 | 1, true},
        {"the primary group may read", entry(0, group, 0640), 4, true},
        {"a supplementary group may read", entry(0, extraGroup, 0640), 4, true},
        {"another group may read", entry(0, 777, 0640), 4, false},
        // A member's class is the group's, even where the others' bits would allow.
        {"the group is shut out, the others are not", entry(0, group, 0604), 4, false},
        {"read, but no search", entry(0, 0, 0644), 4 | 1, false},
        {"read and search", entry(0, 0, 0755), 4 | 1, true},
        {"search alone", entry(0, 0, 0711), 1, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CallerAccess::modeAllows(c.st, caller, c.need), c.allowed) << c.what;
    EXPECT_TRUE(CallerAccess::modeAllows(entry(someoneElse, 0, 0000), Caller{0, 0, {}}, 4 | 1));
}

// Entries of a list as the extended attribute holds them, by tag: owner, a named user, the owning
// group, a named group, the mask, the others.
std::string ownerOf(unsigned bits) {
    return accessEntry(0x01, bits, noID);
}
std::string named(uid_t id, unsigned bits) {
    return accessEntry(0x02, bits, id);
}
std::string owningGroup(unsigned bits) {
    return accessEntry(0x04, bits, noID);
}
std::string namedGroup(gid_t id, unsigned bits) {
    return accessEntry(0x08, bits, id);
}
std::string maskOf(unsigned bits) {
    return accessEntry(0x10, bits, noID);
}
std::string others(unsigned bits) {
    return accessEntry(0x20, bits, noID);
}

// A list of `entries` whose mask grants `mask`, the others nothing.
std::string granting(const std::string& entries, unsigned mask) {
    return accessListHeader + ownerOf(7) + entries + maskOf(mask) + others(0);
}

// The rights an access list grants, as the kernel reads it, with the mode it goes with (the
// kernel keeps the mode's group bits equal to the list's mask). Search, read and write are 1, 4
// and 2.
TEST(CallerAccess, AnAccessListGrantsAsTheKernelReadsIt) {
    namespace AccessList = lumora::helper_protocol::AccessList;
    const std::string header = accessListHeader;
    const std::string minimal = ownerOf(7) + owningGroup(5) + others(5);
    std::string oversized = header + ownerOf(7);
    for (uid_t id = 1; oversized.size() <= 64 * 1024; ++id) oversized += named(id, 7);
    oversized += owningGroup(5) + maskOf(7) + others(5);
    struct Case {
        const char* what;
        mode_t mode;
        std::optional<std::string> list;  // none: the entry carries none
        unsigned need;
        bool allowed;
        gid_t ownerGroup = 0;
    } cases[] = {
        {"no list: the others' bits", 0751, std::nullopt, 1, true},
        {"no list: the others' bits keep out", 0750, std::nullopt, 1, false},
        {"a named user's entry lets through", 0750, granting(named(user, 5) + owningGroup(5), 5),
         4 | 1, true},
        {"a named user's entry grants no writing", 0750,
         granting(named(user, 5) + owningGroup(5), 5), 2 | 1, false},
        {"a named user's empty entry keeps out where the others may", 0755,
         header + ownerOf(7) + named(user, 0) + owningGroup(5) + maskOf(5) + others(5), 1, false},
        {"the mask takes search away from the named user", 0740,
         granting(named(user, 5) + owningGroup(4), 4), 1, false},
        {"the mask leaves reading to the named user", 0740,
         granting(named(user, 5) + owningGroup(4), 4), 4, true},
        {"an empty mask: the mode alone, the others' bits keep out", 0700,
         granting(named(user, 5) + owningGroup(0), 0), 1, false},
        {"an empty mask: the mode alone, the others' bits let through", 0705,
         header + ownerOf(7) + named(user, 0) + owningGroup(0) + maskOf(0) + others(5), 1, true},
        {"a mask wider than the group's bits read with it", 0740,
         granting(named(user, 5) + owningGroup(4), 5), 1, false},
        {"a named group through a supplementary group", 0750,
         granting(owningGroup(0) + namedGroup(extraGroup, 5), 5), 1, true},
        {"the owning group through the primary group", 0750,
         granting(named(someoneElse, 7) + owningGroup(5), 5), 1, true, group},
        {"a group matched that grants nothing: not the others'", 0755,
         header + ownerOf(7) + owningGroup(0) + namedGroup(extraGroup, 4) + maskOf(5) + others(5),
         1, false},
        {"no entry names the caller: the others'", 0755,
         header + ownerOf(7) + named(someoneElse, 7) + owningGroup(5) + maskOf(7) + others(5), 1,
         true},
        {"the others' entry keeps out", 0750,
         header + ownerOf(7) + named(someoneElse, 7) + owningGroup(5) + maskOf(7) + others(0), 1,
         false},
        {"a list without a mask", 0755, header + minimal, 4 | 1, true},
        // Malformed or oversized: nothing is granted, where the mode's bits alone would.
        {"another version", 0755, std::string("\x01\0\0\0", 4) + minimal, 1, false},
        {"a cut entry", 0755, header + minimal + std::string(4, '\0'), 1, false},
        {"only the header", 0755, header, 1, false},
        {"an unknown tag", 0755, header + minimal + accessEntry(0x40, 7, noID), 1, false},
        {"the mask before the owning group", 0755,
         header + ownerOf(7) + named(user, 5) + maskOf(5) + owningGroup(5) + others(5), 1, false},
        {"a named user without a mask", 0755,
         header + ownerOf(7) + named(user, 5) + owningGroup(5) + others(5), 1, false},
        {"rights beyond read, write and search", 0755,
         header + ownerOf(7) + owningGroup(5) + others(5 | 8), 1, false},
        {"a named user with no id", 0755,
         header + ownerOf(7) + named(noID, 5) + owningGroup(5) + maskOf(5) + others(5), 1, false},
        {"an entry after the others'", 0755, header + minimal + others(5), 1, false},
        {"no owner's entry", 0755, header + owningGroup(5) + others(5), 1, false},
        {"oversized", 0755, oversized, 1, false},
    };
    const auto found = [](const std::optional<std::string>& list) {
        return list ? AccessList::parse(*list) : AccessList::Found{};
    };
    for (const Case& c : cases) {
        struct stat st = entry(0, c.ownerGroup, c.mode);
        const AccessList::Found list = found(c.list);
        EXPECT_EQ(CallerAccess::rightsAllow(st, list, caller, c.need), c.allowed) << c.what;
        // The owner and root may whatever the list, a malformed one too.
        struct stat own = entry(user, c.ownerGroup, c.mode);
        EXPECT_TRUE(CallerAccess::rightsAllow(own, list, caller, 7)) << c.what;
        EXPECT_TRUE(CallerAccess::rightsAllow(st, list, Caller{0, 0, {}}, 7)) << c.what;
    }
    EXPECT_EQ(AccessList::parse(header + minimal).entries.size(), 3u);
    EXPECT_EQ(AccessList::parse(oversized).kind, AccessList::Found::Kind::unusable);
    EXPECT_EQ(AccessList::parse(header).kind, AccessList::Found::Kind::unusable);
}

// A tree the caller can walk down to: the temporary root and everything above it let them through.
class CallerTree : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!runningAsRoot()) GTEST_SKIP() << "files of other owners need root";
        ::chmod(t.root().c_str(), 0755);
    }
    // `relative` made with that owner and mode (a folder when it ends in "/").
    void make(const std::string& relative, uid_t owner, mode_t mode) const {
        std::string p;
        if (relative.ends_with("/"))
            p = t.folder(relative.substr(0, relative.size() - 1), mode);
        else
            p = t.file(relative, "secret");
        ASSERT_EQ(::chown(p.c_str(), owner, owner), 0);
        ASSERT_EQ(::chmod(p.c_str(), mode), 0);
    }
    bool couldRead(const std::string& folder, const std::string& name) const {
        lumora::platform::FileDescriptor fd(
            ::open(t.path(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        return CallerAccess::couldRead(fd.get(), name, caller);
    }
    TempTree t;
};

TEST_F(CallerTree, WhatTheCallerCouldNotReadIsToldApart) {
    make("open/", 0, 0755);
    make("open/readable.txt", 0, 0644);
    make("open/root only.txt", 0, 0600);
    make("open/own.txt", user, 0000);
    // A folder anyone may enter, holding a file only root may read: handing the folder over
    // would hand the file over too.
    make("open/holds a secret/", 0, 0755);
    make("open/holds a secret/deep/", 0, 0755);
    make("open/holds a secret/deep/shadow", 0, 0600);
    make("open/all readable/", 0, 0755);
    make("open/all readable/sub/", 0, 0755);
    make("open/all readable/sub/notes", 0, 0644);
    t.link("open/all readable/link to a secret", t.path("open/root only.txt"));
    ASSERT_EQ(::mkfifo(t.path("open/all readable/pipe").c_str(), 0600), 0);
    make("open/listed only/", 0, 0744);
    make("open/enter only/", 0, 0711);
    make("open/enter only/notes", 0, 0644);
    // Readable itself, but behind a folder the caller cannot pass.
    make("shut/", 0, 0700);
    make("shut/notes", 0, 0644);
    struct Case {
        const char* folder;
        const char* name;
        bool readable;
    } cases[] = {
        {"open", "readable.txt", true}, {"open", "root only.txt", false},
        {"open", "own.txt", true},      {"open", "holds a secret", false},
        {"open", "all readable", true}, {"open", "listed only", false},
        {"open", "enter only", false},  {"shut", "notes", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(couldRead(c.folder, c.name), c.readable) << c.folder << "/" << c.name;
    // Root reads everything.
    lumora::platform::FileDescriptor fd(::open(t.path("shut").c_str(), O_RDONLY | O_DIRECTORY));
    EXPECT_TRUE(CallerAccess::couldRead(fd.get(), "notes", Caller{0, 0, {}}));
}

// The bits say "others may read", but an access control list names the caller with no rights.
TEST_F(CallerTree, AnAccessListOnWhatIsNotTheCallersOwnIsNotTakenOnTheBitsWord) {
    make("open/", 0, 0755);
    make("open/listed.txt", 0, 0644);
    make("open/theirs.txt", user, 0644);
    const std::string list = accessListHeader + accessEntry(0x01, 6, noID) +
                             accessEntry(0x02, 0, user) + accessEntry(0x04, 4, noID) +
                             accessEntry(0x10, 4, noID) + accessEntry(0x20, 4, noID);
    for (const char* name : {"open/listed.txt", "open/theirs.txt"})
        if (::setxattr(t.path(name).c_str(), "system.posix_acl_access", list.data(), list.size(),
                       0) != 0)
            GTEST_SKIP() << "no access control lists here: " << strerror(errno);
    EXPECT_FALSE(couldRead("open", "listed.txt"));
    EXPECT_TRUE(couldRead("open", "theirs.txt"));  // the owner may change the list
}

// Whether the caller could look names up in a folder not their own: as its access control list
// says where it carries one (a named entry, else the groups' within the mask, else the others'),
// as its bits say where it does not, as a removable disk's folder of the user's under
// /run/media is opened to them by a list.
TEST_F(CallerTree, AFolderIsSearchedAsItsAccessListOrElseItsBitsSay) {
    const std::string owner = accessEntry(0x01, 7, noID), other0 = accessEntry(0x20, 0, noID);
    struct Case {
        const char* what;
        mode_t mode;
        std::string list;  // none: no list
        bool searchable;
    } cases[] = {
        {"the others' bits let through", 0751, "", true},
        {"the others' bits keep out", 0750, "", false},
        {"the list names the caller", 0750,
         owner + accessEntry(0x02, 5, user) + accessEntry(0x04, 5, noID) +
             accessEntry(0x10, 5, noID) + other0,
         true},
        {"the list names the caller with nothing, the others may", 0755,
         owner + accessEntry(0x02, 0, user) + accessEntry(0x04, 5, noID) +
             accessEntry(0x10, 5, noID) + accessEntry(0x20, 5, noID),
         false},
        {"the mask takes the search away", 0740,
         owner + accessEntry(0x02, 5, user) + accessEntry(0x04, 4, noID) +
             accessEntry(0x10, 4, noID) + other0,
         false},
        {"a supplementary group's entry", 0750,
         owner + accessEntry(0x04, 0, noID) + accessEntry(0x08, 5, extraGroup) +
             accessEntry(0x10, 5, noID) + other0,
         true},
        {"a group matched, so not the others'", 0755,
         owner + accessEntry(0x04, 0, noID) + accessEntry(0x08, 4, group) +
             accessEntry(0x10, 5, noID) + accessEntry(0x20, 5, noID),
         false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const std::string folder = "f" + std::to_string(i) + "/";
        make(folder, 0, c.mode);
        const std::string p = t.path(folder);
        if (!c.list.empty() &&
            ::setxattr(p.c_str(), "system.posix_acl_access", (accessListHeader + c.list).data(),
                       accessListHeader.size() + c.list.size(), 0) != 0)
            GTEST_SKIP() << "no access control lists here: " << strerror(errno);
        lumora::platform::FileDescriptor fd(::open(p.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        struct stat st {};
        ASSERT_EQ(::fstat(fd.get(), &st), 0);
        EXPECT_EQ(CallerAccess::couldSearch(fd.get(), st, caller), c.searchable) << c.what;
        EXPECT_TRUE(CallerAccess::couldSearch(fd.get(), st, Caller{0, 0, {}})) << c.what;
    }
}

// A folder above the item kept to root's group, as "/media/<user>" is, with a list that opens it
// to the caller, and a file root keeps to itself opened by a list: what the lists grant is read
// through them, on every way the caller's rights are asked (through the folders above, the file
// itself, making an entry below); a mask that takes the right away keeps the caller out.
TEST_F(CallerTree, WhatAnAccessListGrantsIsReadThroughIt) {
    struct Case {
        const char* what;
        std::string aboveList;  // of "media", 0750; none: 0755 and no list
        mode_t fileMode;
        std::string fileList;  // of "a.txt"; none: no list
        bool readable;
        bool creatable;  // an entry in the caller's own "stick"
    } cases[] = {
        {"the folder above opened to the caller", granting(named(user, 5) + owningGroup(5), 5),
         0644, "", true, true},
        {"the folder above opened, its mask empty", granting(named(user, 5) + owningGroup(0), 0),
         0644, "", false, false},
        {"the folder above opened, its mask without search",
         granting(named(user, 5) + owningGroup(4), 4), 0644, "", false, false},
        {"root's file opened to the caller", "", 0600, granting(named(user, 4) + owningGroup(0), 4),
         true, true},
        {"root's file opened to a supplementary group", "", 0600,
         granting(owningGroup(0) + namedGroup(extraGroup, 4), 4), true, true},
        {"root's file opened, its mask empty", "", 0600,
         granting(named(user, 4) + owningGroup(0), 0), false, true},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const std::string row = "r" + std::to_string(i) + "/";
        make(row, 0, 0755);
        make(row + "media/", 0, c.aboveList.empty() ? 0755 : 0750);
        make(row + "media/stick/", user, 0755);
        make(row + "media/stick/sys/", 0, 0755);
        make(row + "media/stick/sys/a.txt", 0, c.fileMode);
        for (const auto& [at, list] : {std::pair{row + "media", c.aboveList},
                                       std::pair{row + "media/stick/sys/a.txt", c.fileList}})
            if (!list.empty() && ::setxattr(t.path(at).c_str(), "system.posix_acl_access",
                                            list.data(), list.size(), 0) != 0)
                GTEST_SKIP() << "no access control lists here: " << strerror(errno);
        EXPECT_EQ(couldRead(row + "media/stick/sys", "a.txt"), c.readable) << c.what;
        lumora::platform::FileDescriptor stick(
            ::open(t.path(row + "media/stick").c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        EXPECT_EQ(CallerAccess::couldCreateIn(stick.get(), caller), c.creatable) << c.what;
    }
}

// Whether the caller could make an entry in a folder not their own, judged on the folder itself:
// by its access control list where it carries one, which the mode's bits (the kernel sets them
// from the list: the mask as the group's, the others' entry as the others') misread both ways,
// and by its bits where it carries none. The kernel, asked by the caller making a folder there,
// answers the same.
TEST_F(CallerTree, AnEntryIsMadeInAFolderAsItsAccessListOrElseItsBitsSay) {
    const std::string header = accessListHeader;
    struct Case {
        const char* what;
        mode_t mode;       // as the kernel shows it once the list is set
        std::string list;  // none: no list
        bool creatable;
    } cases[] = {
        {"no list: the others' bits let in", 0757, "", true},
        {"no list: the others' bits keep out", 0755, "", false},
        {"the list opens it to the caller, the others' bits do not", 0770,
         granting(named(user, 7) + owningGroup(5), 7), true},
        {"the list opens it to a supplementary group", 0770,
         granting(owningGroup(5) + namedGroup(extraGroup, 7), 7), true},
        {"the list lets the caller only read, the others' bits let in", 0777,
         header + ownerOf(7) + named(user, 5) + owningGroup(7) + maskOf(7) + others(7), false},
        {"the mask takes writing away, the others' bits let in", 0757,
         header + ownerOf(7) + named(user, 7) + owningGroup(5) + maskOf(5) + others(7), false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const std::string folder = "f" + std::to_string(i) + "/";
        make(folder, 0, c.mode);
        const std::string p = t.path(folder);
        if (!c.list.empty() &&
            ::setxattr(p.c_str(), "system.posix_acl_access", c.list.data(), c.list.size(), 0) != 0)
            GTEST_SKIP() << "no access control lists here: " << strerror(errno);
        ASSERT_EQ(t.status(folder).st_mode & 07777, c.mode) << c.what;
        lumora::platform::FileDescriptor fd(::open(p.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        EXPECT_EQ(CallerAccess::couldCreateIn(fd.get(), caller), c.creatable) << c.what;
        const std::string kernel = lumora::testing::runInChild([&]() -> std::string {
            if (::setgroups(1, &extraGroup) != 0 || ::setgid(group) != 0 || ::setuid(user) != 0)
                return "cannot become the caller";
            const bool made = ::mkdir((p + "/new").c_str(), 0755) == 0;
            return made == c.creatable ? ""
                                       : std::string("the kernel says ") + (made ? "yes" : "no");
        });
        EXPECT_EQ(kernel, "") << c.what;
    }
}

TEST_F(CallerTree, AMissingItemIsAFailureOfItsOwn) {
    make("open/", 0, 0755);
    try {
        couldRead("open", "missing");
        ADD_FAILURE() << "no failure";
    } catch (const lumora::helper_protocol::AnchoredFiles::Failure& f) {
        EXPECT_EQ(f.code(), ENOENT);
    }
}

}  // namespace
