// Resolves the owner of every child of the Library folders of a generated home with installed
// applications, and prints owners per second. Each round makes a fresh resolver, as each scan
// does, so vendor naming and the system checks are paid again every round.
//
//   OwnerResolverBench [apps]        (300 applications by default)
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/apps/OwnerResolver.h"
#include "engine/core/FileSystem.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace engine = lumora::engine;

// An odd count, so that after sorting the element at `rounds / 2`, index 2 of 5, is the true
// median.
constexpr int rounds = 5;
// Integer division by this groups the applications: 0 to 2 share Maker0, 3 to 5 share Maker1.
constexpr int appsPerVendor = 3;

// An ofstream creates the file but not its folders, so the parents have to be made first.
void write(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// The values go in without XML escaping, so they must hold no `&` or `<`; the names built in
// `generate` hold neither.
std::string infoPlist(const std::string& id, const std::string& name, const std::string& maker) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
           "<key>CFBundleIdentifier</key><string>" +
           id + "</string><key>CFBundleName</key><string>" + name +
           "</string><key>CFBundleShortVersionString</key><string>1.0</string>"
           "<key>NSHumanReadableCopyright</key><string>© 2024 " +
           maker + " Inc. All rights reserved.</string></dict></plist>\n";
}

// A home below root/Users/bench with `count` applications and what they leave in the Library:
// caches, logs, support folders, containers, preferences, saved states; and the usual others:
// removed applications, older versions, updaters, helpers, shared components, developer tools.
void generate(const std::string& root, int count) {
    // Each application adds 12 children to the Library's folders, and 8 more are added once at the
    // end: 300 applications give 3608.
    std::string home = root + "/Users/bench";
    std::string library = home + "/Library";
    for (int i = 0; i < count; ++i) {
        std::string maker = "Maker" + std::to_string(i / appsPerVendor);
        // The letter wraps after 26 makers, but the number keeps prefixes apart: maker 0 gives
        // com.amaker0 and maker 26 gives com.amaker26. Application 4 becomes com.bmaker1.app4,
        // named "Maker1 App4".
        std::string prefix = "com." +
                             std::string(1, static_cast<char>('a' + i / appsPerVendor % 26)) +
                             "maker" + std::to_string(i / appsPerVendor);
        std::string name = maker + " App" + std::to_string(i);
        std::string id = prefix + ".app" + std::to_string(i);
        write(root + "/Applications/" + name + ".app/Contents/Info.plist",
              infoPlist(id, name, maker));
        std::filesystem::create_directories(library + "/Caches/" + id);
        std::filesystem::create_directories(library + "/Application Support/" + name);
        std::filesystem::create_directories(library + "/Containers/" + id);
        std::filesystem::create_directories(library + "/Saved Application State/" + id +
                                            ".savedState");
        std::filesystem::create_directories(library + "/Logs/" + name);
        write(library + "/Preferences/" + id + ".plist", "x");
        // Shares the prefix of an installed maker, but no installed application has this
        // identifier.
        write(library + "/Preferences/" + prefix + ".gone" + std::to_string(i) + ".plist", "x");
        // An identifier that merely begins with an installed one. Application 1 gives
        // com.amaker0.app15, which does not collide with the real application 15,
        // com.fmaker5.app15.
        std::filesystem::create_directories(library + "/Caches/" + id + "5");
        std::filesystem::create_directories(library + "/Caches/" + name + " Updater");
        std::filesystem::create_directories(library + "/Application Support/" + maker + "Helper" +
                                            std::to_string(i));
        std::filesystem::create_directories(library + "/Caches/org.removed" + std::to_string(i) +
                                            ".tool");
        std::filesystem::create_directories(library + "/Application Support/Leftover " +
                                            std::to_string(i));
    }
    for (const char* name : {"Homebrew", "pip", "io.sentry", "KSCrashReports", "com.apple.Safari",
                             "com.crashlytics", "com.zelto.lumora.updates", "CloudKit"})
        std::filesystem::create_directories(library + "/Caches/" + name);
}

}  // namespace

int main(int argc, char** argv) {
    // Text that is not a number reads as 0; the loop in `generate` is then skipped and just the
    // fixed cache folders remain.
    int count = argc > 1 ? std::atoi(argv[1]) : 300;
    // mkdtemp writes the chosen name over the X's, so this has to be a writable array.
    char pattern[] = "/tmp/lumora-owners-XXXXXX";
    if (!::mkdtemp(pattern)) return 2;
    std::string root = pattern;
    generate(root, count);
    std::string home = root + "/Users/bench";

    engine::ScanEnvironment env;
    env.home = home;
    env.systemRoot = root;
    // The inventory and the item list are built once, before any clock starts, so neither counts
    // towards the rates.
    env.inventory = engine::AppInventory::scan(home, root, false);
    std::vector<std::pair<std::string, std::string>> items;  // item, root
    for (const std::string& folder : engine::FileSystem::children(home + "/Library", false))
        for (const std::string& child : engine::FileSystem::children(folder, false))
            items.emplace_back(child, folder);

    std::vector<double> rates;
    std::map<std::string, int> kinds;
    for (int round = 0; round < rounds; ++round) {
        // Started before the resolver is constructed, so that its set-up is part of the round's
        // time.
        auto start = Clock::now();
        engine::OwnerResolver resolver(env);
        int owned = 0;
        for (const auto& [item, folder] : items) {
            auto owner = resolver.owner(item, folder);
            if (owner) ++owned;
            // Tallied in the first round alone, so the counts are per item and not five times
            // that. The kind is the key's text before the first colon; a key without one is kept
            // whole.
            if (round == 0)
                ++kinds[owner ? owner->groupKey().substr(0, owner->groupKey().find(':')) : "none"];
        }
        double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        rates.push_back(static_cast<double>(items.size()) / seconds);
        if (owned < 0) std::puts("");
    }
    // Ascending order is what makes `front` the worst rate and `back` the best in the last line
    // printed.
    std::sort(rates.begin(), rates.end());
    std::printf("%zu applications, %zu Library children, %d rounds (a fresh resolver each)\n",
                env.inventory.apps().size(), items.size(), rounds);
    for (const auto& [kind, n] : kinds) std::printf("  %-8s %d\n", kind.c_str(), n);
    std::printf("owners per second: median %.0f, best %.0f, worst %.0f\n", rates[rates.size() / 2],
                rates.back(), rates.front());
    // The one earlier return comes before the folder exists, so it leaves nothing to remove.
    std::filesystem::remove_all(root);
    return 0;
}
