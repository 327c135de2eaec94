// The make-rules-source tool, run as a child process the way the build runs it.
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

constexpr const char* tool = LUMORA_MAKE_RULES_SOURCE;

ChildProcess::Result makeRulesSource(const std::string& output,
                                     const std::vector<std::string>& scripts) {
    ChildProcess::Request request;
    request.tool = tool;
    request.arguments = {output};
    request.arguments.insert(request.arguments.end(), scripts.begin(), scripts.end());
    request.errorOutput = ChildProcess::ErrorOutput::capture;
    // Far beyond what a build of a few statements takes: a tool blocked on a pipe ends here.
    request.timeout = ChildProcess::Seconds(20);
    auto result = ChildProcess::run(request);
    if (!result) throw std::runtime_error("cannot start " + std::string(tool));
    return *result;
}

class MakeRulesSourceTest : public ::testing::Test {
  protected:
    std::string script(const std::string& name, const std::string& text) {
        std::string path = folder_.path(name);
        fixtures::writeBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
        return path;
    }
    static std::string text(const std::string& path) {
        auto bytes = fixtures::readBytes(path);
        return {bytes.begin(), bytes.end()};
    }
    std::int64_t count(const std::string& database, const std::string& table) {
        SQLiteDatabase opened(database, std::nullopt, false);
        auto statement = opened.prepare("SELECT count(*) FROM " + table);
        statement.step();
        return statement.integer(0);
    }

    lumora::testing::TempTree folder_;
};

// The scripts run in the order given on one connection, so a temporary table of the first serves
// the second; it is gone from the finished file.
TEST_F(MakeRulesSourceTest, RunsTheScriptsInOrderOnOneDatabase) {
    std::string first = script("first.sql",
                               "-- a table and a temporary table\n"
                               "CREATE TABLE kept (value TEXT);\n"
                               "CREATE TEMP TABLE staged (value TEXT);\n");
    std::string second = script("second.sql",
                                "INSERT INTO staged VALUES ('a'), ('b');\n"
                                "INSERT INTO kept SELECT value FROM staged; /* moved */\n");
    std::string output = folder_.path("out.sqlite");
    auto result = makeRulesSource(output, {first, second});
    EXPECT_EQ(result.status, 0) << result.error;
    EXPECT_EQ(result.output, output + ": 4 statements from 2 scripts\n");
    EXPECT_EQ(count(output, "kept"), 2);
    EXPECT_EQ(count(output, "sqlite_master WHERE name = 'staged'"), 0);
}

// A failure names the script, the line its statement begins on (past comments and blank lines)
// and SQLite's message, and leaves what was at the output untouched.
TEST_F(MakeRulesSourceTest, AFailingStatementNamesItsScriptAndLine) {
    std::string good = script("good.sql", "CREATE TABLE apps (bundle_id TEXT UNIQUE);\n");
    std::string bad = script("bad.sql",
                             "INSERT INTO apps VALUES ('com.example.one');\n"
                             "\n"
                             "-- the same identifier again\n"
                             "INSERT INTO apps\n"
                             "    VALUES ('com.example.one');\n");
    std::string typo = script("typo.sql", "INSERT INTO apps VALUE ('x');\n");
    std::string output = script("out.sqlite", "what was there");
    struct Case {
        std::vector<std::string> scripts;
        std::string error;
    };
    const Case cases[] = {
        {{good, bad}, bad + ":4: UNIQUE constraint failed: apps.bundle_id"},
        {{good, typo}, typo + ":1: near \"VALUE\": syntax error"},
        {{good, folder_.path("missing.sql")},
         folder_.path("missing.sql") + ": cannot read the script as a regular file"},
    };
    for (const auto& c : cases) {
        auto result = makeRulesSource(output, c.scripts);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.error, std::string(tool) + ": " + c.error + "\n");
        EXPECT_EQ(text(output), "what was there");
        EXPECT_EQ(::access((output + ".partial").c_str(), F_OK), -1);
    }
}

// A pipe in a script's place is refused at once, and a script named as the output is never
// written over.
TEST_F(MakeRulesSourceTest, RefusesAPipeAndAScriptAsTheOutput) {
    std::string good = script("good.sql", "CREATE TABLE t (x);\n");
    std::string pipe = folder_.path("pipe.sql");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    auto piped = makeRulesSource(folder_.path("out.sqlite"), {good, pipe});
    EXPECT_EQ(piped.status, 1);
    EXPECT_EQ(piped.error,
              std::string(tool) + ": " + pipe + ": cannot read the script as a regular file\n");

    auto overwriting = makeRulesSource(good, {good});
    EXPECT_EQ(overwriting.status, 1);
    EXPECT_EQ(overwriting.error,
              std::string(tool) + ": " + good + ": the output is the script " + good + " itself\n");
    EXPECT_EQ(text(good), "CREATE TABLE t (x);\n");
}

}  // namespace
}  // namespace lumora::engine
