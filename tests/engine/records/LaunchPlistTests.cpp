/*
 * Checks how a launch job's property list is read, which program it names and whether that program
 * is gone. Small XML bodies are wrapped by a helper and either parsed directly or written to
 * files. The missing-program tests resolve paths below a temporary system root, so the machine's
 * own files do not affect them. An access probe passed in the task context shows which paths were
 * examined, and in what order.
 */
#include "engine/records/LaunchPlist.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/PropertyListFile.h"
#include "support/MacTree.h"
#include "support/TempTree.h"

namespace engine = lumora::engine;
using lumora::platform::PropertyList;
using lumora::testing::MacTree;
using lumora::testing::TempTree;

namespace {

// The body is inserted as it stands, so it must already be valid, escaped XML.
std::string plist(const std::string& body) {
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">)" +
           body + "</plist>";
}

TEST(LaunchPlistProgram, ProgramFirstThenTheFirstOfAllStringArguments) {
    // A Program that is not a string is passed over for ProgramArguments, but an empty string
    // counts and is answered as "". One non-string among the arguments rejects the whole array,
    // even when the first entry is usable.
    struct Case {
        const char* body;
        std::optional<std::string> program;
    } cases[] = {
        {"<dict><key>Program</key><string>/usr/local/bin/tool</string>"
         "<key>ProgramArguments</key><array><string>/opt/tool</string></array></dict>",
         "/usr/local/bin/tool"},
        {"<dict><key>Program</key><integer>5</integer><key>ProgramArguments</key>"
         "<array><string>/bin/x</string><string>-y</string></array></dict>",
         "/bin/x"},
        {"<dict><key>ProgramArguments</key><array><string>/bin/x</string>"
         "<integer>5</integer></array></dict>",
         std::nullopt},
        {"<dict><key>ProgramArguments</key><array/></dict>", std::nullopt},
        {"<dict><key>Program</key><string></string></dict>", ""},
        {"<dict/>", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        std::optional<PropertyList> job = PropertyList::parse(plist(c.body));
        ASSERT_TRUE(job);
        EXPECT_EQ(engine::LaunchPlist::program(*job), c.program);
    }
}

TEST(PropertyListFile, AnswersOnlyATopLevelDictionary) {
    TempTree t;
    std::string dictionary =
        t.file("job.plist", plist("<dict><key>Label</key><string>x</string></dict>"));
    std::string array = t.file("array.plist", plist("<array/>"));
    std::string garbage = t.file("garbage.plist", "not a property list");
    std::string pipe = t.path("pipe.plist");
    // Opening a pipe for reading normally blocks until a writer appears, and none ever does here,
    // so a reader that simply opened it would hang the test.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);

    auto probe = std::make_shared<engine::AccessProbe>();
    engine::TaskContext context{nullptr, nullptr, probe};
    std::optional<PropertyList> job = engine::PropertyListFile::dictionary(dictionary, context);
    ASSERT_TRUE(job);
    // Checked first because the next line dereferences the value.
    ASSERT_TRUE(job->value("Label"));
    EXPECT_EQ(*job->value("Label")->string(), "x");
    EXPECT_FALSE(engine::PropertyListFile::dictionary(array, context));
    EXPECT_FALSE(engine::PropertyListFile::dictionary(garbage, context));
    EXPECT_FALSE(engine::PropertyListFile::dictionary(t.path("missing"), context));
    EXPECT_FALSE(engine::PropertyListFile::dictionary(pipe, context))
        << "a pipe is never waited on";
    // Every attempt is recorded in call order, including those that answered nothing and the path
    // that does not exist.
    EXPECT_EQ(probe->recorded(),
              (std::vector<std::string>{dictionary, array, garbage, t.path("missing"), pipe}));
}

TEST(PropertyListFile, FilesOfOneMebibyteOrMoreAreNotRead) {
    TempTree t;
    const std::string body = "<dict><key>Label</key><string>x</string></dict>";
    const auto limit = static_cast<std::size_t>(engine::PropertyListFile::maximumFileSize);
    ASSERT_EQ(limit, 1u << 20);
    const std::size_t base = plist(body).size();
    // XML allows white space after the closing tag, so padding changes the size and not the
    // meaning. This file has base + (limit - 1 - base) = 1,048,575 bytes and is read; the next has
    // exactly 1,048,576 and is refused.
    std::string under = t.file("under.plist", plist(body) + std::string(limit - 1 - base, ' '));
    std::string at = t.file("at.plist", plist(body) + std::string(limit - base, ' '));
    EXPECT_TRUE(engine::PropertyListFile::dictionary(under));
    EXPECT_FALSE(engine::PropertyListFile::dictionary(at));
}

// The program goes into the XML unescaped, so it must not contain characters such as & or <.
PropertyList programJob(const std::string& program) {
    std::optional<PropertyList> job = PropertyList::parse(
        plist("<dict><key>Program</key><string>" + program + "</string></dict>"));
    // Throws because ASSERT macros work only in functions that return void; the exception still
    // fails the calling test.
    if (!job) throw std::runtime_error("bad test job");
    return *job;
}

TEST(LaunchPlistIsProgramMissing, JudgesOnlyAbsolutePathsBelowTheSystemRoot) {
    MacTree mac;
    // Both links point at full paths inside the temporary tree. Nothing is created at gone, so
    // dangling has no target, while alias leads to a real file.
    mac.file(MacTree::system, "usr/local/bin/tool", 8)
        .file(MacTree::system, "tool", 8)
        .link(MacTree::system, "usr/local/bin/dangling", mac.path(MacTree::system, "gone"))
        .link(MacTree::system, "usr/local/bin/alias", mac.path(MacTree::system, "tool"));
    // The exemption for other volumes is case-sensitive and covers what lies below /Volumes, not
    // the folder itself: /volumes/External/tool and /Volumes are judged, and are missing from this
    // tree. A trailing slash after an existing file does not make it missing, although a plain
    // stat of such a path would fail.
    struct Case {
        const char* program;
        bool missing;
    } cases[] = {
        {"/usr/local/bin/tool", false},
        {"/usr/local/bin/other", true},
        {"/usr/local/bin/dangling", true},  // a link whose target is gone
        {"/usr/local/bin/alias", false},
        {"/usr/bin/env", true},  // the machine's own files play no part
        {"tool", false},         // relative: never judged
        {"", false},
        {"/Volumes/External/Apps/tool", false},  // another volume may only be unmounted
        {"/volumes/External/tool", true},
        {"/Volumes", true},
        {"/", false},
        {"/usr/local/bin/tool/", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::LaunchPlist::isProgramMissing(programJob(c.program), mac.root(), {}),
                  c.missing)
            << c.program;

    // A job without a usable program is not reported as missing. In the last body the integer
    // rejects the array, so /gone is not looked at.
    for (const char* body : {"<dict/>", "<dict><key>ProgramArguments</key><array/></dict>",
                             "<dict><key>ProgramArguments</key><array><string>/gone</string>"
                             "<integer>5</integer></array></dict>"}) {
        std::optional<PropertyList> job = PropertyList::parse(plist(body));
        ASSERT_TRUE(job);
        EXPECT_FALSE(engine::LaunchPlist::isProgramMissing(*job, mac.root(), {})) << body;
    }
}

TEST(LaunchPlistIsProgramMissing, SkippedPlacesAreNotJudgedAndTheTestIsRecorded) {
    MacTree mac;
    const std::string documents = "/Users/tester/Documents";
    // Matches the folder both as the job writes it and as it reads below the temporary root, since
    // the predicate may be asked about either form.
    auto skipsDocuments = [&](std::string_view p) {
        return p.starts_with(documents) || p.starts_with(mac.root() + documents);
    };
    // Without a predicate the same program is missing, which shows that the false answers below
    // come from skipping.
    EXPECT_TRUE(
        engine::LaunchPlist::isProgramMissing(programJob(documents + "/tool"), mac.root(), {}));
    EXPECT_FALSE(engine::LaunchPlist::isProgramMissing(programJob(documents + "/tool"), mac.root(),
                                                       skipsDocuments));
    // Skipped only once resolved below the root.
    EXPECT_FALSE(engine::LaunchPlist::isProgramMissing(
        programJob(documents + "/x"), mac.root(),
        [&](std::string_view p) { return p.starts_with(mac.root() + documents); }));

    auto probe = std::make_shared<engine::AccessProbe>();
    engine::TaskContext context{nullptr, nullptr, probe};
    EXPECT_TRUE(
        engine::LaunchPlist::isProgramMissing(programJob("/opt/tool"), mac.root(), {}, context));
    // The probe holds the path resolved below the root, not the one written in the job, and holds
    // it once.
    EXPECT_EQ(probe->recorded(), std::vector<std::string>{mac.root() + "/opt/tool"});
}

}  // namespace
