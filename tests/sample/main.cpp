// lumora-sample FOLDER: writes the sample Mac-like home and root for test mode
// (`lumora --sandbox FOLDER` in a development build), replacing an earlier sample there.
#include <cstdio>
#include <string>

#include "sample/SampleArguments.h"
#include "sample/SampleMac.h"

int main(int argc, char** argv) {
    using lumora::testing::SampleArguments;
    const std::string program = argc > 0 ? argv[0] : "lumora-sample";
    SampleArguments arguments = lumora::testing::parseSampleArguments({argv + 1, argv + argc});
    switch (arguments.action) {
        case SampleArguments::Action::help:
            std::fputs(lumora::testing::sampleUsage(program).c_str(), stdout);
            return 0;
        case SampleArguments::Action::usageError:
            std::fprintf(stderr, "lumora-sample: %s\n%s", arguments.error.c_str(),
                         lumora::testing::sampleUsage(program).c_str());
            return 2;
        case SampleArguments::Action::write:
            break;
    }
    std::string error;
    if (!lumora::testing::writeSampleMac(arguments.folder, error)) {
        std::fprintf(stderr, "lumora-sample: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
