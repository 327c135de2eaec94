/*
 * Checks how a launchd property list and the program it names become facts for the safety rules to
 * judge. The LaunchJobFacts tests write real lists into a temporary tree, read them and compare
 * the fields; one puts OwnerOverrides between the reader and the disk, because a test without
 * privileges cannot hand a file to another user. ProgramIntegrity::read runs against FakeTree,
 * where folders up to the root can have any owner and mode. Each test builds its own tree and
 * probe, so no state passes between them.
 */
#include "helper-protocol/LaunchJobFacts.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <map>
#include <string>

#include "helper-protocol/LaunchJobPolicy.h"
#include "support/BinaryPlist.h"
#include "support/SystemProbe.h"
#include "support/TempTree.h"

using lumora::helper_protocol::LaunchJobFacts;
using lumora::helper_protocol::ProgramIntegrity;
using lumora::platform::FileProbe;
using lumora::platform::FileStatus;
using lumora::testing::TempTree;

namespace {

// The real file system, with owner and mode of chosen paths replaced.
class OwnerOverrides : public lumora::testing::SystemProbe {
  public:
    std::map<std::string, std::pair<uid_t, mode_t>> overrides;

    std::optional<FileStatus> lstat(const std::string& p) const override {
        auto st = FileProbe::system().lstat(p);
        auto it = overrides.find(p);
        if (st && it != overrides.end()) {
            st->owner = it->second.first;
            // The file type bits stay real and the permission bits are replaced, so a regular file
            // overridden with 0664 becomes S_IFREG | 0664 and still counts as a regular file.
            st->mode = (st->mode & S_IFMT) | it->second.second;
        }
        return st;
    }
};

// Folders and files that exist only here.
class FakeTree : public FileProbe {
  public:
    std::map<std::string, FileStatus> items;

    // Adding a path again replaces its entry, which lets a test change one folder and read the
    // same program again.
    void add(const std::string& path, mode_t mode, uid_t owner) {
        FileStatus s;
        s.mode = mode;
        s.owner = owner;
        items[path] = s;
    }
    std::optional<std::string> realPath(const std::string& p) const override {
        if (items.count(p)) return p;
        return std::nullopt;
    }
    std::optional<FileStatus> lstat(const std::string& p) const override {
        auto it = items.find(p);
        if (it == items.end()) return std::nullopt;
        return it->second;
    }
    std::optional<FileStatus> stat(const std::string& p) const override { return lstat(p); }
    std::vector<lumora::platform::MountRecord> mounts() const override { return {}; }
};

// Padding goes in as spaces before the closing tag, so the text stays well-formed XML and grows by
// exactly one byte for each unit of padding.
std::string plist(const std::string& body, std::size_t padding = 0) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">" + body +
           std::string(padding, ' ') + "</plist>\n";
}

TEST(LaunchJobFacts, ReadsLabelProgramAndIntegrity) {
    TempTree t;
    std::string tool = t.file("bin/tool", "#!/bin/sh\n");
    t.link("bin/alias", tool);
    std::string path = t.file(
        "job.plist",
        plist("<dict><key>Label</key><string>com.example.job</string><key>Program</key><string>" +
              t.path("bin/alias") + "</string></dict>"));
    ::chmod(path.c_str(), 0644);

    // The mode was set to 0644 first, since the umask could otherwise leave the list writable by
    // its group and change writableByOthers.
    LaunchJobFacts facts = LaunchJobFacts::read(path);
    EXPECT_EQ(facts.plistPath, path);
    EXPECT_EQ(facts.resolvedPath, FileProbe::system().realPath(path));
    EXPECT_TRUE(facts.isRegularFile);
    EXPECT_EQ(facts.ownerUID, ::geteuid());
    EXPECT_FALSE(facts.writableByOthers);
    EXPECT_EQ(facts.label, "com.example.job");
    EXPECT_EQ(facts.program, t.path("bin/alias"));
    EXPECT_EQ(facts.resolvedProgram, FileProbe::system().realPath(tool));
    ASSERT_TRUE(facts.programIntegrity);
    EXPECT_TRUE(facts.programIntegrity->isRegularFile);
    EXPECT_TRUE(facts.programIntegrity->underWorldWritableFolder);  // /tmp
}

