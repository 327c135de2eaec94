// The protect-rules tool, run as a child process the way a release script runs it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "engine/rules/RulesFixtures.h"
#include "engine/rules/SQLiteDatabase.h"
#include "platform/ChildProcess.h"
#include "support/TempTree.h"

namespace lumora::engine {
namespace {

using platform::ChildProcess;

constexpr const char* tool = LUMORA_PROTECT_RULES;

ChildProcess::Result protectRules(const std::string& source, const std::string& output) {
    ChildProcess::Request request;
    request.tool = tool;
    request.arguments = {source, output};
    request.errorOutput = ChildProcess::ErrorOutput::capture;
    // Far beyond what a refusal takes: a tool blocked on a pipe ends here instead of hanging.
    request.timeout = ChildProcess::Seconds(20);
    auto result = ChildProcess::run(request);
    if (!result) throw std::runtime_error("cannot start " + std::string(tool));
    return *result;
}

class ProtectRulesTest : public ::testing::Test {
  protected:
    lumora::testing::TempTree folder_;
    std::string source_ = fixtures::fixtureSource(folder_);
};

TEST_F(ProtectRulesTest, WritesAProtectedFile) {
    std::string output = folder_.path("rules.dat");
    auto result = protectRules(source_, output);
    EXPECT_EQ(result.status, 0) << result.error;
    EXPECT_EQ(result.output.rfind(output + ": version 2024.11.3, 29 rules", 0), 0u)
        << result.output;
    EXPECT_TRUE(folder_.exists("rules.dat"));
}

// The output named as the source itself, through "./" or as a hard link: writing it would
// replace the only copy of the plain source.
TEST_F(ProtectRulesTest, RefusesToWriteOverItsSource) {
    const auto before = fixtures::readBytes(source_);
    std::string hardLink = folder_.path("linked.sqlite");
    ASSERT_EQ(::link(source_.c_str(), hardLink.c_str()), 0);
    const std::string outputs[] = {source_, folder_.root() + "/./source.sqlite",
                                   folder_.root() + "//source.sqlite", hardLink};
    for (const auto& output : outputs) {
        auto result = protectRules(source_, output);
        EXPECT_EQ(result.status, 1) << output;
        EXPECT_EQ(result.error, std::string(tool) + ": " + output + ": the output is the source " +
                                    source_ + " itself\n");
        EXPECT_EQ(fixtures::readBytes(source_), before) << output;
    }
    // Given through the hard link, the source is refused just the same.
    auto result = protectRules(hardLink, source_);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(fixtures::readBytes(source_), before);
}

// Each error names the file it concerns and says what is wrong with it.
TEST_F(ProtectRulesTest, ErrorsNameTheFileTheyConcern) {
    std::string pipe = folder_.path("pipe.sqlite");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    std::string missing = folder_.path("missing.sqlite");
    std::string noFolder = folder_.path("no-folder");
    std::string longValue = folder_.path("long.sqlite");
    fixtures::writeBytes(longValue, fixtures::readBytes(source_));
    {
        // A rule's text one byte longer than a value from outside may be.
        SQLiteDatabase database(longValue, std::nullopt, true);
        std::string pattern(SQLiteDatabase::OutsideLimits::valueBytes + 1, 'a');
        database.run("UPDATE rules SET pattern = ?1 WHERE id = 1", {{pattern}});
    }
    struct Case {
        std::string source;
        std::string output;
        std::string error;
    };
    const Case cases[] = {
        {missing, folder_.path("a.dat"),
         "Cannot open database: " + missing + ": No such file or directory"},
        {pipe, folder_.path("b.dat"), "Cannot open database: " + pipe + ": not a regular file"},
        {source_, noFolder + "/c.dat",
         "cannot create a file in " + noFolder + ": No such file or directory"},
        {longValue, folder_.path("d.dat"),
         "Cannot run statement: " + longValue + ": string or blob too big"},
    };
    for (const auto& c : cases) {
        auto result = protectRules(c.source, c.output);
        EXPECT_EQ(result.status, 1) << c.source;
        EXPECT_EQ(result.error, std::string(tool) + ": " + c.error + "\n");
        EXPECT_EQ(::access(c.output.c_str(), F_OK), -1) << c.output;
    }
}

}  // namespace
}  // namespace lumora::engine
