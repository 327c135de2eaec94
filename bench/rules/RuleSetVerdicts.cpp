// Verdicts per second of a generated rule set over generated paths, next to a naive baseline
// that runs every rule's pattern as an ICU regular expression on every path.
//
//   RuleSetVerdicts [--rules N] [--paths N] [--sample N] [--shuffle] [--seed N] [--only KIND]
//                   [--repeat N] [--total-only]
//
// Rules: names, path tails, full paths, expressions that reduce to literal fragments and a few
// that stay regular expressions; attribution rules carry sealed application links. Paths are
// generated folder by folder, siblings together, as a scan meets them (--shuffle breaks that
// order). The baseline runs on --sample paths and is extrapolated. One thread throughout.
// --only keeps the rules of one matcher kind (0 name, 1 path tail, 2 full path, 3 regular
// expression, 4 fragment), for profiling; --total-only leaves out the timings by matcher kind.
// Each timing is the fastest of --repeat runs (3).
#include <unicode/regex.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/rules/Database.h"
#include "engine/rules/RuleSet.h"
#include "engine/rules/SealedBox.h"

using namespace lumora::engine;

namespace {

// The defaults apply to whatever the command line leaves out. A negative only means that the rules
// of every kind are kept.
struct Options {
    std::size_t rules = 5000;
    std::size_t paths = 1000000;
    std::size_t sample = 2000;
    bool shuffle = false;
    std::uint64_t seed = 7;
    int only = -1;  // one matcher kind only: 0 name ... 4 fragment
    std::size_t repeat = 3;
    bool byKind = true;
};

Options parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the argument after the current option and moves i past it, so the loop doesn't
        // read the number as an option of its own. Text without leading digits yields 0, and a
        // missing argument ends the program with status 2.
        auto next = [&]() -> std::uint64_t {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "%s needs a number\n", a.c_str());
                std::exit(2);
            }
            return std::strtoull(argv[++i], nullptr, 10);
        };
        if (a == "--rules")
            o.rules = next();
        else if (a == "--paths")
            o.paths = next();
        else if (a == "--sample")
            o.sample = next();
        else if (a == "--seed")
            o.seed = next();
        else if (a == "--shuffle")
            o.shuffle = true;
        else if (a == "--only")
            o.only = static_cast<int>(next());
        else if (a == "--repeat")
            o.repeat = next();
        else if (a == "--total-only")
            o.byKind = false;
        else {
            // Asking for help is a success: the usage goes to stdout with status 0. An unknown
            // option prints the same text to stderr and exits with 2.
            std::fprintf(a == "--help" ? stdout : stderr,
                         "usage: %s [--rules N] [--paths N] [--sample N] [--shuffle] [--seed N] "
                         "[--only KIND] [--repeat N] [--total-only]\n",
                         argv[0]);
            std::exit(a == "--help" ? 0 : 2);
        }
    }
    return o;
}

// --- Vocabulary ------------------------------------------------------------------------------

struct Vocabulary {
    // vendors, apps and bundles are parallel: the same index k in all three belongs to one
    // generated application. Rules and paths both rely on this when they combine the names.
    std::vector<std::string> vendors;  // "Acmesoft"
    std::vector<std::string> apps;     // "Photon"
    std::vector<std::string> bundles;  // "com.acmesoft.photon"
    std::vector<std::string> files{"Cache.db",   "cache.db-wal", "data.bin",     "index.json",
                                   "Info.plist", "state.sqlite", "blob.tmp",     "report.log",
                                   "thumb.png",  "session.dat",  "fsCachedData", "Preferences"};
};

// Joins random syllables and capitalises the first letter, so "ac" and "me" give "Acme". Needs at
// least one syllable, because w[0] is overwritten, and parts that start with a lower-case ASCII
// letter, because the capital is found by arithmetic.
std::string word(std::mt19937_64& random, int syllables) {
    static const char* parts[] = {"ac",  "me",  "zor", "lin", "ta",  "vex", "qua", "ri",  "on",
                                  "sol", "pix", "ne",  "da",  "kor", "el",  "mu",  "str", "io"};
    std::string w;
    for (int i = 0; i < syllables; ++i) w += parts[random() % std::size(parts)];
    w[0] = static_cast<char>(w[0] - 'a' + 'A');
    return w;
}

