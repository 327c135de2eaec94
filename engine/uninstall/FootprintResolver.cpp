/*
 * Turns the patterns of a fingerprint into paths that exist on disk. `candidates` is the way in:
 * package patterns are looked for among the installer receipts, while others are tied to a base
 * folder by `anchor` and then either looked up directly or, for expressions, matched against a
 * walk of the folders below it. Folder listings and on-disk spellings are kept in shared objects,
 * so one resolution reuses what another has read. A pattern that cannot be anchored or compiled,
 * or that reaches too deep, gives an empty list and no error.
 */
#include "engine/uninstall/FootprintResolver.h"

#include <array>
#include <cctype>

#include "engine/core/FileSystem.h"
#include "engine/rules/RuleSetRegex.h"
#include "platform/PathRules.h"
#include "platform/Text.h"
#include "platform/TextPattern.h"

namespace lumora::engine {
namespace {

namespace path = platform::path;
namespace text = platform::text;
using platform::TextPattern;

// In lower case, as `anchor` lowers the first component before looking it up here.
constexpr std::array<std::string_view, 13> systemTopLevelNames = {
    "applications", "library", "system", "users", "usr",  "var",  "private",
    "etc",          "tmp",     "opt",    "bin",   "sbin", "cores"};
constexpr std::array<std::string_view, 3> privateAliases = {"var", "tmp", "etc"};
constexpr std::array<std::string_view, 2> receiptExtensions = {"bom", "plist"};
// The dot is left out on purpose of the walk: "com.example.app" counts as literal, so a folder
// written that way is entered by name, although in the expression each dot would match any
// character. The backslash is handled in `literal` itself.
constexpr std::string_view metacharacters = "*+?[](){}|^$";

template <std::size_t N>
bool among(const std::array<std::string_view, N>& table, std::string_view s) {
    for (std::string_view entry : table)
        if (entry == s) return true;
    return false;
}

bool startsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

bool endsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

std::string below(const std::string& base, std::string_view relative) {
    return path::plain(path::appending(base, relative));
}

// The expressions come from the rules database: the same limit its expressions run under.
bool matchesAnchored(const TextPattern& pattern, std::string_view subject) {
    return pattern.matchesAtStart(subject, RuleSetRegex::timeLimit);
}

}  // namespace

// The lock is held while the disk is read, so two threads asking for one folder read it once, and
// a thread asking for another folder waits meanwhile. A cached listing is returned as first read,
// even if the folder has changed since. Callers get their own copy and hold no lock while going
// through it.
std::vector<std::string> FootprintResolver::Listings::children(const std::string& folder,
                                                               const TaskContext& context) {
    std::string key = path::plain(folder);
    std::lock_guard<std::mutex> guard(lock_);
    auto cached = cache_.find(key);
    if (cached != cache_.end()) return cached->second;
    std::vector<std::string> entries = FileSystem::children(key, true, context);
    cache_.emplace(key, entries);
    return entries;
}

FootprintResolver::FootprintResolver(ScanEnvironment env, TaskContext context)
    : env_(std::make_shared<const ScanEnvironment>(std::move(env))),
      listings_(std::make_shared<Listings>()),
      spelling_(std::make_shared<OnDiskSpelling>()),
      context_(std::move(context)) {}

// Turns a root as the rules write it into a folder: "~" and "~/x" lie under the home, "/x" and
// plain "x" under the system root.
std::string FootprintResolver::baseOf(std::string_view root) const {
    if (root == "~") return path::plain(env_->home);
    if (startsWith(root, "~/")) {
        std::string_view rest = root.substr(2);
        return rest.empty() ? path::plain(env_->home) : below(env_->home, rest);
    }
    if (startsWith(root, "/")) {
        std::string_view rest = root.substr(1);
        return rest.empty() ? path::plain(env_->systemRoot) : below(env_->systemRoot, rest);
    }
    return below(env_->systemRoot, root);
}

// Splits a pattern into a base folder and the part to look for below it. The base is a real path,
// whereas the rest may still be an expression, so the two must not be joined before `candidates`
// knows which it is.
std::optional<FootprintResolver::Anchor> FootprintResolver::anchor(
    const AppFingerprint::File& file) const {
    const std::string& pattern = file.pattern;
    if (startsWith(pattern, "~")) {
        // At least 3 characters, so "~/" alone, which would mean the home folder itself, is
        // refused along with forms such as "~name".
        if (startsWith(pattern, "~/") && pattern.size() >= 3)
            return Anchor{path::plain(env_->home), pattern.substr(2)};
        return std::nullopt;
    }
    if (startsWith(pattern, "/")) {
        std::string_view afterSlash = std::string_view(pattern).substr(1);
        std::size_t slash = afterSlash.find('/');
        // Without a further slash `find` gives npos, and `substr` then takes all that is left as
        // the first component.
        std::string first(afterSlash.substr(0, slash));
        std::string lowered = text::lower(first);
        // A leading slash does not make a pattern absolute when a root is given and the first
        // component is no system folder: root "~/Library" with "/Caches/x" means Caches/x in the
        // home's Library, while "/Library/x" stays under the system root.
        if (file.root && !among(systemTopLevelNames, lowered))
            return Anchor{baseOf(*file.root), std::string(afterSlash)};
        // On macOS /var, /tmp and /etc are links into /private, so "/var/db/x" is looked for as
        // "private/var/db/x". A pattern already starting with "/private" is left alone, since
        // "private" is not among the aliases.
        std::string rest = among(privateAliases, lowered) ? "private/" : "";
        rest += afterSlash;
        return Anchor{path::plain(env_->systemRoot), rest};
    }
    if (!file.root || pattern.empty()) return std::nullopt;
    return Anchor{baseOf(*file.root), pattern};
}

// Looked up as the case-insensitive volume would: a component missing as written takes the
// spelling the disk stores.
std::optional<std::string> FootprintResolver::existing(const std::string& p) const {
    std::string spelled = spelling_->spelling(p, context_);
    if (!FileSystem::exists(spelled, context_)) return std::nullopt;
    return spelled;
}

std::vector<std::string> FootprintResolver::candidates(const AppFingerprint::File& file) const {
    if (file.isPackage) return receiptCandidates(file);
    std::optional<Anchor> anchored = anchor(file);
    if (!anchored) return {};
    if (file.isRegex) return expressionCandidates(*anchored);
    std::string candidate = below(anchored->base, anchored->rest);
    // Tested before the lookup, so a skipped place is not looked up on disk.
    if (env_->isSkipped(candidate)) return {};
    std::optional<std::string> found = existing(candidate);
    if (!found) return {};
    return {*found};
}

std::vector<std::string> FootprintResolver::receiptCandidates(
    const AppFingerprint::File& file) const {
    std::string folder = below(env_->systemRoot, receiptsFolder);
    std::vector<std::string> found;
    // A plain package name is looked up directly and can give two receipts, one per extension;
    // only an expression needs the folder's listing.
    if (!file.isRegex) {
        for (std::string_view extension : receiptExtensions)
            if (auto receipt =
                    existing(path::appending(folder, file.pattern + "." + std::string(extension))))
                found.push_back(*receipt);
        return found;
    }
    auto pattern = TextPattern::compiled(file.pattern, TextPattern::Case::insensitive);
    if (!pattern) return {};
    for (const std::string& entry : listings_->children(folder, context_)) {
        std::string name = path::lastComponent(entry);
        // The expression describes the package's name, so the extension is cut before matching:
        // "com.example.app.plist" is tested as "com.example.app". Entries with another extension
        // are passed over.
        std::string stem;
        if (endsWith(name, ".bom"))
            stem = name.substr(0, name.size() - 4);
        else if (endsWith(name, ".plist"))
            stem = name.substr(0, name.size() - 6);
        else
            continue;
        if (matchesAnchored(*pattern, stem)) found.push_back(entry);
    }
    return found;
}

// The leading components that are plain text are entered by name, and only the rest is walked. For
// "Library/Caches/com\.example\..*" the walk starts in Library/Caches with depth 1 instead of
// listing three levels from the base.
std::vector<std::string> FootprintResolver::expressionCandidates(const Anchor& anchored) const {
    auto pattern = TextPattern::compiled(anchored.rest, TextPattern::Case::insensitive);
    if (!pattern) return {};
    std::vector<std::string> components = pathComponents(anchored.rest);
    std::vector<std::string> prefix;
    // The last component is left out even when it is literal, so the depth is at least 1 and the
    // walk always has a level to list.
    for (std::size_t i = 0; i + 1 < components.size(); ++i) {
        std::optional<std::string> plain = literal(components[i]);
        if (!plain) break;
        prefix.push_back(std::move(*plain));
    }
    int depth = static_cast<int>(components.size() - prefix.size());
    // Each further level multiplies the folders to list, so a deeper pattern is given up before
    // any reading.
    if (depth > maximumPatternDepth) return {};

    std::string start = anchored.base;
    std::string prefixText;
    for (const std::string& component : prefix) {
        start = below(start, component);
        prefixText += component + "/";
    }
    if (env_->isSkipped(start)) return {};
    start = spelling_->spelling(start, context_);

    std::vector<std::string> found;
    // The expression covers the whole path from the base, so the prefix is put back before
    // matching. It has the pattern's spelling and not the disk's, which the case-insensitive match
    // allows.
    for (const WalkEntry& entry : walk(start, depth))
        if (matchesAnchored(*pattern, prefixText + entry.relativePath)) found.push_back(entry.url);
    return found;
}

// Splits at slashes that separate folders, not at those escaped or inside a character class:
// "[^/]+/x" gives "[^/]+" and "x". Backslashes are kept, because `literal` needs them to tell an
// escaped character from a bare one.
std::vector<std::string> FootprintResolver::pathComponents(std::string_view pattern) {
    std::vector<std::string> components;
    std::string current;
    bool escaped = false;
    bool inClass = false;
    for (char c : pattern) {
        if (escaped) {
            current += c;
            escaped = false;
        } else if (c == '\\') {
            current += c;
            escaped = true;
        } else if (inClass) {
            current += c;
            if (c == ']') inClass = false;
        } else if (c == '[') {
            current += c;
            inClass = true;
        } else if (c == '/') {
            components.push_back(std::move(current));
            current.clear();
        } else {
            current += c;
        }
    }
    // Pushed even when empty, so there is at least one component and "a/" gives "a" and "".
    components.push_back(std::move(current));
    return components;
}

// The plain text a component stands for, with its escapes removed, or none when it needs matching:
// "com\.example" gives "com.example", while "v\d" and "a*" give none.
std::optional<std::string> FootprintResolver::literal(std::string_view component) {
    std::string out;
    bool escaped = false;
    for (char c : component) {
        if (escaped) {
            // A letter or digit after a backslash is a class or a back-reference; an escaped
            // character beyond ASCII is taken for one too, which only walks more levels.
            unsigned char byte = static_cast<unsigned char>(c);
            if (byte >= 0x80 || std::isalnum(byte)) return std::nullopt;
            out += c;
            escaped = false;
        } else if (c == '\\') {
            escaped = true;
        } else if (metacharacters.find(c) != std::string_view::npos) {
            return std::nullopt;
        } else {
            out += c;
        }
    }
    // A backslash with nothing after it escapes nothing, so the component is not taken as text.
    if (escaped) return std::nullopt;
    return out;
}

// Gives the entries exactly `depth` levels below the folder, each with its path relative to it.
// With depth 2, "A/b" is returned but neither "A" nor "A/b/c", so even ".*" in a pattern does not
// reach past its own level.
std::vector<FootprintResolver::WalkEntry> FootprintResolver::walk(const std::string& folder,
                                                                  int depth) const {
    std::vector<WalkEntry> found;
    for (const std::string& entry : listings_->children(folder, context_)) {
        // Skipped entries are dropped before descending, which leaves out everything below them
        // too.
        if (env_->isSkipped(entry)) continue;
        std::string name = path::lastComponent(entry);
        if (depth <= 1) {
            // At the last level files and folders both count; above it only folders matter, as
            // nothing else can be entered.
            found.push_back({entry, name});
            continue;
        }
        if (!FileSystem::isDirectory(entry, context_)) continue;
        // The loop keeps the returned vector alive until it ends, so moving the strings out of it
        // is sound. Each level puts its own name in front, which builds "A/b" from the inner "b".
        for (WalkEntry& inner : walk(entry, depth - 1))
            found.push_back({std::move(inner.url), name + "/" + inner.relativePath});
    }
    return found;
}

}  // namespace lumora::engine
