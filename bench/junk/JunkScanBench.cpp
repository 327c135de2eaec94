// Times the whole junk scan (the engine over its default scanners) on a generated Mac-like root
// and home against `du -s -B1` over the same root, in the same run and with a warm cache, and
// prints both times and their ratio (the goal: at most 1.5 times du).
//
//   JunkScanBench [apps] [files]        (300 applications, 200000 files by default)
//
// The home holds what installed applications keep in its Library (caches, logs, support
// folders, containers with their caches, web data, preferences, saved state), the remains of
// removed applications (a fifth as many), developer caches and build products, installers in
// Downloads and launch agents; the system's Library holds caches and logs too. The files are
// spread over the applications unevenly, as on a real Mac: a few keep most of them. The rules
// know every application (and many more that are not there) by its support folder, caches and
// preferences, and a third of the installed ones by a cache inside their support folder.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "bench/support/BaselineTools.h"
#include "bench/support/BenchTiming.h"
#include "bench/support/ScratchFolder.h"
#include "engine/junk/JunkScanEngine.h"
#include "engine/rules/Database.h"
#include "engine/rules/RulesSource.h"
#include "platform/Text.h"

namespace {

using namespace lumora::bench;
namespace engine = lumora::engine;

constexpr int rounds = 3;
constexpr int filesPerFolder = 64;
constexpr int otherKnownApps = 5000;

struct App {
    std::string id;
    std::string name;
    bool installed = true;
};

class TreeWriter {
  public:
    explicit TreeWriter(std::uint64_t seed) : random_(seed), data_(256 * 1024, 'x') {}

    // `count` files below the folder, in subfolders of at most filesPerFolder; mostly small,
    // many empty, a few large.
    void files(const std::string& folder, long count) {
        for (long i = 0; i < count; ++i) {
            std::string dir = folder + "/" + std::to_string(i / filesPerFolder);
            if (i % filesPerFolder == 0) std::filesystem::create_directories(dir);
            file(dir + "/f" + std::to_string(i) + (i % 5 == 0 ? ".db" : ".cache"), size());
        }
    }

    void file(const std::string& path, std::size_t size) {
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0) {
            std::filesystem::create_directories(std::filesystem::path(path).parent_path());
            fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        }
        if (fd < 0) {
            std::perror(path.c_str());
            std::exit(2);
        }
        if (size > 0 && ::write(fd, data_.data(), size) < 0) std::perror(path.c_str());
        ::close(fd);
        ++files_;
    }

    void text(const std::string& path, const std::string& bytes) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) < 0) std::perror(path.c_str());
        if (fd >= 0) ::close(fd);
        ++files_;
    }

    long written() const { return files_; }

  private:
    std::size_t size() {
        int roll = static_cast<int>(random_() % 100);
        if (roll < 40) return 0;
        if (roll < 90) return 200 + random_() % 3800;
        if (roll < 99) return 4096 + random_() % 12288;
        return 32768 + random_() % 98304;
    }

    std::mt19937_64 random_;
    std::string data_;
    long files_ = 0;
};

std::string infoPlist(const App& app) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
           "<key>CFBundleIdentifier</key><string>" +
           app.id + "</string><key>CFBundleName</key><string>" + app.name +
           "</string><key>CFBundleExecutable</key><string>run</string>"
           "<key>CFBundleShortVersionString</key><string>1.0</string></dict></plist>\n";
}

std::string launchAgent(const std::string& label, const std::string& program) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
           "<key>Label</key><string>" +
           label + "</string><key>ProgramArguments</key><array><string>" + program +
           "</string></array></dict></plist>\n";
}

// Installed applications, three to a maker, then the removed ones.
std::vector<App> applications(int installed) {
    std::vector<App> apps;
    for (int i = 0; i < installed; ++i) {
        int maker = i / 3;
        std::string prefix = "com." + std::string(1, static_cast<char>('a' + maker % 26)) +
                             "maker" + std::to_string(maker);
        apps.push_back({prefix + ".app" + std::to_string(i),
                        "Maker" + std::to_string(maker) + " App" + std::to_string(i)});
    }
    for (int i = 0; i < installed / 5; ++i)
        apps.push_back(
            {"org.gone" + std::to_string(i) + ".tool", "Gone Tool " + std::to_string(i), false});
    return apps;
}