// Changes only the bytes A to Z, whatever the locale; digits and the bytes of multi-byte UTF-8
// characters pass through unchanged.
std::string lowerASCII(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// The index at the end of a vendor's name keeps vendors, and so bundle identifiers, distinct even
// when the syllables repeat; app names may occur twice. With i = 12, "Acme12" and "Zorlin" give
// the bundle "com.acme12.zorlin".
Vocabulary makeVocabulary(std::mt19937_64& random) {
    Vocabulary v;
    for (int i = 0; i < 600; ++i) {
        std::string vendor = word(random, 2 + static_cast<int>(random() % 2)) + std::to_string(i);
        std::string app = word(random, 2 + static_cast<int>(random() % 2));
        v.vendors.push_back(vendor);
        v.apps.push_back(app);
        v.bundles.push_back("com." + lowerASCII(vendor) + "." + lowerASCII(app));
    }
    return v;
}

// --- Rules -----------------------------------------------------------------------------------

struct SourceRule {
    // Also the key under which makeDatabase() files the rule's application links, so it has to be
    // unique within a rule set.
    std::int64_t id;
    RuleAction action;
    std::string pattern;
    bool isRegex;
};

// Puts a backslash before each character that has a meaning in a regular expression, so
// "com.acme12" becomes "com\.acme12" and its dot no longer matches just any character.
std::string escaped(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (std::string_view("\\^$.|?*+()[]{}").find(c) != std::string_view::npos) out += '\\';
        out += c;
    }
    return out;
}

