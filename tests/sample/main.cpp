// lumora-sample FOLDER: writes the sample Mac-like home and root for test mode
// (`lumora --sandbox FOLDER` in a development build), replacing an earlier sample there.
#include <cstdio>
#include <string>

#include "sample/SampleMac.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    std::string error;
    if (!lumora::testing::writeSampleMac(argv[1], error)) {
        std::fprintf(stderr, "lumora-sample: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
