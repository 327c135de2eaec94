// The uninstaller's load of a generated Mac-like root with 300 applications: the time from
// `load()` to the list (inventory read, every bundle measured on the measuring lane) against
// `du -s` of the same bundles run through `xargs -P <lane width>`, and the longest time one
// answer held the GUI thread.
//
//   UninstallerLoadBench [apps]        (300 applications by default)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "HeadlessShell.h"
#include "app/sections/uninstaller/UninstallerModel.h"
#include "app/shell/model/AppModel.h"
#include "engine/core/BlockingWork.h"
#include "support/BaselineTools.h"
#include "support/BenchTiming.h"
#include "support/ScratchFolder.h"

namespace {

using namespace lumora::app;
using lumora::bench::Clock;
using lumora::bench::milliseconds;
using lumora::bench::QueuedDispatcher;

constexpr int rounds = 5;

void write(const std::string& path, std::size_t bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << std::string(bytes, 'x');
}

// Bundles of 30 to 120 files of 1 to 64 KB, an Info.plist each, in root/Applications.
void generate(const std::string& root, int count) {
    for (int i = 0; i < count; ++i) {
        std::string bundle = root + "/Applications/App " + std::to_string(i) + ".app/Contents";
        std::filesystem::create_directories(bundle);
        std::ofstream(bundle + "/Info.plist")
            << "<plist><dict><key>CFBundleIdentifier</key><string>com.bench.app" << i
            << "</string><key>CFBundleName</key><string>App " << i << "</string></dict></plist>";
        write(bundle + "/MacOS/App " + std::to_string(i), 200'000);
        const int files = 30 + (i * 37) % 91;
        for (int f = 0; f < files; ++f)
            write(bundle + "/Resources/r" + std::to_string(f / 10) + "/f" + std::to_string(f),
                  1024 * (1 + (i * 7 + f * 13) % 64));
    }
}

struct Round {
    double total = 0;
    double inventory = 0;  // until the list was built
    double gui = 0;        // all answers on the GUI thread
    double longestAnswer = 0;
    double inventoryAnswer = 0;  // the one that built the list
    int apps = 0;
};

Round loadOnce(const std::string& root) {
    lumora::bench::HeadlessShell shell(root);
    QueuedDispatcher& dispatcher = shell.dispatcher;
    ShellEnvironment env = shell.environment();
    UninstallerModel* uninstaller = nullptr;
    env.sections[AppSection::uninstaller] = [&uninstaller, &dispatcher,
                                             root](AppModel& app) -> std::unique_ptr<SectionModel> {
        UninstallerServices services = UninstallerServices::engine(dispatcher);
        services.findRelated = [](const auto&, const auto&, auto done) { done({}); };
        auto model = std::make_unique<UninstallerModel>(app, std::move(services));
        uninstaller = model.get();
        return model;
    };
    AppModel app(
        std::make_shared<const lumora::engine::Database>(lumora::engine::Database::Contents{}),
        std::move(env));
    app.sectionModel(AppSection::uninstaller);

    Round round;
    const Clock::time_point start = Clock::now();
    uninstaller->load();
    // The bench's thread stands in for the GUI thread: each answer is timed as it is applied.
    while (uninstaller->currentPhase() != UninstallerModel::Phase::list) {
        const double answer = dispatcher.runOne();
        round.gui += answer;
        if (round.inventory == 0 && !uninstaller->apps().empty()) {
            round.inventory = milliseconds(start);
            round.inventoryAnswer = answer;
        } else {
            round.longestAnswer = std::max(round.longestAnswer, answer);
        }
    }
    round.total = milliseconds(start);
    round.apps = static_cast<int>(uninstaller->apps().size());
    return round;
}

// `du -s` of every bundle, `width` at a time, `perCall` bundles per du.
double duOnce(const std::string& root, int width, int perCall) {
    const Clock::time_point start = Clock::now();
    lumora::bench::runTool(
        "/bin/sh", {"-c",
                    "cd \"$1\" && printf '%s\\0' *.app | xargs -0 -P \"$2\" -n "
                    "\"$3\" du -s -B1 > /dev/null",
                    "du", root + "/Applications", std::to_string(width), std::to_string(perCall)});
    return milliseconds(start);
}

}  // namespace

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::atoi(argv[1]) : 300;
    const std::string root = lumora::bench::makeScratchFolder("uninstaller-load");
    generate(root, count);
    std::filesystem::create_directories(root + "/home");
    const int width = lumora::engine::BlockingWork::width();

    duOnce(root, width, 1);  // the page cache warmed for both
    std::vector<double> ours, longest, du1, duBatch, inventory, gui, listing;
    int apps = 0;
    for (int i = 0; i < rounds; ++i) {
        Round round = loadOnce(root);
        ours.push_back(round.total);
        longest.push_back(round.longestAnswer);
        inventory.push_back(round.inventory);
        gui.push_back(round.gui);
        listing.push_back(round.inventoryAnswer);
        apps = round.apps;
        du1.push_back(duOnce(root, width, 1));
        duBatch.push_back(duOnce(root, width, (count + width - 1) / width));
    }
    const double load = lumora::bench::median(ours);
    const double du = lumora::bench::median(du1);
    std::printf("applications listed: %d, lane width %d\n", apps, width);
    std::printf("load to the list:             %8.1f ms (median of %d)\n", load, rounds);
    std::printf("  of which the inventory:     %8.1f ms, answers on the GUI thread %.1f ms\n",
                lumora::bench::median(inventory), lumora::bench::median(gui));
    std::printf("du -s, xargs -P %d -n 1:       %8.1f ms  -> ratio %.2f\n", width, du, load / du);
    std::printf("du -s, xargs -P %d, batches:   %8.1f ms  -> ratio %.2f\n", width,
                lumora::bench::median(duBatch), load / lumora::bench::median(duBatch));
    std::printf("longest size answer on the GUI thread: %.2f ms (worst round)\n",
                *std::max_element(longest.begin(), longest.end()));
    std::printf("the inventory's answer (the list built): %.2f ms (worst round)\n",
                *std::max_element(listing.begin(), listing.end()));
    lumora::bench::removeTree(root);
    return 0;
}
