// Builds a plain source rules database from SQL scripts.
//
//   make-rules-source OUTPUT SCRIPT...
//
// Runs the scripts in the order given, statement by statement, on one new database inside one
// transaction, so temporary tables made by one script serve the scripts after it. A statement
// that fails stops the build with the script's name, the line the statement begins on and
// SQLite's message. The output is replaced only once the new file is complete, and never when
// it is one of the scripts.
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/rules/SQLiteDatabase.h"
#include "platform/RegularFile.h"

namespace {

using lumora::engine::SQLiteDatabase;

struct Script {
    std::string path;
    std::string text;
};

// Only a regular file: a pipe in a script's place would hold the build for ever.
Script readScript(const std::string& path) {
    auto text = lumora::platform::readRegularFile(path);
    if (!text) throw std::runtime_error(path + ": cannot read the script as a regular file");
    return {path, std::move(*text)};
}

// Where the next statement begins: after white space and comments, so that a failure names the
// statement's own line rather than the comment above it.
std::size_t statementStart(const std::string& text, std::size_t at) {
    while (at < text.size()) {
        if (std::isspace(static_cast<unsigned char>(text[at]))) {
            ++at;
        } else if (text.compare(at, 2, "--") == 0) {
            std::size_t end = text.find('\n', at);
            at = end == std::string::npos ? text.size() : end + 1;
        } else if (text.compare(at, 2, "/*") == 0) {
            std::size_t end = text.find("*/", at + 2);
            at = end == std::string::npos ? text.size() : end + 2;
        } else {
            break;
        }
    }
    return at;
}

std::size_t lineOf(const std::string& text, std::size_t at) {
    return 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + at, '\n'));
}

[[noreturn]] void fail(const Script& script, std::size_t at, sqlite3* handle) {
    throw std::runtime_error(script.path + ":" + std::to_string(lineOf(script.text, at)) + ": " +
                             sqlite3_errmsg(handle));
}

// Runs every statement of the script; answers how many there were.
std::size_t run(sqlite3* handle, const Script& script) {
    std::size_t count = 0;
    const char* begin = script.text.c_str();
    std::size_t at = statementStart(script.text, 0);
    while (at < script.text.size()) {
        sqlite3_stmt* statement = nullptr;
        const char* tail = nullptr;
        if (sqlite3_prepare_v2(handle, begin + at, -1, &statement, &tail) != SQLITE_OK)
            fail(script, at, handle);
        if (statement) {
            int result;
            while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
            }
            sqlite3_finalize(statement);
            if (result != SQLITE_DONE) fail(script, at, handle);
            ++count;
        }
        at = statementStart(script.text, static_cast<std::size_t>(tail - begin));
    }
    return count;
}

void execute(sqlite3* handle, const char* sql) {
    if (sqlite3_exec(handle, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(handle));
}

bool sameFile(const std::string& a, const std::string& b) {
    struct stat first;
    struct stat second;
    return ::stat(a.c_str(), &first) == 0 && ::lstat(b.c_str(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

std::size_t build(const std::string& path, const std::vector<Script>& scripts) {
    SQLiteDatabase database(path, std::nullopt, true);
    sqlite3* handle = database.handle();
    execute(handle, "PRAGMA journal_mode = MEMORY; BEGIN;");
    std::size_t count = 0;
    for (const Script& script : scripts) count += run(handle, script);
    execute(handle, "COMMIT; VACUUM;");
    return count;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUTPUT SCRIPT...\n", argv[0]);
        return 2;
    }
    const std::string output = argv[1];
    const std::string partial = output + ".partial";
    try {
        std::vector<Script> scripts;
        for (int i = 2; i < argc; ++i) {
            if (sameFile(argv[i], output))
                throw std::invalid_argument(output + ": the output is the script " +
                                            std::string(argv[i]) + " itself");
            scripts.push_back(readScript(argv[i]));
        }
        ::unlink(partial.c_str());
        std::size_t count = build(partial, scripts);
        if (std::rename(partial.c_str(), output.c_str()) != 0)
            throw std::runtime_error(output + ": cannot move the finished database into place");
        std::printf("%s: %zu statements from %zu scripts\n", output.c_str(), count, scripts.size());
        return 0;
    } catch (const std::exception& error) {
        ::unlink(partial.c_str());
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return 1;
    }
}