// Each owner's share of `files`: an uneven spread over a shuffled order, so that a few
// applications keep most of the files.
std::vector<long> shares(std::size_t owners, long files, std::mt19937_64& random) {
    std::vector<double> weights(owners);
    for (std::size_t i = 0; i < owners; ++i) weights[i] = 1.0 / std::pow(double(i + 1), 0.9);
    std::shuffle(weights.begin(), weights.end(), random);
    double total = 0;
    for (double w : weights) total += w;
    std::vector<long> out;
    long given = 0;
    for (double w : weights) {
        out.push_back(static_cast<long>(double(files) * w / total));
        given += out.back();
    }
    // What rounding left over goes to the largest.
    *std::max_element(out.begin(), out.end()) += files - given;
    return out;
}

void installedApp(TreeWriter& w, const std::string& root, const std::string& library,
                  const App& app, long n, int index) {
    std::string bundle = root + "/Applications/" + app.name + ".app/Contents";
    w.text(bundle + "/Info.plist", infoPlist(app));
    w.file(bundle + "/MacOS/run", 4096);
    long support = n / 4, containerCaches = n / 10, containerData = n / 10, logs = n / 20,
         web = n / 20, system = index % 4 == 0 ? n / 20 : 0;
    w.files(library + "/Caches/" + app.id,
            n - support - containerCaches - containerData - logs - web - system);
    std::string supportFolder = library + "/Application Support/" + app.name;
    if (index % 3 == 0) {
        w.files(supportFolder + "/Cache", support * 2 / 5);
        w.files(supportFolder + "/Data", support - support * 2 / 5);
    } else {
        w.files(supportFolder, support);
    }
    std::string container = library + "/Containers/" + app.id + "/Data";
    w.files(container + "/Library/Caches", containerCaches);
    w.files(container + "/Library/Application Support", containerData);
    w.files(library + "/Logs/" + app.name, logs);
    w.files(library + "/WebKit/" + app.id, web);
    w.files(root + "/Library/Caches/" + app.id, system);
    w.file(library + "/Preferences/" + app.id + ".plist", 1200);
    w.file(library + "/Saved Application State/" + app.id + ".savedState/windows.plist", 800);
    if (index % 15 == 0)
        w.text(library + "/LaunchAgents/" + app.id + ".agent.plist",
               launchAgent(app.id + ".agent",
                           "/Applications/" + app.name + ".app/Contents/MacOS/run"));
}

void removedApp(TreeWriter& w, const std::string& library, const App& app, long n, int index) {
    long caches = n * 2 / 5, logs = n / 10;
    w.files(library + "/Application Support/" + app.name, n - caches - logs);
    w.files(library + "/Caches/" + app.id, caches);
    w.files(library + "/Logs/" + app.id, logs);
    w.file(library + "/Preferences/" + app.id + ".plist", 900);
    w.file(library + "/Application Scripts/" + app.id + "/script.scpt", 3000);
    if (index % 4 == 0)
        w.text(library + "/LaunchAgents/" + app.id + ".helper.plist",
               launchAgent(app.id + ".helper",
                           "/Applications/" + app.name + ".app/Contents/MacOS/helper"));
}