// Draws an action and a pattern for each rule until count is reached. Vendors are drawn with
// replacement, so two rules may share a pattern and differ in action; the verdict's precedence
// then decides between them.
std::vector<SourceRule> makeRules(const Vocabulary& v, std::size_t count, std::mt19937_64& random) {
    static const char* expressions[] = {
        "^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}",
        "\\.(tmp|temp|bak)$",
        "^com\\.apple\\..*\\.savedState$",
        "colou?rsync",
        "/Caches/[^/]+/fsCachedData/",
        "^\\d+\\.log$",
        "(crash|hang|spin)report",
        "\\.sqlite-(wal|shm)$",
        "^~/Library/Containers/[^/]+/Data/tmp",
        "update[rs]?[^/]*\\.dmg$",
    };
    std::vector<SourceRule> rules;
    auto vendor = [&] { return random() % v.vendors.size(); };
    std::size_t trueExpressions = 0;
    for (std::int64_t id = 1; rules.size() < count; ++id) {
        std::size_t k = vendor();
        RuleAction action = RuleAction::junk;
        // Out of 100 rolls, 4 give keep, 4 system, 6 app, 6 cache and 3 expand; the other 77 stay
        // junk. Contents, quit and data rules are not generated.
        unsigned roll = random() % 100;
        if (roll < 4)
            action = RuleAction::keep;
        else if (roll < 8)
            action = RuleAction::system;
        else if (roll < 14)
            action = RuleAction::app;
        else if (roll < 20)
            action = RuleAction::cache;
        else if (roll < 23)
            action = RuleAction::expand;
        std::string pattern;
        bool isRegex = false;
        // Outside the reserved expression slots, the thousand splits into 36% names or bundle
        // identifiers, 20% path tails, 20% full paths and 24% expressions built around a literal.
        unsigned kind = random() % 1000;
        // Holds at indexes 125, 375, 625 and so on. The default 5000 rules get 20 such
        // expressions, ten generic and ten around a vendor's names; a set of 125 rules or fewer
        // gets none.
        if (rules.size() % 250 == 125) {
            // One expression in 250 stays an expression: the generic ones once each, then
            // expressions around a vendor's names.
            std::size_t n = trueExpressions++;
            if (n < std::size(expressions)) {
                pattern = expressions[n];
            } else if (n % 3 == 0) {
                pattern = "^" + escaped(v.bundles[k]) + "\\.(plist|savedState)$";
            } else if (n % 3 == 1) {
                pattern = escaped(v.apps[k]) + "( Helper)?\\.app$";
            } else {
                pattern = "/" + escaped(v.vendors[k]) + "/[^/]+/(Cache|Logs)";
            }
            isRegex = true;
        } else if (kind < 360) {
            // Two out of three are bundle identifiers. Neither form contains a slash, which is
            // what makes compile() choose a name matcher.
            pattern = random() % 3 ? v.bundles[k] : v.apps[k];
        } else if (kind < 560) {
            // These places hold a slash but don't begin with "/" or "~", so compile() turns the
            // patterns into path tails.
            static const char* places[] = {"Caches/", "Application Support/", "Logs/",
                                           "Containers/", "Preferences/"};
            pattern = std::string(places[random() % std::size(places)]) +
                      (random() % 2 ? v.bundles[k] : v.vendors[k]);
        } else if (kind < 760) {
            // The leading "/" or "~" is what sends these to the full path branch of compile().
            static const char* places[] = {"~/Library/Caches/", "~/Library/Application Support/",
                                           "/Library/Logs/", "~/Library/Saved Application State/",
                                           "/Library/Application Support/"};
            pattern = std::string(places[random() % std::size(places)]) +
                      (random() % 2 ? v.bundles[k] : v.vendors[k]);
        } else {
            isRegex = true;
            // Five shapes in which one escaped literal stands with anchors or wildcards around it,
            // without the alternatives and repeat counts of the true expressions above. compile()
            // offers each of them to RuleSetRegex::fragment().
            switch (random() % 5) {
                case 0:
                    pattern = "^" + escaped("com." + lowerASCII(v.vendors[k]) + ".");
                    break;
                case 1:
                    pattern = escaped(v.apps[k]) + "[^/]*$";
                    break;
                case 2:
                    pattern = ".*" + escaped(v.vendors[k]) + ".*";
                    break;
                case 3:
                    pattern = escaped("." + lowerASCII(v.apps[k])) + "$";
                    break;
                default:
                    // Begins with a slash, so compile() marks the resulting fragment as a path,
                    // which the other four shapes are not.
                    pattern = "/Library/Logs/" + escaped(v.vendors[k]) + "$";
                    break;
            }
        }
        rules.push_back({id, action, pattern, isRegex});
    }
    return rules;
}

// How a source pattern becomes a matcher and its key text, as the rules conversion does it.
struct Compiled {
    // keyText is the exact text the matcher stands for: the trimmed path for a full path, the
    // literal for a fragment, otherwise the whole pattern. makeDatabase() derives the sealing key
    // from it, so the two must be set together.
    Matcher matcher;
    std::string keyText;
};

// Sorts by flag and first character. "Acme12" becomes a name, "Caches/Acme12" a path tail and
// "~/Library/Caches/Acme12" a full path; an expression becomes a fragment if it reduces to one and
// stays a regular expression otherwise. An empty plain pattern falls through to the full path
// branch. Only an expression that doesn't compile gives nullopt.
std::optional<Compiled> compile(const SourceRule& rule) {
    const std::string& p = rule.pattern;
    if (!rule.isRegex && !p.empty() && p[0] != '/' && p[0] != '~') {
        if (p.find('/') != std::string::npos)
            return Compiled{
                // The last argument is false for the digest kept in a matcher and true for the one
                // makeDatabase() seals the links with, so the two uses ask for different digests
                // of one text.
                Matcher::PathTail{RuleKey(RuleKey::digest(p, RuleKey::Purpose::pathTail, false))},
                p};
        return Compiled{Matcher::Name{RuleKey(RuleKey::digest(p, RuleKey::Purpose::name, false))},
                        p};
    }
    if (!rule.isRegex) {
        // Drops one trailing slash, so "/Library/Logs/" and "/Library/Logs" get the same digest.
        // The size test leaves a lone "/" as it is instead of making it empty.
        std::string path = p.size() > 1 && p.back() == '/' ? p.substr(0, p.size() - 1) : p;
        // Junk, keep and attribution rules may also cover what lies below their path; system,
        // contents and expand rules are held to the path itself. A bare "~" is excluded because it
        // would otherwise take in the whole home folder.
        bool prefix = rule.action != RuleAction::system && rule.action != RuleAction::contents &&
                      rule.action != RuleAction::expand && path != "~" && !path.empty();
        return Compiled{
            Matcher::FullPath{RuleKey(RuleKey::digest(path, RuleKey::Purpose::fullPath, false)),
                              prefix},
            path};
    }
    // The whole expression is compiled even when a fragment replaces it below, so an invalid one
    // is turned away before any reduction is tried.
    auto regex = RuleSetRegex::compile(p);
    if (!regex) return std::nullopt;
    if (auto placed = RuleSetRegex::fragment(p)) {
        bool isPath = !p.empty() && (p[0] == '/' || p[0] == '~');
        return Compiled{Matcher::Fragment::of(placed->literal, placed->place, isPath),
                        placed->literal};
    }
    return Compiled{*regex, p};
}

