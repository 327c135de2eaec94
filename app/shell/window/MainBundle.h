// The running application as a bundle: its program, its resource folder and the values of its
// Info.plist.
//
// On Linux the application is a program and a folder of resources beside it; the resource
// folder holds Info.plist, generated from the build settings. Only the Info.plist's texts are
// kept: every value the application reads from it is a text, and a value of another type
// reads as absent.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumora::app {

struct MainBundle {
    std::string executablePath;
    std::string resourceFolder;
    std::map<std::string, std::string, std::less<>> info;  // the Info.plist's texts
    std::vector<std::string> localizations;                // "CFBundleLocalizations"

    // Reads "Info.plist" of the resource folder; empty values when it cannot be read.
    static MainBundle load(std::string executablePath, std::string resourceFolder);
    // This process's program and its resource folder: the installed one beside it
    // ("../share/com.zelto.Lumora" from its folder) when it holds an Info.plist, else the
    // build's.
    static MainBundle current();

    std::optional<std::string> infoString(std::string_view key) const;
    // "CFBundleIdentifier", when there is one.
    std::optional<std::string> identifier() const;
    // What no removal may touch: the program and the resource folder.
    std::vector<std::string> ownPaths() const;
    // The first of the user's languages (such as "de-DE" or "de") that the bundle is localised
    // for, as the bundle names it; else its first localisation; else "ru".
    std::string preferredLocalization(const std::vector<std::string>& userLanguages) const;
};

}  // namespace lumora::app