// A NUL in a binary list's label or program once aborted the reader or cut the text short, so
// the facts named another job or program than the file. They now keep the text whole, and the
// label rule and the file probe refuse it.
TEST(LaunchJobFacts, ANulInLabelOrProgramIsKeptAndRefused) {
    namespace bplist = lumora::testing::bplist;
    TempTree t;
    std::string tool = t.file("bin/tool", "#!/bin/sh\n");
    // The lengths are explicit because a plain C string would end at the NUL: 15 characters of
    // label, the NUL and the x make 17 bytes.
    const std::string label("com.example.job\0x", 17), program = tool + std::string("\0x", 2);
    // XML cannot hold a NUL character, so this list is binary. Object 0 is the dictionary, whose
    // keys are objects 1 and 2 and whose values are objects 3 and 4.
    std::string path = t.file(
        "job.plist",
        bplist::file({bplist::dictionary({1, 2}, {3, 4}), bplist::ascii("Label"),
                      bplist::ascii("Program"), bplist::ascii(label), bplist::ascii(program)}));

    LaunchJobFacts facts = LaunchJobFacts::read(path);
    EXPECT_EQ(facts.label, label);
    EXPECT_EQ(facts.program, program);
    EXPECT_EQ(facts.resolvedProgram, std::nullopt) << "not the program before the NUL";
    EXPECT_FALSE(lumora::helper_protocol::SafetyPolicy::launchLabelAllowed(*facts.label));
    EXPECT_FALSE(lumora::helper_protocol::SafetyPolicy::privilegedLaunchJobUnloadAllowed(
        "com.example.job", facts));
}

// A string under Program wins. Otherwise the first entry of ProgramArguments counts, provided the
// value is a non-empty array of strings; one integer among them discards the whole array, so /b
// followed by 1 gives no program.
TEST(LaunchJobFacts, ProgramComesFromProgramOrTheFirstArgument) {
    struct Case {
        const char* what;
        std::string body;
        std::optional<std::string> program;
    } cases[] = {
        {"both",
         "<key>Program</key><string>/a</string><key>ProgramArguments</key>"
         "<array><string>/b</string></array>",
         "/a"},
        {"arguments",
         "<key>ProgramArguments</key><array><string>/b</string><string>-x</string></array>", "/b"},
        {"Program of another type",
         "<key>Program</key><integer>1</integer><key>ProgramArguments</key>"
         "<array><string>/b</string></array>",
         "/b"},
        {"arguments not all strings",
         "<key>ProgramArguments</key><array><string>/b</string><integer>1</integer></array>",
         std::nullopt},
        {"empty arguments", "<key>ProgramArguments</key><array/>", std::nullopt},
        {"arguments not an array", "<key>ProgramArguments</key><string>/b</string>", std::nullopt},
        {"neither", "", std::nullopt},
    };
    TempTree t;
    for (const auto& c : cases) {
        std::string path = t.file("job.plist", plist("<dict>" + c.body + "</dict>"));
        EXPECT_EQ(LaunchJobFacts::read(path).program, c.program) << c.what;
    }
}

// A value of another type is not converted to text, so the integer 5 gives no label. In the old
// text format a repeated key takes its last value, here y.
TEST(LaunchJobFacts, LabelMustBeAStringInADictionary) {
    struct Case {
        const char* what;
        std::string contents;
        std::optional<std::string> label;
    } cases[] = {
        {"string", plist("<dict><key>Label</key><string>x</string></dict>"), "x"},
        {"integer", plist("<dict><key>Label</key><integer>5</integer></dict>"), std::nullopt},
        {"Boolean", plist("<dict><key>Label</key><true/></dict>"), std::nullopt},
        {"not a dictionary", plist("<array><string>x</string></array>"), std::nullopt},
        {"old text format", "{ Label = x; Label = y; }\n", "y"},
        {"not a property list", "Label=x\n", std::nullopt},
        {"empty", "", std::nullopt},
    };
    TempTree t;
    for (const auto& c : cases) {
        std::string path = t.file("job.plist", c.contents);
        LaunchJobFacts facts = LaunchJobFacts::read(path);
        EXPECT_EQ(facts.label, c.label) << c.what;
        // The file type comes from the status and not from the contents, so even an empty or
        // unparsable list counts as a regular file.
        EXPECT_TRUE(facts.isRegularFile) << c.what;
    }
}

TEST(LaunchJobFacts, ListsOfOneMebibyteOrMoreAreNotRead) {
    TempTree t;
    const std::string body = "<dict><key>Label</key><string>x</string></dict>";
    const std::size_t base = plist(body).size();
    const std::size_t limit = LaunchJobFacts::maximumPlistSize;
    // The bare list takes 116 bytes. With a limit of 1048576, padding of 1048459 gives 1048575
    // bytes, the largest size still read; one more space reaches the limit.
    std::string under = t.file("under.plist", plist(body, limit - 1 - base));
    std::string at = t.file("at.plist", plist(body, limit - base));
    ASSERT_EQ(FileProbe::system().lstat(under)->size, static_cast<std::int64_t>(limit - 1));
    ASSERT_EQ(FileProbe::system().lstat(at)->size, static_cast<std::int64_t>(limit));
    EXPECT_EQ(LaunchJobFacts::read(under).label, "x");
    EXPECT_EQ(LaunchJobFacts::read(at).label, std::nullopt);
}