// The developer tools' caches and build products, installers and the system's own logs.
void sharedPlaces(TreeWriter& w, const std::string& root, const std::string& home, long n) {
    std::string library = home + "/Library";
    long tenth = n / 10;
    w.files(library + "/Developer/Xcode/iOS DeviceSupport/17.0 (21A329)", tenth);
    w.files(home + "/.npm/_cacache", 2 * tenth);
    w.files(library + "/Caches/Homebrew", tenth);
    w.files(library + "/Caches/com.apple.Safari", tenth);
    w.files(root + "/Library/Logs/DiagnosticReports", tenth);
    long derived = n - 6 * tenth;
    for (int project = 0; project < 8; ++project)
        w.files(library + "/Developer/Xcode/DerivedData/Project" + std::to_string(project) +
                    "-abcdefghij",
                derived / 8 + (project == 0 ? derived % 8 : 0));
    for (const char* installer : {"Setup.dmg", "Tool.pkg", "Apps/Old.dmg"})
        w.file(home + "/Downloads/" + installer, 200000);
    w.file(home + "/Desktop/Installer.pkg", 100000);
    // Launch agents of programs that are gone, which the rules do not know.
    for (int i = 0; i < 5; ++i) {
        std::string label = "com.stale" + std::to_string(i) + ".sync";
        w.text(library + "/LaunchAgents/" + label + ".plist",
               launchAgent(
                   label, "/Applications/Stale " + std::to_string(i) + ".app/Contents/MacOS/sync"));
    }
}

void generate(const std::string& root, const std::vector<App>& apps, long files) {
    std::mt19937_64 random(42);
    TreeWriter w(7);
    std::string home = root + "/Users/bench";
    std::string library = home + "/Library";
    long shared = files / 20;
    std::vector<long> share = shares(apps.size(), files - shared, random);
    for (std::size_t i = 0; i < apps.size(); ++i) {
        if (apps[i].installed)
            installedApp(w, root, library, apps[i], share[i], static_cast<int>(i));
        else
            removedApp(w, library, apps[i], share[i], static_cast<int>(i));
    }
    sharedPlaces(w, root, home, shared);
    std::printf("  %ld files written\n", w.written());
}

// The rules: every application by its support folder, caches and preferences (installed,
// removed and many absent), a cache inside the support folder of every third installed one,
// and rules of names and expressions that judge what else lies about.
std::shared_ptr<const engine::Database> rules(const std::vector<App>& apps) {
    engine::RulesSource source;
    auto rule = [&source](const std::string& pattern, engine::RuleAction action, bool isRegex,
                          std::optional<engine::RuleScope> scope, std::int64_t app) {
        std::int64_t id = static_cast<std::int64_t>(source.rules.size()) + 1;
        source.rules[id] = {id, action, pattern, isRegex, scope};
        if (app == 0) return;
        source.appsByRule[id].push_back(app);
        source.rulesByApp[app].push_back(id);
    };
    std::vector<App> known = apps;
    for (int i = 0; i < otherKnownApps; ++i)
        known.push_back(
            {"net.absent" + std::to_string(i) + ".app", "Absent App " + std::to_string(i), false});
    for (std::size_t i = 0; i < known.size(); ++i) {
        const App& app = known[i];
        std::int64_t id = static_cast<std::int64_t>(i) + 1;
        source.apps[id] = engine::KnownApp{id, app.name, app.id};
        source.appByBundleID[lumora::platform::text::lower(app.id)] = id;
        rule("~/Library/Application Support/" + app.name, engine::RuleAction::app, false,
             engine::RuleScope::any, id);
        rule("~/Library/Caches/" + app.id, engine::RuleAction::app, false, engine::RuleScope::any,
             id);
        rule("~/Library/Preferences/" + app.id + ".plist", engine::RuleAction::app, false,
             engine::RuleScope::any, id);
        if (!app.installed) {
            rule("~/Library/Application Scripts/" + app.id, engine::RuleAction::app, false,
                 engine::RuleScope::any, id);
            rule("~/Library/LaunchAgents/" + app.id + ".helper.plist", engine::RuleAction::app,
                 false, engine::RuleScope::any, id);
        }
        if (app.installed && i % 3 == 0)
            rule("~/Library/Application Support/" + app.name + "/Cache", engine::RuleAction::cache,
                 false, engine::RuleScope::any, id);
    }
    for (int i = 0; i < 400; ++i)
        rule("cache-tool-" + std::to_string(i), engine::RuleAction::junk, false,
             engine::RuleScope::userLibrary, 0);
    for (int i = 0; i < 100; ++i)
        rule("com.kept" + std::to_string(i) + ".service", engine::RuleAction::keep, false,
             engine::RuleScope::systemLibrary, 0);
    for (int i = 0; i < 20; ++i)
        rule("^~/Library/Logs/Tool" + std::to_string(i) + "/.*\\.crash$", engine::RuleAction::junk,
             true, engine::RuleScope::userLibrary, 0);
    return std::make_shared<const engine::Database>(
        engine::Database::converting(std::move(source)));
}

}  // namespace

