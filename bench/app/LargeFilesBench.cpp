// The large files list on the GUI thread: 10,000 found files applied to the model (filter totals,
// the shown list and the results screen's rows), then every filter chosen in turn, all ticked
// and unticked, the full list chosen again, and the removal asked for with every file ticked up
// to the confirm panel's texts read. The action bar and the confirm panel's texts are read on
// each of their changes, as the views read them. Each step runs until the model has settled (its
// work off the GUI thread done and applied); prints each step's time and its longest GUI-thread
// stretch (see GuiThreadStretches.h), and the longest of all; one over 16 ms would drop a frame.
// Then the same files outside test mode (whose cleaner always deletes), every one ticked and its
// removal confirmed, the cleaner failing each "no Trash" (a disk where no Trash can be made), until
// the panel offers them all for good.
// Then a real scan, as the window makes it, of a picked folder holding COUNT files of 55 MiB
// straight in it (one file under COUNT names, in a temporary folder under FOLDER, /dev/shm by
// default), the only place, to its results: how many were found, when, and the GUI thread's
// longest stretch meanwhile.
//
//   LargeFilesBench [COUNT [FOLDER]]
#include <QGuiApplication>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <string>

#include "GuiThreadStretches.h"
#include "app/sections/largefiles/LargeFilesConfirmSheet.h"
#include "app/sections/largefiles/LargeFilesModel.h"
#include "app/sections/largefiles/LargeFilesResultsScreen.h"
#include "app/sections/largefiles/LargeFilesSection.h"
#include "app/shell/model/AppModel.h"
#include "app/shell/model/VolumeReader.h"
#include "app/shell/runtime/ShellSound.h"
#include "engine/apps/AppInventory.h"
#include "engine/rules/Database.h"
#include "shell/ShellFakes.h"

namespace {

using namespace lumora;
using namespace lumora::app;
using namespace lumora::bench;

std::vector<engine::LargeFile> foundFiles(int count, double now) {
    std::mt19937_64 random(7);
    std::uniform_int_distribution<std::int64_t> size(50'000'000, 5'000'000'000);
    std::uniform_int_distribution<int> kind(0, 5), days(-1, 900);
    std::vector<engine::LargeFile> files;
    for (int i = 0; i < count; ++i) {
        engine::LargeFile f;
        f.url =
            "/home/user/Folder " + std::to_string(i % 97) + "/file-" + std::to_string(i) + ".bin";
        f.size = size(random);
        f.kind = static_cast<engine::FileKind>(kind(random));
        const int d = days(random);
        if (d >= 0) f.lastOpened = now - d * 86'400.0;
        f.volumeID = "/";
        files.push_back(std::move(f));
    }
    std::stable_sort(files.begin(), files.end(), [](auto& a, auto& b) { return a.size > b.size; });
    return files;
}

// A folder holding `count` names of files of 55 MiB, one file taking as many names as its file
// system allows; removed with them.
class ManyNames {
  public:
    ManyNames(const std::string& under, int count) {
        std::string pattern = under + "/lumora-large-XXXXXX";
        if (!::mkdtemp(pattern.data())) {
            error = "no folder under " + under + ": " + std::strerror(errno);
            return;
        }
        folder = pattern;
        std::string source;
        for (int i = 0; i < count && error.empty(); ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "/l%06d.bin", i);
            const std::string path = folder + name;
            if (!source.empty() && ::link(source.c_str(), path.c_str()) == 0) {
                names.push_back(path);
                continue;
            }
            if (!source.empty() && errno != EMLINK) {
                error = path + ": " + std::strerror(errno);
                break;
            }
            if (!write(path)) break;
            source = path;
            names.push_back(path);
        }
    }
    ~ManyNames() {
        for (const std::string& name : names) ::unlink(name.c_str());
        if (!folder.empty()) ::rmdir(folder.c_str());
    }

    std::string folder;
    std::string error;

  private:
    bool write(const std::string& path) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        bool ok = fd >= 0;
        const std::string block(1 << 20, 'x');
        for (int i = 0; ok && i < 55; ++i)
            ok = ::write(fd, block.data(), block.size()) == static_cast<ssize_t>(block.size());
        if (fd >= 0) ::close(fd);
        if (!ok) error = path + ": " + std::strerror(errno);
        return ok;
    }

    std::vector<std::string> names;
};

// The cleaner's run where no Trash can be made: every item fails, offered for good.
engine::CleanReport refusedByTheTrash(const engine::Cleaner&,
                                      const std::vector<engine::CleanTarget>& targets) {
    engine::CleanReport report;
    report.failures.reserve(targets.size());
    for (const engine::CleanTarget& target : targets)
        report.failures.push_back(
            {target.url, "cannot make a Trash here", engine::FailureKind::noTrash});
    return report;
}