// Writes the number of applications, then for each its id, name and bundle identifier. Integers
// take 8 bytes, lowest byte first, and each string follows its length. One application called
// "Zorlin" with the bundle "com.acme12.zorlin" takes 8 + 8 + (8 + 6) + (8 + 17) = 55 bytes.
// Nothing marks the fields, so whatever reads the payload must follow the same order.
std::vector<std::uint8_t> linksPayload(const std::vector<KnownApp>& apps) {
    std::vector<std::uint8_t> out;
    auto integer = [&out](std::uint64_t x) {
        for (int i = 0; i < 8; ++i) out.push_back(static_cast<std::uint8_t>(x >> (8 * i)));
    };
    auto string = [&](const std::string& s) {
        integer(s.size());
        out.insert(out.end(), s.begin(), s.end());
    };
    integer(apps.size());
    for (const auto& app : apps) {
        integer(static_cast<std::uint64_t>(app.id));
        string(app.name);
        string(app.bundleID);
    }
    return out;
}

// Compiles each source rule and seals one application link for every attribution rule. fragments
// and regexes are only added to, so the caller has to start them at zero.
Database makeDatabase(const std::vector<SourceRule>& source, const Vocabulary& v,
                      std::mt19937_64& random, std::size_t& fragments, std::size_t& regexes) {
    Database::Contents contents;
    contents.version = "bench";
    contents.level = 2;
    contents.ruleCount = static_cast<std::int64_t>(source.size());
    for (const SourceRule& rule : source) {
        auto compiled = compile(rule);
        // A rule that doesn't compile is left out of the contents, although ruleCount above still
        // includes it.
        if (!compiled) continue;
        fragments += compiled->matcher.kind() == Matcher::Kind::fragment;
        regexes += compiled->matcher.kind() == Matcher::Kind::regex;
        contents.rules.push_back({rule.id, rule.action, RuleScope::any, compiled->matcher});
        if (isAttribution(rule.action)) {
            // The application is drawn anew and need not be the one named in the pattern; the link
            // only has to be there and be sealed.
            std::size_t k = random() % v.bundles.size();
            std::vector<KnownApp> apps{{static_cast<std::int64_t>(k), v.apps[k], v.bundles[k]}};
            // The key comes from the rule's text and its matcher's purpose. Only the sealed bytes
            // go into the contents, not the key or the text, so any change to keyText or the
            // purpose leads to a different key.
            auto key = RuleKey::digest(compiled->keyText, compiled->matcher.purpose(), true);
            contents.appLinks[rule.id] = SealedBox::seal(linksPayload(apps), key);
        }
    }
    return Database(std::move(contents));
}

// --- Paths -----------------------------------------------------------------------------------

const std::string home = "/Users/user";

