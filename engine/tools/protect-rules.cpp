// Writes a protected rules database from a plain source database.
//
//   protect-rules SOURCE OUTPUT
//
// The output is replaced only once the new file is complete, and never when it is the source
// itself. Prints the counts it wrote; every error names the file it concerns.
#include <cstdio>
#include <exception>
#include <string>

#include "engine/rules/Database.h"

namespace {

int refuse(const char* tool, const std::string& what) {
    std::fprintf(stderr, "%s: %s\n", tool, what.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    using lumora::engine::Database;
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SOURCE OUTPUT\n", argv[0]);
        return 2;
    }
    const std::string source = argv[1];
    const std::string output = argv[2];
    try {
        Database::protect(source, output);
    } catch (const Database::Failure& failure) {
        return refuse(argv[0], source + ": " + failure.what());
    } catch (const std::exception& error) {
        return refuse(argv[0], error.what());
    }
    try {
        auto written = Database::loadProtected(output);
        std::printf("%s: version %s, %lld rules (%zu usable), %lld applications\n", output.c_str(),
                    written.version().c_str(), static_cast<long long>(written.ruleCount()),
                    written.rules().size(), static_cast<long long>(written.appCount()));
        return 0;
    } catch (const std::exception& error) {
        return refuse(argv[0], output + ": " + error.what());
    }
}