// Answers every request with one folder.
class AnsweringPicker : public FolderPicker {
  public:
    std::string folder;
    void pick(const FolderRequest&, Answer answer) override {
        answer(QList<QUrl>{QUrl::fromLocalFile(QString::fromStdString(folder))});
    }
};

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const int count = argc > 1 ? std::stoi(argv[1]) : 10'000;
    const std::string scratch = argc > 2 ? argv[2] : "/dev/shm";

    testing::MemorySettings settings;
    auto clock = std::make_shared<testing::FakeClock>(1'765'000'000);
    TimedDispatcher dispatcher;
    testing::RecordingLog log;
    testing::FakeWorkspace workspace;
    // The quick pass finds the files; the walk nothing more. Until the system's passes are
    // asked for.
    std::vector<engine::LargeFile> files;
    bool systemPasses = false;
    auto picker = std::make_shared<AnsweringPicker>();
    auto environment = [&](std::optional<Sandbox> sandbox) {
        ShellEnvironment env{settings,
                             *clock,
                             dispatcher,
                             log,
                             workspace,
                             std::make_shared<SilentSound>(),
                             std::make_shared<testing::FakeHelperService>(),
                             HelperCaller({"/nonexistent/helper.sock", "/proc/self/exe"}, clock),
                             MainBundle{},
                             "/home/user",
                             std::move(sandbox),
                             {},
                             {"ru-RU"},
                             {},
                             std::nullopt,
                             {},
                             {},
                             {},
                             {},
                             [] {
                                 engine::Volume root;
                                 root.url = "/";
                                 root.name = "Диск";
                                 root.isStartup = true;
                                 return std::vector<MountReading>{
                                     {root.url, [root] { return std::optional(root); }}};
                             }};
        // No applications to leave out of the scan.
        env.inventoryScan = [](const auto&, const auto&, bool) { return engine::AppInventory{}; };
        env.sections[AppSection::largeFiles] = [&files, &systemPasses, picker](AppModel& app) {
            LargeFilesServices system = LargeFilesServices::system(picker);
            LargeFilesServices services = system;
            services.quickScan = [&files, &systemPasses, system](
                                     const auto& places, const auto& env, std::stop_token stop) {
                return systemPasses ? system.quickScan(places, env, stop) : files;
            };
            services.deepScan = [&systemPasses, system](const auto& places, const auto& env,
                                                        const auto& onProgress,
                                                        std::stop_token stop) {
                return systemPasses ? system.deepScan(places, env, onProgress, stop)
                                    : engine::LargeFilesScanner::Findings{};
            };
            services.exists = [](const std::string&) { return true; };
            services.notDeletableByUser = [](const std::string&, engine::RemovalMode) {
                return false;
            };
            services.clean = refusedByTheTrash;
            return std::make_unique<LargeFilesModel>(app, std::move(services));
        };
        return env;
    };
    // Test mode picks only inside its sandbox: the scratch folder is its root.
    AppModel app(std::make_shared<const engine::Database>(engine::Database::Contents{}),
                 environment(Sandbox{"/home/user", scratch}));
    LargeFilesModel& model = *largeFilesModel(app);
    LargeFilesResultsScreen results;
    LargeFilesConfirmSheet sheet;
    QObject::connect(&results, &LargeFilesResultsScreen::changed, [&results] {
        (void)results.caption();
        (void)results.total();
        (void)results.actionEnabled();
        (void)results.toggleAllTitle();
    });
    QObject::connect(&sheet, &LargeFilesConfirmSheet::changed, [&sheet] {
        (void)sheet.title();
        (void)sheet.body();
    });
    results.setModel(&model);
    sheet.setModel(&model);

    files = foundFiles(count, clock->now());
    double longest = 0;
    std::string longestStep;
    bool ok = true;
    // Each step's wall time until `done` (and the model settled), and its longest GUI-thread
    // stretch, the queued results it waited for included.
    auto step = [&](
                    const std::string& name, const std::function<void()>& work,
                    const std::function<bool()>& done = [] { return true; }) {
        stretches = {};
        const auto start = Clock::now();
        stretches.time("the step's call", work);
        ok &= runUntil([&] { return !model.settling() && done(); });
        const double ms = msSince(start);
        std::printf("%-28s %8.2f ms  longest GUI-thread stretch %7.2f ms (%s)  (%d shown)\n",
                    name.c_str(), ms, stretches.longest, stretches.what.c_str(),
                    static_cast<int>(model.shown().size()));
        if (stretches.longest > longest) {
            longest = stretches.longest;
            longestStep = name;
        }
    };

    // The places come from the volumes' reading, made off the GUI thread.
    ok &= runUntil([&] { return !model.selectedVolumes().empty(); });
    std::printf("places: %zu chosen\n", model.selectedVolumes().size());
    // The scan's quick pass shown once its minimum time is out, and the walk's end applied.
    step(
        "apply " + std::to_string(count) + " files", [&] { model.startScan(); },
        [&] {
            if (clock->pending() > 0) clock->advance(LargeFilesModel::minimumQuickSeconds);
            return model.currentPhase() == LargeFilesModel::Phase::results && !model.refining();
        });
    for (const LargeFilesFilter& filter : LargeFilesFilter::allCases())
        step("filter " + filter.identifier(), [&] { model.select(filter); });
    step("filter all again", [&] { model.select(LargeFilesFilter()); });
    step("tick all", [&] { results.toggleAll(); });
    std::printf("  the bar: %s · %s\n", results.caption().toStdString().c_str(),
                results.total().toStdString().c_str());
    step("untick all", [&] { results.toggleAll(); });
    step("re-apply (walk merged)", [&] { model.merge({}); });
    step("tick all again", [&] { results.toggleAll(); });
    step(
        "confirm (every file ticked)",
        [&] {
            results.remove();
            (void)sheet.title();
            (void)sheet.body();
        },
        [&] { return model.confirming(); });
    std::printf("  the panel: %s %s\n", sheet.title().toStdString().c_str(),
                sheet.body().toStdString().c_str());
    step("cancel", [&] { sheet.cancel(); });

    {
        AppModel trashless(std::make_shared<const engine::Database>(engine::Database::Contents{}),
                           environment(std::nullopt));
        LargeFilesModel& refused = *largeFilesModel(trashless);
        LargeFilesResultsScreen bar;
        LargeFilesConfirmSheet offer;
        QObject::connect(&bar, &LargeFilesResultsScreen::changed, [&bar] {
            (void)bar.caption();
            (void)bar.total();
            (void)bar.actionEnabled();
        });
        QObject::connect(&offer, &LargeFilesConfirmSheet::changed, [&offer] {
            (void)offer.title();
            (void)offer.body();
        });
        bar.setModel(&refused);
        offer.setModel(&refused);
        ok &= runUntil([&] { return !refused.selectedVolumes().empty(); });
        refused.startScan();
        ok &= runUntil([&] {
            if (clock->pending() > 0) clock->advance(LargeFilesModel::minimumQuickSeconds);
            return refused.currentPhase() == LargeFilesModel::Phase::results &&
                   !refused.refining() && !refused.settling();
        });
        bar.toggleAll();
        ok &= runUntil([&] { return !refused.settling(); });
        stretches = {};
        const auto start = Clock::now();
        stretches.time("the step's call", [&] { bar.remove(); });
        ok &= runUntil([&] { return refused.confirming() && !refused.settling(); });
        stretches.time("the step's call", [&] { offer.confirm(); });
        ok &= runUntil([&] {
            return !refused.deleting() && refused.confirming() &&
                   !refused.offeredForGood().empty() && !refused.settling();
        });
        const std::string name = "offer after the Trash refused";
        std::printf("%-28s %8.2f ms  longest GUI-thread stretch %7.2f ms (%s)  (%zu offered)\n",
                    name.c_str(), msSince(start), stretches.longest, stretches.what.c_str(),
                    refused.offeredForGood().size());
        std::printf("  the panel: %s %s\n", offer.title().toStdString().c_str(),
                    offer.body().toStdString().c_str());
        if (stretches.longest > longest) {
            longest = stretches.longest;
            longestStep = name;
        }
        offer.cancel();
    }

    // The picked folder, the only place, scanned by the system's passes.
    ManyNames many(scratch, count);
    if (!many.error.empty()) {
        std::printf("picked folder of %d files: not made (%s)\n", count, many.error.c_str());
        ok = false;
    } else {
        systemPasses = true;
        picker->folder = many.folder;
        model.resetToIntro();
        model.pickFolder();
        ok &= runUntil([&] { return model.selectedVolumes().contains(many.folder); });
        for (const engine::Volume& place : model.volumes())
            if (place.id() != many.folder && model.selectedVolumes().contains(place.id()))
                model.toggleVolume(place);
        stretches = {};
        const auto start = Clock::now();
        stretches.time("the step's call", [&] { model.startScan(); });
        ok &= runUntil([&] {
            if (clock->pending() > 0) clock->advance(LargeFilesModel::minimumQuickSeconds);
            return model.currentPhase() == LargeFilesModel::Phase::results && !model.refining() &&
                   !model.settling();
        });
        std::printf(
            "picked folder of %d files: found %zu in %.2f s, %zu named as not answering, longest "
            "GUI-thread stretch %.2f ms (%s)\n",
            count, model.files().size(), msSince(start) / 1000, model.notAnswering().size(),
            stretches.longest, stretches.what.c_str());
        if (stretches.longest > longest) {
            longest = stretches.longest;
            longestStep = "picked folder";
        }
    }
    std::printf("longest GUI-thread stretch: %.2f ms (%s)%s\n", longest, longestStep.c_str(),
                longest > 16 ? "  OVER 16 ms" : "");
    if (!ok) std::printf("a step did not settle within 120 s\n");
    return ok ? 0 : 1;
}