int main(int argc, char** argv) {
    int appCount = argc > 1 ? std::atoi(argv[1]) : 300;
    long files = argc > 2 ? std::atol(argv[2]) : 200000;
    if (appCount <= 0 || files <= 0) {
        std::fprintf(stderr, "usage: %s [apps] [files]\n", argv[0]);
        return 2;
    }
    std::string root = makeScratchFolder("lumora-junk");
    std::vector<App> apps = applications(appCount);
    std::printf("generating %d applications (and %zu removed), %ld files in %s ...\n", appCount,
                apps.size() - static_cast<std::size_t>(appCount), files, root.c_str());
    generate(root, apps, files);

    engine::ScanEnvironment env;
    env.home = root + "/Users/bench";
    env.systemRoot = root;
    env.ownBundleID = "com.zelto.Lumora";
    env.database = rules(apps);
    Clock::time_point start = Clock::now();
    env.inventory = engine::AppInventory::scan(env.home, env.systemRoot, false);
    double inventoryMs = milliseconds(start);

    engine::JunkScanEngine engine(engine::JunkScanEngine::defaultScanners());
    // Each step's time, from its start report to the next step's (or the final report).
    std::map<engine::JunkCategoryID, std::vector<double>> stepTimes;
    auto scan = [&] {
        std::optional<engine::JunkCategoryID> running;
        Clock::time_point stepStart = Clock::now();
        return engine.scan(env, [&](const engine::JunkScanEngine::Progress& p) {
            if (p.running == running) return;
            if (running) stepTimes[*running].push_back(milliseconds(stepStart));
            running = p.running;
            stepStart = Clock::now();
        });
    };

    // Warm the cache for both before timing either; then interleaved rounds.
    std::vector<engine::JunkCategory> found = scan();
    stepTimes.clear();
    long long duBytes = du(root);
    std::vector<double> scanTimes, duTimes;
    for (int i = 0; i < rounds; ++i) {
        start = Clock::now();
        found = scan();
        scanTimes.push_back(milliseconds(start));
        start = Clock::now();
        duBytes = du(root);
        duTimes.push_back(milliseconds(start));
    }
    removeTree(root);

    std::printf("median time of each step:\n");
    for (engine::JunkCategoryID id : engine::allJunkCategoryIDs)
        std::printf("  %-16s %8.1f ms\n", std::string(engine::rawValue(id)).c_str(),
                    median(stepTimes[id]));
    std::printf("findings:\n");
    std::int64_t foundBytes = 0;
    std::size_t leaves = 0;
    for (const engine::JunkCategory& c : found) {
        foundBytes += c.totalSize();
        leaves += c.leaves().size();
        std::printf("  %-16s %4zu entries %6zu leaves %12lld bytes\n",
                    std::string(engine::rawValue(c.id)).c_str(), c.entries.size(),
                    c.leaves().size(), static_cast<long long>(c.totalSize()));
    }
    double scanMs = median(scanTimes), duMs = median(duTimes);
    double ratio = scanMs / duMs;
    std::printf("cores: %u; inventory of %zu applications: %.1f ms (not in the scan's time)\n",
                std::thread::hardware_concurrency(), env.inventory.apps().size(), inventoryMs);
    std::printf("junk scan:  %zu findings, %lld bytes, median %.1f ms of %d runs\n", leaves,
                static_cast<long long>(foundBytes), scanMs, rounds);
    std::printf("du -s -B1:  %lld bytes, median %.1f ms of %d runs\n", duBytes, duMs, rounds);
    std::printf("ratio junk scan / du: %.2f (%s the goal of 1.5)\n", ratio,
                ratio <= 1.5 ? "within" : "ABOVE");
    return ratio <= 1.5 ? 0 : 1;
}
