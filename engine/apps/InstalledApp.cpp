/*
 * Builds an InstalledApp from a bundle's Info.plist, the system's usage records and the
 * executable's file times. InstalledApp::read hands the work to readHere through the mount
 * responsiveness service, so that a silent mount costs a bounded wait instead of a hang. A path
 * that is not absolute is read directly on the calling thread. readHere gives up without a
 * dictionary or an identifier, and fills gaps in the other fields by fallbacks. The hash at the
 * end covers the same fields as equality, so equal values hash alike.
 */
#include "engine/apps/InstalledApp.h"

#include <algorithm>
#include <array>

#include "engine/core/PropertyListFile.h"
#include "platform/FileTimes.h"
#include "platform/PathRules.h"
#include "platform/Text.h"
#include "platform/TextPattern.h"

namespace lumora::engine {
namespace {

namespace path = platform::path;
namespace text = platform::text;

// A never-used application's executable keeps the access time of its installation; only an
// access this long after the last write or creation counts as a use.
constexpr std::int64_t accessMargin = 120;
// Counted in user-visible characters by graphemePrefix, not in bytes, so the cut never splits a
// character.
constexpr std::size_t vendorLength = 40;

// Null both for an absent key and for a value that is not a string, so callers fall back in either
// case. The pointer is borrowed: readHere keeps the dictionary alive while it uses the results.
const std::string* stringValue(const platform::PropertyList& info, std::string_view key) {
    const platform::PropertyList* value = info.value(key);
    return value ? value->string() : nullptr;
}

// The bundle's file name without its extension; a name that is only a dot and an extension
// (".app") leaves nothing.
std::string fileNameOf(const std::string& bundlePath) {
    // Only the last extension goes: "My.Tool.app" gives "My.Tool". A name that ends in its last
    // dot, such as "Tool.", is kept whole.
    std::string name = path::lastComponent(path::plain(bundlePath));
    std::size_t dot = name.rfind('.');
    if (dot != std::string::npos && dot + 1 < name.size()) name.erase(dot);
    return name;
}

// The closing slash is part of the test, so "/SystemTools/X.app" does not count.
bool beginsWithSystem(std::string_view p) {
    return p.substr(0, 8) == "/System/";
}

// The written path is tested first and spares the file system question. The real path then catches
// a link that leads into the system folder; when it cannot be found, the bundle does not count as
// the system's.
bool isSystemBundle(const std::string& bundlePath, const platform::FileProbe& files) {
    if (beginsWithSystem(path::plain(bundlePath))) return true;
    std::optional<std::string> real = files.realPath(bundlePath);
    return real && beginsWithSystem(*real);
}

// Takes the access time of the executable as a use only when it is more than accessMargin seconds
// after the later of last write and creation. With a write at 1000 and creation at 5000, an access
// at 5120 gives nothing and one at 5121 is returned.
std::optional<double> estimatedLastUse(const std::string& bundlePath,
                                       const platform::PropertyList& info) {
    const std::string* executable = stringValue(info, "CFBundleExecutable");
    if (!executable) return std::nullopt;
    auto times = platform::fileTimes(
        path::appending(path::appending(bundlePath, "Contents/MacOS"), *executable));
    if (!times || times->accessed < 1) return std::nullopt;
    // Where no creation time is known, the time of the last write stands for both.
    std::int64_t latest = std::max(times->modified, times->born.value_or(times->modified));
    if (times->accessed <= latest + accessMargin) return std::nullopt;
    return static_cast<double>(times->accessed);
}

// Matching is exact, letter case counting, which is why both "(c)" and "(C)" are listed. After
// each removal the search goes on at the same index, since the following text has moved up to it.
std::string withoutCopyrightWords(std::string s) {
    static constexpr std::array<std::string_view, 5> words = {"Copyright", "©", "(c)", "(C)",
                                                              "All rights reserved."};
    for (std::string_view word : words)
        for (std::size_t at = s.find(word); at != std::string::npos; at = s.find(word, at))
            s.erase(at, word.size());
    return s;
}

// Trims white space, line breaks, spaces, commas and full stops from both ends.
std::string trimmedOfPunctuation(std::string s) {
    // Each trimming can uncover work for the other, so both repeat until a pass changes nothing.
    // From ",\nAcme Inc." the first pass leaves "\nAcme Inc", the second "Acme Inc", and the third
    // confirms it.
    while (true) {
        std::string t = text::trimmed(s);
        std::size_t first = t.find_first_not_of(" ,.");
        if (first == std::string::npos) return {};
        std::size_t last = t.find_last_not_of(" ,.");
        t = t.substr(first, last - first + 1);
        if (t == s) return t;
        s = std::move(t);
    }
}

// `InstalledApp::read` on the calling thread, unbounded.
std::optional<InstalledApp> readHere(const std::string& bundlePath, bool isSystem,
                                     const BundleSources& sources, const TaskContext& context) {
    // The strings fetched below are pointers taken from this dictionary, so it must stay in place
    // until the InstalledApp has been built.
    auto info =
        PropertyListFile::dictionary(path::appending(bundlePath, "Contents/Info.plist"), context);
    if (!info) return std::nullopt;
    const std::string* identifier = stringValue(*info, "CFBundleIdentifier");
    if (!identifier || identifier->empty()) return std::nullopt;

    std::string fileName = fileNameOf(bundlePath);
    // The fallback is taken when a key is absent or no string; an empty string still counts as
    // declared.
    const std::string* declared = stringValue(*info, "CFBundleDisplayName");
    if (!declared) declared = stringValue(*info, "CFBundleName");
    const std::string* version = stringValue(*info, "CFBundleShortVersionString");
    if (!version) version = stringValue(*info, "CFBundleVersion");
    const std::string* copyright = stringValue(*info, "NSHumanReadableCopyright");

    // The file name comes before the declared name, so the declared one serves only for a bundle
    // whose file name is nothing but an extension.
    std::string name = !fileName.empty() ? fileName : declared ? *declared : *identifier;
    bool system = isSystem || isSystemBundle(bundlePath, sources.files);
    std::optional<double> lastUsed = sources.usage.lastUsed(bundlePath);
    std::optional<double> estimate;
    // The file times are looked up only when the usage records have no date.
    if (!lastUsed) estimate = estimatedLastUse(bundlePath, *info);
    return InstalledApp(bundlePath, std::move(name), *identifier, version ? *version : "",
                        InstalledApp::vendorFromCopyright(
                            copyright ? std::optional<std::string_view>(*copyright) : std::nullopt),
                        system, lastUsed, estimate);
}

}  // namespace

// In the last initialiser `lastUsed` is the parameter, not the field, so that test does not depend
// on the order in which the fields are declared.
InstalledApp::InstalledApp(std::string url, std::string name, std::string bundleID,
                           std::string version, std::optional<std::string> vendor, bool isSystem,
                           std::optional<double> lastUsed,
                           std::optional<double> approximateLastUsed)
    : url(std::move(url)),
      name(std::move(name)),
      bundleID(std::move(bundleID)),
      version(std::move(version)),
      vendor(std::move(vendor)),
      isSystem(isSystem),
      lastUsed(lastUsed),
      approximateLastUsed(lastUsed ? std::nullopt : approximateLastUsed) {}

std::optional<InstalledApp> InstalledApp::read(const std::string& bundlePath, bool isSystem,
                                               const BundleSources& sources,
                                               const TaskContext& context,
                                               std::string* silentMount) {
    using Reading = std::optional<InstalledApp>;
    // Only an absolute path names the mounts on its way.
    if (!bundlePath.starts_with('/')) return readHere(bundlePath, isSystem, sources, context);
    std::string reached;
    // The question may outlive this call: it holds copies of what it reads with.
    std::optional<Reading> answer = sources.mounts.ask<Reading>(
        bundlePath,
        [bundlePath, isSystem, sources, context] {
            return readHere(bundlePath, isSystem, sources, context);
        },
        platform::MountResponsiveness::LastLink::followed, &reached);
    // There are two layers of optional here. The outer one says whether the mount answered, the
    // inner one whether the bundle could be read. A bundle that was reached but is unreadable
    // therefore returns none from this line and leaves `silentMount` untouched.
    if (answer) return std::move(*answer);
    if (silentMount) *silentMount = reached;
    return std::nullopt;
}

std::optional<std::string> InstalledApp::vendorFromCopyright(
    std::optional<std::string_view> copyright) {
    if (!copyright) return std::nullopt;
    std::string s = text::trimmed(*copyright);
    if (s.empty()) return std::nullopt;
    s = withoutCopyrightWords(std::move(s));
    // Never destroyed: a read left running at exit may still ask.
    static const auto& years =
        *new const platform::TextPattern("\\b(19|20)\\d{2}(\\s*[-\u2013]\\s*(19|20)\\d{2})?\\b");
    // Years are removed before trimming, because taking them out leaves spaces and commas at the
    // ends.
    s = trimmedOfPunctuation(years.replacingAll(s, ""));
    if (s.empty()) return std::nullopt;
    return text::graphemePrefix(s, vendorLength);
}

std::string InstalledApp::id() const {
    return path::plain(url);
}

}  // namespace lumora::engine

// Multiplying by 31 before each addition makes the order of the fields count, so swapping name and
// identifier normally changes the result. An absent optional adds a fixed number in place of its
// hash.
std::size_t std::hash<lumora::engine::InstalledApp>::operator()(
    const lumora::engine::InstalledApp& app) const noexcept {
    std::hash<std::string> text;
    std::hash<double> number;
    std::size_t h = text(app.url);
    for (const std::string* s : {&app.name, &app.bundleID, &app.version}) h = h * 31 + text(*s);
    h = h * 31 + (app.vendor ? text(*app.vendor) : 7);
    h = h * 31 + (app.isSystem ? 1 : 0);
    h = h * 31 + (app.lastUsed ? number(*app.lastUsed) : 11);
    return h * 31 + (app.approximateLastUsed ? number(*app.approximateLastUsed) : 13);
}
