// Loading generated rules databases, plain source and protected: time and peak memory.
//
//   RulesDatabaseLoad [--rules N[,N...]] [--apps N] [--repeat N] [--keep FOLDER]
//
// For each size of --rules (20 000, 100 000 and 400 000), generates a plain source of that many
// rules and --apps applications (5 000): names, path tails, full paths, expressions that reduce
// to fragments and some that stay expressions; about half of them attribute items to one to three
// applications, with locations, installer packages and suites. It is written in the protected
// format; then the plain source (read and converted) and the protected file are each loaded
// --repeat times (5), and the fastest and the median load are printed with the time per rule,
// which stays flat when a load grows linearly. Memory is measured in a fresh process (this
// program run again) that only loads the protected file: its peak resident size (VmHWM) before
// and after the load, and the heap the loaded database keeps. A table of the loads ends the run.
#include <malloc.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/rules/Database.h"
#include "engine/rules/SQLiteDatabase.h"

using namespace lumora::engine;
using Clock = std::chrono::steady_clock;

namespace {

struct Options {
    std::vector<std::size_t> sizes = {20000, 100000, 400000};
    std::size_t apps = 5000;
    std::size_t repeat = 5;
    // Empty makes main work in a new folder under /tmp that it removes at the end. A folder given
    // here is created when needed and keeps its databases.
    std::string keep;
};

[[noreturn]] void usage(const char* program) {
    std::fprintf(stderr, "usage: %s [--rules N[,N...]] [--apps N] [--repeat N] [--keep FOLDER]\n",
                 program);
    std::exit(2);
}

// Splits the list at commas. In "20000,100000" the first piece ends at 5, the second starts at 6
// and ends at 12, and start = 13 then ends the loop. An empty piece, as after a trailing comma,
// reads as 0 and ends in usage().
std::vector<std::size_t> sizes(const std::string& list, const char* program) {
    std::vector<std::size_t> result;
    std::size_t start = 0;
    while (start <= list.size()) {
        // find gives npos for the last piece. It is clamped to the length because npos + 1 would
        // wrap to 0 and start the list over.
        std::size_t comma = std::min(list.find(',', start), list.size());
        std::size_t size = std::strtoull(list.substr(start, comma - start).c_str(), nullptr, 10);
        if (size == 0) usage(program);
        result.push_back(size);
        start = comma + 1;
    }
    return result;
}

Options parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Each option takes a value, so a last argument standing alone is refused here, and the
        // argv[++i] below stays in range.
        if (i + 1 >= argc) usage(argv[0]);
        if (a == "--rules")
            o.sizes = sizes(argv[++i], argv[0]);
        else if (a == "--apps")
            o.apps = std::strtoull(argv[++i], nullptr, 10);
        else if (a == "--repeat")
            o.repeat = std::max<std::size_t>(1, std::strtoull(argv[++i], nullptr, 10));
        else if (a == "--keep")
            o.keep = argv[++i];
        else
            usage(argv[0]);
    }
    return o;
}

std::string word(std::mt19937_64& random, int syllables) {
    static const char* parts[] = {"ac",  "me",  "zor", "lin", "ta",  "vex", "qua", "ri",  "on",
                                  "sol", "pix", "ne",  "da",  "kor", "el",  "mu",  "str", "io"};
    std::string w;
    // The raw engine output with a modulo, not a standard distribution: the engine's sequence is
    // fixed by the standard, while distributions may differ between libraries.
    for (int i = 0; i < syllables; ++i) w += parts[random() % std::size(parts)];
    return w;
}

using Row = std::vector<SQLiteDatabase::Value>;

