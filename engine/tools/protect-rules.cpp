// Writes a protected rules database from a plain source database.
//
//   protect-rules SOURCE OUTPUT
//
// The output is replaced only once the new file is complete. Prints the counts it wrote.
#include <cstdio>
#include <exception>

#include "engine/rules/Database.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SOURCE OUTPUT\n", argv[0]);
        return 2;
    }
    try {
        lumora::kit::Database::protect(argv[1], argv[2]);
        auto written = lumora::kit::Database::loadProtected(argv[2]);
        std::printf("%s: version %s, %lld rules (%zu usable), %lld applications\n", argv[2],
                    written.version().c_str(), static_cast<long long>(written.ruleCount()),
                    written.rules().size(), static_cast<long long>(written.appCount()));
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return 1;
    }
}