TEST(LaunchJobFacts, LinksAndMissingPathsAreExaminedThemselves) {
    TempTree t;
    std::string real =
        t.file("real.plist", plist("<dict><key>Label</key><string>x</string></dict>"));
    std::string link = t.link("link.plist", real);
    LaunchJobFacts viaLink = LaunchJobFacts::read(link);
    EXPECT_FALSE(viaLink.isRegularFile);
    EXPECT_EQ(viaLink.label, std::nullopt);  // a link's target is not read
    EXPECT_EQ(viaLink.resolvedPath, FileProbe::system().realPath(real));
    EXPECT_TRUE(viaLink.ownerUID.has_value());

    LaunchJobFacts missing = LaunchJobFacts::read(t.path("missing.plist"));
    // A missing list is not an error: the path asked for is kept and the other fields are empty or
    // false.
    EXPECT_EQ(missing,
              (LaunchJobFacts{t.path("missing.plist"), std::nullopt, false, std::nullopt, false,
                              std::nullopt, std::nullopt, std::nullopt, std::nullopt}));
}

TEST(LaunchJobFacts, OwnerAndModeComeFromTheProbe) {
    TempTree t;
    std::string path =
        t.file("job.plist", plist("<dict><key>Label</key><string>x</string></dict>"));
    OwnerOverrides probe;
    probe.overrides[path] = {501, 0644};
    LaunchJobFacts facts = LaunchJobFacts::read(path, probe);
    EXPECT_EQ(facts.ownerUID, 501u);
    EXPECT_FALSE(facts.writableByOthers);
    // 0664 sets the group's write bit and 0646 the one for everybody else; either alone is enough,
    // even for a list owned by root.
    for (mode_t mode : {0664, 0646}) {
        probe.overrides[path] = {0, mode};
        EXPECT_TRUE(LaunchJobFacts::read(path, probe).writableByOthers) << std::oct << mode;
    }
}

TEST(ProgramIntegrity, ExaminesTheProgramItsFolderAndEveryFolderAbove) {
    FakeTree tree;
    tree.add("/", S_IFDIR | 0755, 0);
    tree.add("/opt", S_IFDIR | 0755, 0);
    tree.add("/opt/app", S_IFDIR | 0755, 501);
    tree.add("/opt/app/tool", S_IFREG | 0755, 501);
    tree.add("/tool", S_IFREG | 0755, 0);

    // The fields in order are: regular file, owner, writable by others, owner of the folder,
    // folder writable by others, and under a world-writable folder.
    EXPECT_EQ(ProgramIntegrity::read("/opt/app/tool", tree),
              (ProgramIntegrity{true, 501, false, 501, false, false}));
    EXPECT_EQ(ProgramIntegrity::read("/tool", tree),
              (ProgramIntegrity{true, 0, false, 0, false, false}));
    // A relative path, the root itself and a missing program give no result at all, rather than
    // one filled with false.
    EXPECT_EQ(ProgramIntegrity::read("relative/tool", tree), std::nullopt);
    EXPECT_EQ(ProgramIntegrity::read("/", tree), std::nullopt);
    EXPECT_EQ(ProgramIntegrity::read("/opt/app/missing", tree), std::nullopt);

    // 0775 lets the group write but not everybody, so the folder flag turns true and the
    // world-writable flag stays false.
    tree.add("/opt/app", S_IFDIR | 0775, 501);
    EXPECT_EQ(ProgramIntegrity::read("/opt/app/tool", tree),
              (ProgramIntegrity{true, 501, false, 501, true, false}));
    // The sticky bit in 01777 does not excuse the folder, and the flag is set although /opt is not
    // the direct parent.
    tree.add("/opt", S_IFDIR | 01777, 0);  // world-writable higher up
    EXPECT_EQ(ProgramIntegrity::read("/opt/app/tool", tree),
              (ProgramIntegrity{true, 501, false, 501, true, true}));
    // The link is examined itself: it is not a regular file, and its own mode 0777 makes it
    // writable by others.
    tree.add("/opt/app/tool", S_IFLNK | 0777, 501);
    EXPECT_EQ(ProgramIntegrity::read("/opt/app/tool", tree),
              (ProgramIntegrity{false, 501, true, 501, true, true}));
    // One folder missing on the way up voids the whole result, although the program and its direct
    // folder are still there.
    tree.items.erase("/opt");
    EXPECT_EQ(ProgramIntegrity::read("/opt/app/tool", tree), std::nullopt);
}

}  // namespace