// The rows of each table are gathered in memory and then inserted together. The seed is fixed, so
// the same counts give the same rows; one draw added or moved changes everything drawn after it.
void generate(const std::string& path, std::size_t ruleCount, const Options& o) {
    std::mt19937_64 random(42);
    SQLiteDatabase db(path, std::nullopt, true);
    // A single transaction holds all the inserts, which spares a commit per statement. The journal
    // mode has to be set before BEGIN, since SQLite does not change it inside a transaction. Going
    // without a journal suits a file that can be generated again.
    sqlite3_exec(db.handle(), "PRAGMA journal_mode = OFF; BEGIN;", nullptr, nullptr, nullptr);
    db.run("CREATE TABLE info (key TEXT, value TEXT)", {{}});
    db.run(
        "CREATE TABLE rules (id INTEGER PRIMARY KEY, action TEXT, pattern TEXT, "
        "is_regex INTEGER, scope TEXT)",
        {{}});
    db.run("CREATE TABLE apps (id INTEGER PRIMARY KEY, name TEXT, bundle_id TEXT)", {{}});
    db.run("CREATE TABLE locations (id INTEGER PRIMARY KEY, path TEXT, title TEXT)", {{}});
    db.run("CREATE TABLE suites (rule_id INTEGER, parent_folder_is_suite INTEGER)", {{}});
    db.run("CREATE TABLE suite_main_apps (rule_id INTEGER, app_id INTEGER)", {{}});
    db.run("CREATE TABLE app_rules (app_id INTEGER, rule_id INTEGER)", {{}});
    db.run("CREATE TABLE rule_locations (rule_id INTEGER, location_id INTEGER)", {{}});
    db.run("INSERT INTO info VALUES (?1, ?2)", {{std::string("version"), std::string("2025.1.1")}});

    const char* places[] = {"~/Library/Application Support",
                            "~/Library/Caches",
                            "~/Library/Preferences",
                            "~/Library/Containers",
                            "/Library/Application Support",
                            "/Library/Caches",
                            "~/Library/Logs",
                            "/Library/LaunchDaemons"};
    std::vector<Row> locations;
    for (std::size_t i = 0; i < std::size(places); ++i)
        locations.push_back({std::int64_t(i + 1), std::string(places[i]), SQLiteDatabase::Null{}});
    // Takes the id after the eight places. Rule locations are drawn as 1 + random() % 9, so that 9
    // has to change with the number of rows here.
    locations.push_back({std::int64_t(9), std::string(""), std::string("Installer packages")});
    db.run("INSERT INTO locations VALUES (?1, ?2, ?3)", locations);

    std::vector<std::string> bundles;
    std::vector<Row> apps;
    for (std::size_t i = 1; i <= o.apps; ++i) {
        std::string vendor = word(random, 2) + std::to_string(i % 700);
        std::string name = word(random, 3);
        // bundles[k] belongs to the application with id k + 1; the links and the suites below rely
        // on this offset.
        bundles.push_back("com." + vendor + "." + name);
        apps.push_back({std::int64_t(i), name + " " + std::to_string(i), bundles.back()});
    }
    db.run("INSERT INTO apps VALUES (?1, ?2, ?3)", apps);

    const char* actions[] = {"keep", "system", "contents", "expand", "quit", "junk"};
    const char* attributions[] = {"app", "cache", "data"};
    const char* scopes[] = {"any",          "launch_jobs",    "preferences",
                            "user_library", "system_library", "large_files"};
    std::vector<Row> rules, links, ruleLocations, suites, mainApps;
    for (std::size_t id = 1; id <= ruleCount; ++id) {
        // An index into bundles, counted from 0. The maximum avoids a modulo by zero with --apps
        // 0, where the next line uses a fixed identifier instead of reading the empty list.
        std::size_t app = random() % std::max<std::size_t>(o.apps, 1);
        const std::string bundle = bundles.empty() ? "com.example.app" : bundles[app];
        // Of 100 values, 0 to 49 attribute to applications, 50 and 51 make a suite, and the other
        // 48 take a plain action. Without applications every rule takes a plain action.
        unsigned roll = random() % 100;
        bool attributes = roll < 50 && !bundles.empty();
        bool suite = roll >= 50 && roll < 52 && !bundles.empty();
        std::string action = suite        ? "suite"
                             : attributes ? attributions[random() % 3]
                                          : actions[random() % std::size(actions)];
        std::string pattern;
        bool regex = false;
        // Shares in percent: 40 bare names, 15 path tails, 15 full paths, 22 expressions around an
        // identifier and 8 expressions without one.
        unsigned kind = random() % 100;
        if (kind < 40)
            pattern = bundle + (kind % 3 == 0 ? ".plist" : "");
        else if (kind < 55)
            pattern = "Application Support/" + bundle;
        else if (kind < 70)
            pattern = "~/Library/Caches/" + bundle;
        else if (kind < 92) {
            pattern = "^" + bundle + "\\.[a-z]+$";
            // Escapes the dots of the identifier: "^com.ta5.x\.[a-z]+$" becomes
            // "^com\.ta5\.x\.[a-z]+$". An insertion moves the dot to p + 1, so the step of 2 lands
            // just past it. The last dot already has its backslash and is left alone.
            for (std::size_t p = 0; (p = pattern.find('.', p)) != std::string::npos; p += 2)
                if (p == 0 || pattern[p - 1] != '\\') pattern.insert(p, "\\");
            regex = true;
        } else {
            pattern = "^" + word(random, 2) + "-(cache|tmp|log)[0-9]*$";
            regex = true;
        }
        rules.push_back({std::int64_t(id), action, pattern, std::int64_t(regex),
                         std::string(scopes[random() % std::size(scopes)])});
        if (attributes || suite) {
            std::size_t count = 1 + random() % 3;
            // Steps of 17 spread the links and wrap at the end: with 5000 applications, index 4990
            // and three links give ids 4991, 8 and 25. The modulo is never by zero, as both flags
            // need a non-empty bundles.
            for (std::size_t k = 0; k < count; ++k)
                links.push_back({std::int64_t((app + k * 17) % o.apps + 1), std::int64_t(id)});
        }
        // Only names and path tails get a location; full paths and expressions go without.
        if (attributes && kind < 55)
            ruleLocations.push_back({std::int64_t(id), std::int64_t(1 + random() % 9)});
        if (suite) {
            suites.push_back({std::int64_t(id), std::int64_t(random() % 2)});
            // The same id as the first link above, so the main application of a suite is also
            // among its linked ones.
            mainApps.push_back({std::int64_t(id), std::int64_t(app + 1)});
        }
    }
    db.run("INSERT INTO rules VALUES (?1, ?2, ?3, ?4, ?5)", rules);
    db.run("INSERT INTO app_rules VALUES (?1, ?2)", links);
    db.run("INSERT INTO rule_locations VALUES (?1, ?2)", ruleLocations);
    db.run("INSERT INTO suites VALUES (?1, ?2)", suites);
    db.run("INSERT INTO suite_main_apps VALUES (?1, ?2)", mainApps);
    // Has to run before db goes out of scope, because the callers open the finished file by its
    // path.
    sqlite3_exec(db.handle(), "COMMIT;", nullptr, nullptr, nullptr);
}

