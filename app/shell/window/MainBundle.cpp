/*
 * Describes the running program from its executable path and the Info.plist in its resource
 * folder. Finding the bundle picks the folder first and then loads it, and the lookups afterwards
 * work only on the loaded values. Reading is lenient: an unreadable or unparsable list leaves the
 * texts and localisations empty while both paths stay set.
 */
#include "app/shell/window/MainBundle.h"

#include <unistd.h>

#include <climits>

#include "platform/PathRules.h"
#include "platform/PropertyList.h"
#include "platform/RegularFile.h"
#include "shell/ShellBuildSettings.h"

namespace lumora::app {
namespace {

// The language part of a tag: "pt" of "pt-BR" and of "pt_BR".
std::string language(std::string_view tag) {
    // Without a separator the find gives npos, and substr then returns the whole tag: "de" stays
    // "de".
    return std::string(tag.substr(0, tag.find_first_of("-_")));
}

std::string ownExecutable() {
    char buffer[PATH_MAX];
    // readlink writes no terminating zero, so the string is built from the returned length. A
    // failure gives an empty path.
    ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
}

}  // namespace

MainBundle MainBundle::load(std::string executablePath, std::string resourceFolder) {
    MainBundle bundle{std::move(executablePath), std::move(resourceFolder), {}, {}};
    std::string plist = platform::path::appending(bundle.resourceFolder, "Info.plist");
    std::optional<std::string> bytes = platform::readRegularFile(plist, {.sizeLimit = 1 << 20});
    std::optional<platform::PropertyList> top =
        bytes ? platform::PropertyList::parse(*bytes) : std::nullopt;
    if (!top || !top->keys()) return bundle;
    for (const std::string& key : *top->keys())
        if (const std::string* text = top->value(key)->string()) bundle.info[key] = *text;
    // Kept apart from the texts because its value is an array; items that are not texts are
    // skipped.
    if (const platform::PropertyList* list = top->value("CFBundleLocalizations"))
        if (const auto* items = list->array())
            for (const platform::PropertyList& item : *items)
                if (const std::string* text = item.string()) bundle.localizations.push_back(*text);
    return bundle;
}

MainBundle MainBundle::current() {
    std::string executable = ownExecutable();
    // Installed: "<prefix>/bin/lumora" with its resources in "<prefix>/share/<identifier>".
    std::string installed = platform::path::appending(
        platform::path::parent(platform::path::parent(executable)), "share/com.zelto.Lumora");
    // The installed folder counts only when its Info.plist can be read, under the same size limit
    // that load uses; otherwise the folder set at build time is taken.
    if (platform::readRegularFile(platform::path::appending(installed, "Info.plist"),
                                  {.sizeLimit = 1 << 20}))
        return load(std::move(executable), std::move(installed));
    return load(std::move(executable), std::string(BuildSettings::resourceFolder));
}

std::optional<std::string> MainBundle::infoString(std::string_view key) const {
    auto found = info.find(key);
    if (found == info.end()) return std::nullopt;
    return found->second;
}

std::optional<std::string> MainBundle::identifier() const {
    return infoString("CFBundleIdentifier");
}

std::vector<std::string> MainBundle::ownPaths() const {
    std::vector<std::string> paths;
    // An empty path, such as after a failed readlink, is left out.
    for (const std::string& p : {executablePath, resourceFolder})
        if (!p.empty()) paths.push_back(platform::path::plain(p));
    return paths;
}

std::string MainBundle::preferredLocalization(const std::vector<std::string>& userLanguages) const {
    // The user's order outranks the bundle's: with "de-DE", "en" wanted and "en", "de" offered,
    // the answer is "de". Only the language parts are compared, so "pt-PT" matches an offered
    // "pt-BR".
    for (const std::string& wanted : userLanguages)
        for (const std::string& offered : localizations)
            if (language(offered) == language(wanted)) return offered;
    return localizations.empty() ? "ru" : localizations.front();
}

}  // namespace lumora::app
