/*
 * Turns the command line into one action in a single pass, and words the usage text. Help or an
 * unknown option ends the pass at once, so whichever comes first decides; folders are judged after
 * the last argument.
 */
#include "sample/SampleArguments.h"

namespace lumora::testing {

SampleArguments parseSampleArguments(const std::vector<std::string>& arguments) {
    // Starts out as usageError, so the error paths set just the message.
    SampleArguments parsed;
    std::vector<std::string> folders;
    bool optionsOver = false;
    for (const std::string& argument : arguments) {
        // Only the first "--" is dropped: "-- --" names a folder called "--".
        if (!optionsOver && argument == "--") {
            optionsOver = true;
        } else if (!optionsOver && (argument == "--help" || argument == "-h")) {
            parsed.action = SampleArguments::Action::help;
            return parsed;
        } else if (!optionsOver && argument.size() > 1 && argument.starts_with("-")) {
            parsed.error = "unknown option " + argument;
            return parsed;
        } else {
            folders.push_back(argument);
        }
    }
    if (folders.size() != 1 || folders.front().empty()) {
        parsed.error = folders.empty() ? "no folder given" : "more than one folder given";
        return parsed;
    }
    parsed.action = SampleArguments::Action::write;
    parsed.folder = folders.front();
    return parsed;
}

std::string sampleUsage(const std::string& program) {
    return "usage: " + program +
           " [--] FOLDER\n"
           "Writes the sample Mac-like home and root of test mode into FOLDER (FOLDER/home and\n"
           "FOLDER/root), replacing an earlier sample there; run `lumora --sandbox FOLDER` on it.\n"
           "  -h, --help  show this text\n";
}

}  // namespace lumora::testing