double seconds(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The peak resident size of this process image in KiB (VmHWM): unlike ru_maxrss it starts
// afresh at exec, so it does not include the peak of the process that started this one.
long peakResidentKiB() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return -1;
    char line[256];
    // Stays -1 when no line matches, the same answer as for a file that cannot be opened.
    long kib = -1;
    while (std::fgets(line, sizeof(line), status))
        if (std::sscanf(line, "VmHWM: %ld kB", &kib) == 1) break;
    std::fclose(status);
    return kib;
}

// The fresh process: loads once and reports its memory.
int measureOnly(const char* path) {
    // The first readings come before the load. The peak never falls, so the later difference shows
    // only growth beyond what the process had already reached.
    long before = peakResidentKiB();
    std::size_t heapBefore = mallinfo2().uordblks;
    auto start = Clock::now();
    Database database = Database::loadProtected(path);
    double took = seconds(start);
    // Read while the database is still alive, so it counts what the database holds and not the
    // temporaries the load has freed. The time was taken first, which keeps these readings out of
    // it.
    std::size_t heapAfter = mallinfo2().uordblks;
    long after = peakResidentKiB();
    // The heap figures become doubles before the subtraction, as an unsigned difference would wrap
    // if the heap had shrunk.
    std::printf(
        "fresh process: load %.1f ms; peak resident %.1f MiB before, %.1f MiB after "
        "(+%.1f MiB); heap kept by the database %.1f MiB (%zu rules)\n",
        took * 1000, before / 1024.0, after / 1024.0, (after - before) / 1024.0,
        (static_cast<double>(heapAfter) - static_cast<double>(heapBefore)) / 1048576.0,
        database.rules().size());
    return 0;
}

struct Timing {
    double fastest = 0;
    double median = 0;
};

// The fastest and the median of `repeat` runs of `load`, in seconds.
template <class Load>
Timing timed(std::size_t repeat, Load load) {
    std::vector<double> times;
    for (std::size_t i = 0; i < repeat; ++i) {
        auto start = Clock::now();
        // The loads passed in create and destroy their Database within this call, so the time
        // includes freeing it.
        load();
        times.push_back(seconds(start));
    }
    std::sort(times.begin(), times.end());
    // Needs at least one run. Five runs give index 2, the middle one; four also give index 2, the
    // slower of the middle two.
    return {times.front(), times[times.size() / 2]};
}