// Emits a folder and then its files until count is reached. The inner loop checks the count too,
// so the result has exactly count entries even if the last folder is cut short. Folders are drawn
// with replacement, so the same path can occur more than once.
std::vector<std::string> makePaths(const Vocabulary& v, std::size_t count,
                                   std::mt19937_64& random) {
    std::vector<std::string> paths;
    paths.reserve(count);
    while (paths.size() < count) {
        std::size_t k = random() % v.bundles.size();
        const std::string& bundle = v.bundles[k];
        std::string folder;
        // Rules and paths share one vocabulary, and that is how vendor rules find something to
        // match. Cases 3, 6 and 7 are folders common to all vendors, where only the file names can
        // carry a vendor's name.
        switch (random() % 9) {
            case 0:
                folder = home + "/Library/Caches/" + bundle;
                break;
            case 1:
                folder = home + "/Library/Caches/" + bundle + "/fsCachedData";
                break;
            case 2:
                folder = home + "/Library/Application Support/" + v.vendors[k] + "/" + v.apps[k];
                break;
            case 3:
                folder = home + "/Library/Preferences";
                break;
            case 4:
                folder = home + "/Library/Logs/" + v.apps[k];
                break;
            case 5:
                folder = home + "/Library/Containers/" + bundle + "/Data/Library/Caches";
                break;
            case 6:
                folder = "/Library/Logs/DiagnosticReports";
                break;
            case 7:
                folder = home + "/Library/Saved Application State";
                break;
            default:
                folder = "/Library/Application Support/" + v.vendors[k];
                break;
        }
        paths.push_back(folder);
        // Between 1 and 24 files, 12.5 on average, so folders make up roughly one path in
        // thirteen.
        std::size_t children = 1 + random() % 24;
        for (std::size_t c = 0; c < children && paths.size() < count; ++c) {
            std::string name;
            switch (random() % 6) {
                case 0:
                    name = bundle + ".plist";
                    break;
                case 1:
                    // The remainder keeps the month to one digit after the zero: c = 8 gives
                    // "2024-09" and c = 9 starts again at "2024-01".
                    name = v.apps[k] + "_2024-0" + std::to_string(1 + c % 9) + "_host.crash";
                    break;
                case 2:
                    name = std::to_string(random() % 100000) + ".log";
                    break;
                case 3: {
                    // The masks hold the groups to 8, 4 and 4 hex digits, since the widths in the
                    // format are only minimums. With the dashes and the final zeros that is 23
                    // characters, well within the buffer. The name fits the first generic
                    // expression of makeRules().
                    char uuid[40];
                    std::snprintf(uuid, sizeof uuid, "%08llx-%04llx-%04llx-0000",
                                  static_cast<unsigned long long>(random() & 0xffffffff),
                                  static_cast<unsigned long long>(random() & 0xffff),
                                  static_cast<unsigned long long>(random() & 0xffff));
                    name = uuid;
                    break;
                }
                default:
                    name = v.files[random() % v.files.size()];
                    break;
            }
            paths.push_back(folder + "/" + name);
        }
    }
    return paths;
}

// Picks the scan root a path belongs to. The slash test keeps "/Users/user/LibraryOld" out of the
// user's Library, and the Library folder itself also falls to home. The views point at a static
// string, a literal and a namespace-level constant, so they stay valid after the call.
std::string_view rootOf(std::string_view path) {
    static const std::string userLibrary = home + "/Library";
    if (path.starts_with(userLibrary) && path.size() > userLibrary.size() &&
        path[userLibrary.size()] == '/')
        return userLibrary;
    if (path.starts_with("/Library/")) return "/Library";
    return home;
}

// --- Baseline: every pattern as an ICU regular expression ------------------------------------

struct NaiveRule {
    RuleAction action;
    std::unique_ptr<icu::RegexPattern> pattern;
    int texts;  // which subject texts it is run on (bit mask: name, relative, full, tilde)
};

