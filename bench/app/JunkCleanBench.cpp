// A junk clean of many small files through the section's model against the cleaner alone on the
// same files: the model's clean (from the button to its last group's end on the GUI thread)
// should cost little more than the removal itself.
//
// The bench's thread stands in for the GUI thread and draws as Qt's basic render loop does: after
// a piece of work that changed the progress it spends the rest of a 60 Hz frame before it takes
// the next piece, so a removal that waited for the screen would be bound by the frames.
//
//   JunkCleanBench [files]        (10 000 files of 1 KB by default)
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "HeadlessShell.h"
#include "app/sections/junk/JunkModel.h"
#include "app/shell/model/AppModel.h"
#include "support/BenchTiming.h"
#include "support/ScratchFolder.h"

namespace {

using namespace lumora::app;
using lumora::bench::Clock;
using lumora::bench::milliseconds;

constexpr int rounds = 3;
constexpr auto frame = std::chrono::microseconds(16'667);

// `count` files of 1 KB under home/Library/Caches, a hundred to a folder, as leaf findings.
std::vector<lumora::engine::JunkEntry> generate(const std::string& home, int count) {
    std::vector<lumora::engine::JunkEntry> leaves;
    const std::string block(1024, 'x');
    for (int i = 0; i < count; ++i) {
        const std::string folder = home + "/Library/Caches/bench/d" + std::to_string(i / 100);
        if (i % 100 == 0) std::filesystem::create_directories(folder);
        lumora::engine::JunkEntry leaf;
        leaf.url = folder + "/f" + std::to_string(i);
        std::ofstream(leaf.url, std::ios::binary) << block;
        leaf.title = "f" + std::to_string(i);
        leaf.size = static_cast<std::int64_t>(block.size());
        leaf.kind = lumora::engine::JunkEntryKind::file();
        leaves.push_back(std::move(leaf));
    }
    return leaves;
}

struct Bench {
    explicit Bench(const std::string& root)
        : home(root + "/home"),
          shell(root),
          app(std::make_shared<const lumora::engine::Database>(
                  lumora::engine::Database::Contents{}),
              environment()) {}

    ShellEnvironment environment() {
        ShellEnvironment env = shell.environment();
        env.sections[AppSection::junk] = [this](AppModel& a) -> std::unique_ptr<SectionModel> {
            JunkScanSource source{{lumora::engine::JunkCategoryID::userCaches},
                                  [this](const auto&, const auto&, std::stop_token) {
                                      return std::vector<lumora::engine::JunkCategory>{
                                          {lumora::engine::JunkCategoryID::userCaches, found}};
                                  }};
            auto model = std::make_unique<JunkModel>(
                a, JunkModel::Services{std::move(source), [] { return true; }});
            junk = model.get();
            return model;
        };
        return env;
    }

    // The clean through the model, in ms: from the button to the last group's end.
    double cleanThroughModel(int count) {
        found = generate(home, count);
        app.sectionModel(AppSection::junk);
        junk->scanTapped();
        while (junk->currentPhase() != JunkModel::Phase::results) shell.dispatcher.runOne();
        app.setConfirmBeforeDelete(false);
        const Clock::time_point start = Clock::now();
        junk->requestClean();
        // The model waits out the done screen's shortest showing on the clock when it is done.
        Clock::time_point nextFrame = Clock::now() + frame;
        while (shell.clock->pending() == 0) {
            const double before = junk->progress();
            shell.dispatcher.runOne();
            if (junk->progress() == before) continue;
            std::this_thread::sleep_until(nextFrame);
            nextFrame = std::max(nextFrame + frame, Clock::now());
        }
        const double elapsed = milliseconds(start);
        shell.clock->advance(JunkModel::minimumCleanSeconds);
        shell.dispatcher.joinBackground();
        junk->reset();
        return elapsed;
    }

    // The same removal by the cleaner alone, in ms.
    double cleanerAlone(int count) {
        std::vector<lumora::engine::CleanTarget> targets;
        for (const lumora::engine::JunkEntry& leaf : generate(home, count))
            targets.push_back(
                {leaf.url, leaf.size, leaf.action, leaf.needsPrivileges, leaf.listed});
        lumora::engine::Cleaner cleaner = app.makeCleaner(lumora::engine::RemovalMode::deletion,
                                                          lumora::engine::RemovalScope::cleaning);
        const Clock::time_point start = Clock::now();
        lumora::engine::CleanReport report = cleaner.clean(targets, {}, std::stop_token());
        const double elapsed = milliseconds(start);
        if (report.removedCount != count)
            std::fprintf(stderr, "removed %lld\n", static_cast<long long>(report.removedCount));
        return elapsed;
    }

    std::string home;
    lumora::bench::HeadlessShell shell;
    std::vector<lumora::engine::JunkEntry> found;
    JunkModel* junk = nullptr;
    AppModel app;
};

}  // namespace

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::atoi(argv[1]) : 10'000;
    const std::string root = lumora::bench::makeScratchFolder("junk-clean");
    std::vector<double> model, alone;
    {
        Bench bench(root);
        for (int i = 0; i < rounds; ++i) {
            alone.push_back(bench.cleanerAlone(count));
            model.push_back(bench.cleanThroughModel(count));
        }
    }
    const double a = lumora::bench::median(alone), m = lumora::bench::median(model);
    std::printf("%d files of 1 KB, median of %d rounds\n", count, rounds);
    std::printf("the cleaner alone:              %8.1f ms\n", a);
    std::printf("through the section model:      %8.1f ms  -> ratio %.2f\n", m, m / a);
    lumora::bench::removeTree(root);
    return 0;
}