struct Figures {
    // The number of rules generated, which the times per rule are divided by, not the number found
    // usable after loading.
    std::size_t rules = 0;
    Timing plain;
    Timing protectedLoad;
};

void printLoad(const char* what, const Timing& t, std::size_t rules, std::size_t repeat) {
    // Seconds times 1e6 over the rules: 0.04 s for 20000 rules is 2.00 us a rule.
    std::printf("%s load: fastest %.1f ms, median %.1f ms over %zu runs; %.2f us a rule\n", what,
                t.fastest * 1000, t.median * 1000, repeat, t.fastest * 1e6 / rules);
}

// The steps build on each other: the source is generated, protected into output, both files are
// loaded repeatedly, and a fresh process then loads output once more for the memory figures.
Figures measure(const std::string& folder, std::size_t ruleCount, const Options& o, char* program) {
    std::string source = folder + "/source-" + std::to_string(ruleCount) + ".sqlite";
    std::string output = folder + "/rules-" + std::to_string(ruleCount) + ".dat";
    // A source kept from an earlier run with --keep would already have the tables that generate()
    // creates. A missing file is no error here.
    std::filesystem::remove(source);

    auto start = Clock::now();
    generate(source, ruleCount, o);
    std::printf("\n== %zu rules, %zu applications (generated in %.2f s)\n", ruleCount, o.apps,
                seconds(start));

    start = Clock::now();
    Database::protect(source, output);
    std::printf("protect (read, convert, seal, write): %.2f s; %s is %.2f MiB\n", seconds(start),
                output.c_str(), std::filesystem::file_size(output) / 1048576.0);

    Figures row{ruleCount, {}, {}};
    // Set by the loads below through the reference capture; the values of the last run are
    // printed.
    std::size_t rules = 0, files = 0;
    row.plain = timed(o.repeat, [&] {
        Database loaded = Database::load(source);
        rules = loaded.rules().size();
    });
    printLoad("plain source (read and converted)", row.plain, ruleCount, o.repeat);
    row.protectedLoad = timed(o.repeat, [&] {
        Database loaded = Database::loadProtected(output);
        files = loaded.appFiles().size();
    });
    printLoad("protected", row.protectedLoad, ruleCount, o.repeat);
    std::printf("(%zu rules usable, %zu fingerprints)\n", rules, files);
    // The child writes to the same output, so text still buffered here could otherwise appear
    // after the child's line.
    std::fflush(stdout);

    pid_t child = fork();
    if (child == 0) {
        // The exec is what gives the child a new heap and peak; a fork alone would inherit the
        // databases' leftovers. These arguments make argc 3, the form main looks for.
        execl("/proc/self/exe", program, "--measure-only", output.c_str(), nullptr);
        // Reached only when the exec fails. It keeps the child from carrying on as a second copy
        // of the benchmark, and does not flush inherited buffers.
        _exit(127);
    }
    int status = 0;
    // Waiting keeps the child's line ahead of the next size and the protected file in place until
    // it has been loaded.
    waitpid(child, &status, 0);
    return row;
}

}  // namespace

int main(int argc, char** argv) {
    // Checked before parse(), which does not know this flag and would end in usage().
    if (argc == 3 && std::string(argv[1]) == "--measure-only") return measureOnly(argv[2]);
    Options o = parse(argc, argv);

    std::string folder = o.keep;
    if (folder.empty()) {
        // A writable array, because mkdtemp replaces the X characters in place.
        char name[] = "/tmp/lumora-rules-bench-XXXXXX";
        if (!mkdtemp(name)) return 1;
        folder = name;
    }
    std::filesystem::create_directories(folder);

    std::vector<Figures> rows;
    for (std::size_t size : o.sizes) rows.push_back(measure(folder, size, o, argv[0]));

    std::printf("\n%10s  %28s  %28s\n", "rules", "plain source: ms (us a rule)",
                "protected: ms (us a rule)");
    for (const Figures& row : rows)
        std::printf("%10zu  %19.1f (%5.2f)  %19.1f (%5.2f)\n", row.rules, row.plain.fastest * 1000,
                    row.plain.fastest * 1e6 / row.rules, row.protectedLoad.fastest * 1000,
                    row.protectedLoad.fastest * 1e6 / row.rules);

    if (o.keep.empty()) std::filesystem::remove_all(folder);
    return 0;
}