// Rewrites every source pattern as an expression that should match what the matcher from compile()
// matches, and notes which subject texts it applies to. The bits are 1 for the name, 2 for the
// relative path, 4 for the full path and 8 for the tilde path. An expression from the source is
// run on all four, hence 15.
std::vector<NaiveRule> naiveRules(const std::vector<SourceRule>& source) {
    std::vector<NaiveRule> out;
    for (const SourceRule& rule : source) {
        std::string expression;
        int texts = 15;
        const std::string& p = rule.pattern;
        if (rule.isRegex) {
            expression = p;
        } else if (p[0] != '/' && p[0] != '~' && p.find('/') == std::string::npos) {
            // A name also matches with ".plist" after it: "Acme12" finds the files "Acme12" and
            // "Acme12.plist" but not "Acme123".
            expression = "^" + escaped(p) + "(\\.plist)?$";
            texts = 1;
        } else if (p[0] != '/' && p[0] != '~') {
            // The tail must begin at the start of the text or right after a slash, so
            // "Caches/Acme12" doesn't match inside "OldCaches/Acme12".
            expression = "(^|/)" + escaped(p) + "$";
            texts = 2 | 8;
        } else {
            // Stands in for the prefix flag of compile(). The tests for contents rules and a bare
            // "~" are absent here, which changes nothing for generated rules, as makeRules()
            // yields neither.
            bool prefix = rule.action != RuleAction::system && rule.action != RuleAction::expand;
            expression = "^" + escaped(p) + (prefix ? "(/|$)" : "$");
            texts = 4 | 8;
        }
        UErrorCode status = U_ZERO_ERROR;
        UParseError where{};
        std::unique_ptr<icu::RegexPattern> compiled(icu::RegexPattern::compile(
            icu::UnicodeString::fromUTF8(expression), UREGEX_CASE_INSENSITIVE, where, status));
        // An expression ICU rejects is skipped, so positions in the result may differ from those
        // in source. Anything kept in step with these rules has to be built from the result, as
        // main() does with its matchers.
        if (U_FAILURE(status)) continue;
        out.push_back({rule.action, std::move(compiled), texts});
    }
    return out;
}

// Runs every rule, collects the actions that matched as bits, and only then picks the verdict by
// precedence. matchers[r] must belong to rules[r]. There is no early exit on a strong action, so
// each path pays for the full list.
RuleVerdict::Kind naiveVerdict(std::vector<std::unique_ptr<icu::RegexMatcher>>& matchers,
                               const std::vector<NaiveRule>& rules, const RuleSet::Subject& s) {
    // Converted to UTF-16 once per path and shared by all rules. A matcher refers to its text
    // without copying it, so these strings have to outlive the loop below.
    icu::UnicodeString texts[4] = {
        icu::UnicodeString::fromUTF8(s.name), icu::UnicodeString::fromUTF8(s.relativePath),
        icu::UnicodeString::fromUTF8(s.fullPath), icu::UnicodeString::fromUTF8(s.tildePath)};
    unsigned actions = 0;
    for (std::size_t r = 0; r < rules.size(); ++r) {
        for (int t = 0; t < 4; ++t) {
            if (!(rules[r].texts & (1 << t))) continue;
            // Points an existing matcher at the new text, which spares building one for every rule
            // and path. It also drops the text of the previous call, which no longer exists.
            matchers[r]->reset(texts[t]);
            UErrorCode status = U_ZERO_ERROR;
            if (matchers[r]->find(status)) {
                actions |= 1u << static_cast<unsigned>(rules[r].action);
                // One matching text is enough to set the action's bit, so the rule's other texts
                // are not tried.
                break;
            }
        }
    }
    auto has = [actions](RuleAction a) { return (actions >> static_cast<unsigned>(a)) & 1u; };
    // The order of these tests is the precedence. A path hit by both a junk and a keep rule is
    // kept, and app, cache or data count only if nothing above them matched.
    if (has(RuleAction::keep)) return RuleVerdict::Kind::keep;
    if (has(RuleAction::system)) return RuleVerdict::Kind::system;
    if (has(RuleAction::contents)) return RuleVerdict::Kind::contentsOnly;
    if (has(RuleAction::expand)) return RuleVerdict::Kind::expand;
    if (has(RuleAction::quit)) return RuleVerdict::Kind::quitFirst;
    if (has(RuleAction::junk)) return RuleVerdict::Kind::junk;
    if (has(RuleAction::app) || has(RuleAction::cache) || has(RuleAction::data))
        return RuleVerdict::Kind::appFile;
    return RuleVerdict::Kind::unknown;
}

double seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

}  // namespace

int main(int argc, char** argv) {
    Options options = parse(argc, argv);
    // One generator feeds the vocabulary, rules, links, paths and shuffle in that order, so a seed
    // repeats the whole run. Changing the number of rules, or adding a draw anywhere, also changes
    // the paths that come after it.
    std::mt19937_64 random(options.seed);
    Vocabulary vocabulary = makeVocabulary(random);
    std::vector<SourceRule> source = makeRules(vocabulary, options.rules, random);
    std::size_t fragments = 0, regexes = 0;
    Database database = makeDatabase(source, vocabulary, random, fragments, regexes);
    std::vector<Rule> chosen;
    for (const Rule& rule : database.rules())
        if (options.only < 0 || static_cast<int>(rule.matcher.kind()) == options.only)
            chosen.push_back(rule);
    // Holds only the rules that pass --only. The fragment and regex counts printed below and the
    // baseline are still taken from the full set.
    RuleSet set(chosen);
    std::vector<std::string> paths = makePaths(vocabulary, options.paths, random);
    if (options.shuffle) std::shuffle(paths.begin(), paths.end(), random);

    std::printf("rules: %zu (%zu name, %zu tail, %zu full path, %zu fragment, %zu regex)\n",
                database.rules().size(), set.names().size(), set.tails().size(),
                set.fullPaths().size(), fragments, regexes);
    // Maps each fragment length to the places that occur with it, one bit per place value; the
    // lowest bit is the one reported as "anywhere".
    std::map<std::int64_t, unsigned> places;
    for (const Rule& rule : database.rules())
        if (const auto* f = std::get_if<Matcher::Fragment>(&rule.matcher.value))
            places[f->length] |= 1u << static_cast<unsigned>(f->place);
    std::size_t anywhere = 0;
    for (const auto& [length, mask] : places) anywhere += mask & 1u;
    std::printf("fragment lengths: %zu (%zu with fragments that may sit anywhere); paths: %zu%s\n",
                set.fragmentLengths().size(), anywhere, paths.size(),
                options.shuffle ? " (shuffled)" : " (in walk order)");

    // Rule set, every path, one thread; the subject of each path is built inside the loop. The
    // fastest of --repeat runs counts, since other work on the machine only ever slows a run.
    std::map<RuleVerdict::Kind, std::size_t> kinds;
    // Returns the fastest time for one pass over all paths. At least one run takes place even with
    // --repeat 0. Verdicts are tallied in the first run only, and only if count is set, so the
    // tally adds up to the number of paths however often the pass is repeated.
    auto timeVerdicts = [&](const RuleSet& rules, bool count) {
        double best = 0;
        for (std::size_t run = 0; run < std::max<std::size_t>(options.repeat, 1); ++run) {
            std::size_t decided = 0;
            auto t0 = std::chrono::steady_clock::now();
            for (const std::string& p : paths) {
                RuleSet::Subject subject = RuleSet::Subject::of(p, rootOf(p), home);
                RuleVerdict::Kind kind = rules.verdict(subject, &database).kind;
                decided += kind != RuleVerdict::Kind::unknown;
                if (count && run == 0) ++kinds[kind];
            }
            double t = seconds(std::chrono::steady_clock::now() - t0);
            if (run == 0 || t < best) best = t;
            // At most one is added per path, so the condition can't hold; testing it makes the
            // result of every verdict count, and the compiler can't drop the work.
            if (decided == paths.size() + 1) std::printf("!");  // keeps the loop honest
        }
        return best;
    };
    double ruleSetTime = timeVerdicts(set, true);
    double ruleSetRate = static_cast<double>(paths.size()) / ruleSetTime;
    auto perPath = [&](double t) { return 1e9 * t / static_cast<double>(paths.size()); };

    // Where the time goes: the same paths against the rules of one matcher kind at a time, and
    // against no rules (the subject alone).
    if (options.only < 0 && options.byKind) {
        std::printf("by matcher kind (ns per path, the subject's own cost included):");
        static const char* kindNames[] = {"name", "tail", "full path", "regex", "fragment"};
        // The loop number is compared with the matcher's kind and also indexes kindNames, so the
        // names must stay in the order of that enumeration. To get a kind's own cost, subtract the
        // last figure: 150 ns for names with 100 for the subject alone leaves 50.
        for (int kind = 0; kind < 5; ++kind) {
            std::vector<Rule> only;
            for (const Rule& rule : database.rules())
                if (static_cast<int>(rule.matcher.kind()) == kind) only.push_back(rule);
            std::printf(" %s %.0f", kindNames[kind], perPath(timeVerdicts(RuleSet(only), false)));
        }
        std::printf("; subject alone %.0f\n", perPath(timeVerdicts(RuleSet(), false)));
    }

    // Baseline on an evenly spread sample, extrapolated; its verdicts are checked against the
    // rule set's on the same paths.
    std::vector<NaiveRule> naive = naiveRules(source);
    // Each matcher refers to the pattern inside naive at the same index. naive must therefore stay
    // unchanged while they are in use, and being declared first it is destroyed after them.
    std::vector<std::unique_ptr<icu::RegexMatcher>> matchers;
    for (auto& rule : naive) {
        UErrorCode status = U_ZERO_ERROR;
        matchers.emplace_back(rule.pattern->matcher(status));
    }
    std::size_t sample = std::min(options.sample, paths.size());
    // With a million paths and a sample of 2000 the step is 500, which takes paths 0, 500 and on
    // to 999500. Rounding down keeps i * step inside the list, and an empty sample gets step 1 to
    // avoid dividing by zero.
    std::size_t step = sample ? paths.size() / sample : 1;
    std::size_t disagreements = 0;
    double naiveTime = 0;
    for (std::size_t i = 0; i < sample; ++i) {
        const std::string& p = paths[i * step];
        RuleSet::Subject subject = RuleSet::Subject::of(p, rootOf(p), home);
        // The clock starts after the subject is built, so the baseline is not charged for it,
        // while the rule set's time includes it. The conversion to UTF-16 inside naiveVerdict()
        // does count.
        auto t0 = std::chrono::steady_clock::now();
        RuleVerdict::Kind kind = naiveVerdict(matchers, naive, subject);
        naiveTime += seconds(std::chrono::steady_clock::now() - t0);
        // Runs outside the timed span, so the check adds nothing to the baseline's time.
        if (kind != set.verdict(subject, &database).kind) ++disagreements;
    }
    // A rate of 0 stands for no sample; the lines below test for it before they divide.
    double naiveRate = sample ? static_cast<double>(sample) / naiveTime : 0;

    std::printf("rule set: %.0f verdicts/s (%.2f s for %zu paths, %.0f ns each)\n", ruleSetRate,
                ruleSetTime, paths.size(), perPath(ruleSetTime));
    std::printf(
        "naive ICU baseline: %.0f verdicts/s (measured on %zu sampled paths, "
        "extrapolated: %.0f s for %zu paths)\n",
        naiveRate, sample, naiveRate > 0 ? static_cast<double>(paths.size()) / naiveRate : 0,
        paths.size());
    std::printf("speed-up: %.0fx; verdicts differing from the baseline on the sample: %zu\n",
                naiveRate > 0 ? ruleSetRate / naiveRate : 0, disagreements);
    std::printf("verdicts:");
    // Indexed by the numeric value of RuleVerdict::Kind, so the order has to follow that
    // enumeration. Kinds that no path received are missing from the map and are not printed.
    static const char* names[] = {"appFile", "keep",      "system", "contentsOnly",
                                  "expand",  "quitFirst", "junk",   "unknown"};
    for (const auto& [kind, n] : kinds) std::printf(" %s %zu", names[static_cast<int>(kind)], n);
    std::printf("\n");
    return 0;
}
