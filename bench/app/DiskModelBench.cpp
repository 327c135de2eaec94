// The storage browser's model headless on the real engine, with a warm cache:
//
//   a folder of 100,000 entries from list() to applied rows   (find -maxdepth 1 -printf beside)
//   a sort change on it until its rows are applied
//   the root of a 500,000-file tree: its child sizes shown by the model against the engine's
//   own measuring stream over the same children, values compared
//   the wide folder listed and sorted again with the tree's sizes known
//   the routes of the wide folder's entries learnt in one batch
//   every entry of the wide folder selected, what the selection bar says, the confirm panel
//   asked for and cancelled, the bar and the panel read on every change as the views read them
//   after the cancel, the tree's root listed and the wide folder again, the panel still watching
//   Delete pressed right after selecting all, until the confirm comes
//   every entry selected, then a click on a row, an arrow key, and a refresh that keeps the
//   selection, each until the bar reads the selection it leaves
//   every entry selected, three refreshes with no change while frames are painted every 16 ms,
//   each until its sizes are measured and a second after: the longest frame
//   every entry selected, then a right-click on a selected row with the menu's "Показать в папке"
//   and "Удалить" chosen, and Enter, each until the file manager or the confirm is asked
//   a refresh after ten entries were deleted and one created from outside, with every entry
//   selected and with one row, until the rows show the change
//   every entry removed to the Trash where none can be had: from the confirm until every item
//   is offered for good; then a click, a Ctrl+click and select all, until the bar reads them
//   every entry selected, a refresh with no change while the folders' sizes are measured, until
//   they settle: the compositions it made and the process's peak memory meanwhile
//   every entry removed: the confirm until the move is under way, and its end until the rows
//   and the bar show it
//
// The GUI thread's longest stretch is the longest single piece of work it ran (a queued
// result, a timer's resume, a call of the model); a stretch over 16 ms would drop a frame.
//
//   DiskModelBench [entries] [treeFiles]      (100000 and 500000 by default)
#include <QByteArray>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QElapsedTimer>
#include <QRect>
#include <QRegion>
#include <QThread>
#include <QVariant>
#include <QVariantList>

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <utility>

#include "GuiThreadStretches.h"
#include "app/sections/storage/DiskConfirmSheet.h"
#include "app/sections/storage/DiskModel.h"
#include "app/sections/storage/DiskRowsModel.h"
#include "app/sections/storage/DiskScreen.h"
#include "app/sections/storage/DiskSection.h"
#include "app/shell/desktop/FileRevealer.h"
#include "app/shell/model/AppModel.h"
#include "app/shell/model/VolumeReader.h"
#include "app/shell/runtime/Dispatcher.h"
#include "app/shell/runtime/HeapPolicy.h"
#include "app/shell/runtime/ShellSound.h"
#include "app/shell/runtime/SystemClock.h"
#include "engine/rules/Database.h"
#include "engine/storage/DiskBrowser.h"
#include "shell/ShellFakes.h"
#include "support/ScratchFolder.h"

namespace {

using namespace lumora;
using namespace lumora::app;
using namespace lumora::bench;

void makeFile(const std::string& path) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) {
        std::perror(path.c_str());
        std::exit(2);
    }
    ::close(fd);
}

void makeWideFolder(const std::string& folder, int entries) {
    ::mkdir(folder.c_str(), 0755);
    for (int i = 0; i < entries; ++i) {
        const std::string name = folder + "/entry-" + std::to_string(i);
        if (i % 50 == 0)
            ::mkdir(name.c_str(), 0755);
        else
            makeFile(name + ".txt");
    }
}

// The engine benchmark's tree: groups of 50 folders of 100 files, one file in ten with a few
// kilobytes, one in a thousand with a hard-linked twin; a photo library package and four large
// files.
void makeTree(const std::string& root, long files) {
    ::mkdir(root.c_str(), 0755);
    std::string data(20000, 'x');
    long made = 0;
    for (long folder = 0; made < files; ++folder) {
        const std::string group = root + "/g" + std::to_string(folder / 50);
        if (folder % 50 == 0) ::mkdir(group.c_str(), 0755);
        const std::string dir = group + "/d" + std::to_string(folder);
        ::mkdir(dir.c_str(), 0755);
        for (int i = 0; i < 100 && made < files; ++i, ++made) {
            const long n = folder * 100 + i;
            const std::string file =
                dir + "/f" + std::to_string(n) + (n % 7 == 0 ? ".mov" : ".txt");
            int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd < 0) std::exit(2);
            const std::size_t size =
                n % 10 == 0 ? static_cast<std::size_t>(1000 + n * 37 % 19000) : 0;
            if (size > 0 && ::write(fd, data.data(), size) < 0) std::exit(2);
            ::close(fd);
            if (n % 1000 == 0) ::link(file.c_str(), (file + ".twin").c_str());
        }
    }
    const std::string library = root + "/Pictures.photoslibrary";
    ::mkdir(library.c_str(), 0755);
    for (int i = 0; i < 20; ++i) {
        int fd = ::open((library + "/p" + std::to_string(i) + ".jpg").c_str(),
                        O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0 || ::write(fd, data.data(), data.size()) < 0) std::exit(2);
        ::close(fd);
    }
    for (int i = 0; i < 4; ++i) {
        const std::string big =
            root + "/g0/d" + std::to_string(i) + "/big" + std::to_string(i) + ".dmg";
        int fd = ::open(big.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0 || ::posix_fallocate(fd, 0, 60 * 1000 * 1000) != 0) std::exit(2);
        ::close(fd);
    }
}

double timeCommand(const std::string& command) {
    auto start = Clock::now();
    if (std::system(command.c_str()) != 0) std::fprintf(stderr, "%s failed\n", command.c_str());
    return msSince(start);
}

// The desktop, counting what it is asked to reveal: the bench times the model, not a fake's
// record of every path.
class RevealCounter : public lumora::app::testing::FakeWorkspace {
  public:
    int reveals = 0;
    std::size_t items = 0;  // of the last reveal
    bool reveal(std::vector<std::string> paths, std::function<void()>) override {
        ++reveals;
        items = paths.size();
        return true;
    }
};

// Seconds between two folders' sizes while set: the engine's measurements of the scratch
// folders, which a warm cache answers at once, come at the pace of a slower disk, so that their
// batches keep coming while the model composes its rows.
std::atomic<double> measurePace{0};

class PacedMeasuring : public DiskMeasuring {
  public:
    explicit PacedMeasuring(std::shared_ptr<DiskMeasuring> measuring)
        : measuring_(std::move(measuring)) {}
    std::optional<engine::DiskMeasurement> next() override {
        std::optional<engine::DiskMeasurement> m = measuring_->next();
        if (const double pace = measurePace; m && pace > 0)
            std::this_thread::sleep_until(
                start_ + std::chrono::duration_cast<Clock::duration>(
                             std::chrono::duration<double>(pace * double(++answered_))));
        return m;
    }
    void cancel() override { measuring_->cancel(); }

  private:
    std::shared_ptr<DiskMeasuring> measuring_;
    Clock::time_point start_ = Clock::now();
    long answered_ = 0;
};

// The process's peak resident memory in MB (VmHWM), and its reset (false when the kernel
// refuses it: the peak is then the run's).
double peakMemoryMb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::atof(line.c_str() + 6) / 1024;
    return 0;
}

bool resetPeakMemory() {
    std::ofstream refs("/proc/self/clear_refs");
    refs << "5";
    refs.flush();
    return refs.good();
}

// What a frame of the window asks of the allocator on the GUI thread, whatever it shows: the path
// bar's list of crumbs, the region the software renderer repaints, and one buffer of a
// rasterised piece, each let go of at the frame's end.
void paintFrame(int frame) {
    QVariantList crumbs;
    for (int i = 0; i < 6; ++i)
        crumbs.append(
            QVariant::fromValue(QStringLiteral("crumb %1 of frame %2").arg(i).arg(frame)));
    QRegion dirty;
    for (int i = 0; i < 24; ++i) dirty += QRect(i * 13, (frame + i * 7) % 400, 40 + i, 18);
    QByteArray piece(96 * 1024, char(frame));
    if (crumbs.size() + dirty.rectCount() + piece.size() == 0) std::abort();
}

// The GUI thread's own processor time in ms: a frame that took long on the clock but not here
// waited for a processor (a loaded machine), not on its own work.
double threadCpuMs() {
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Runs the event loop as the window does, painting a frame every 16 ms, until `done`; each frame
// is timed into `frames`, on the clock and in the thread's own processor time. False after 120 s.
bool runFramesUntil(const std::function<bool()>& done, Stretches& frames, Stretches& framesCpu,
                    int& painted) {
    auto start = Clock::now(), lastFrame = start;
    while (!done()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (msSince(lastFrame) >= 16) {
            lastFrame = Clock::now();
            const double cpu = threadCpuMs();
            paintFrame(painted++);
            frames.record(msSince(lastFrame), "a frame");
            framesCpu.record(threadCpuMs() - cpu, "a frame");
        }
        if (msSince(start) > 120'000) return false;
        QThread::usleep(200);
    }
    return true;
}

// The scratch folder, removed on every way out (a failed file included).
std::string scratchFolder;

void removeScratch() {
    if (!scratchFolder.empty()) lumora::bench::removeTree(scratchFolder);
}

}  // namespace

int main(int argc, char** argv) {
    settleHeapPolicy();  // as the program does before any thread
    QCoreApplication application(argc, argv);
    const int entries = argc > 1 ? std::atoi(argv[1]) : 100'000;
    const long treeFiles = argc > 2 ? std::atol(argv[2]) : 500'000;
    // The tree's four large files lie in its first four folders of 100 files.
    if (argc > 3 || entries < 1 || treeFiles < 400) {
        std::fprintf(stderr,
                     "usage: %s [entries] [treeFiles]\nentries at least 1, treeFiles at least 400 "
                     "(100000 and 500000 by default)\n",
                     argv[0]);
        return 2;
    }
    std::printf("cores: %d (measuring %d folders at once)\n", QThread::idealThreadCount(),
                engine::DiskBrowser::parallelism());

    const std::string scratch = lumora::bench::makeScratchFolder("lumora-diskbench");
    scratchFolder = scratch;
    std::atexit(removeScratch);
    const std::string wide = scratch + "/wide", tree = scratch + "/tree";
    makeWideFolder(wide, entries);
    makeTree(tree, treeFiles);
    // A warm cache for every reader.
    timeCommand("find '" + scratch + "' -printf '' >/dev/null");

    testing::MemorySettings settings;
    TimedClock clock;
    TimedDispatcher dispatcher;
    testing::RecordingLog log;
    RevealCounter workspace;
    auto callClock = std::make_shared<testing::FakeClock>();
    ShellEnvironment env{settings,
                         clock,
                         dispatcher,
                         log,
                         workspace,
                         std::make_shared<SilentSound>(),
                         std::make_shared<testing::FakeHelperService>(),
                         HelperCaller({"/nonexistent/helper.sock", "/proc/self/exe"}, callClock),
                         MainBundle{},
                         scratch,
                         std::nullopt,
                         {},
                         {"ru-RU"},
                         {},
                         std::nullopt,
                         {},
                         {},
                         {},
                         {},
                         systemVolumeReader()};
    // While set, the cleaner finds no Trash for any item, as on a disk where none can be made.
    bool noTrash = false;
    env.sections[AppSection::disk] = [&noTrash](AppModel& app) {
        DiskServices services = DiskServices::system();
        services.clean = [&noTrash, clean = services.clean](
                             const engine::Cleaner& cleaner,
                             const std::vector<engine::CleanTarget>& targets) {
            if (!noTrash) return clean(cleaner, targets);
            engine::CleanReport report;
            for (const engine::CleanTarget& t : targets)
                report.failures.push_back({t.url, "no Trash", engine::FailureKind::noTrash});
            return report;
        };
        services.measure = [measure = services.measure](std::vector<std::string> paths, int depth) {
            return std::shared_ptr<DiskMeasuring>(
                std::make_shared<PacedMeasuring>(measure(std::move(paths), depth)));
        };
        return std::make_unique<DiskModel>(app, std::move(services));
    };
    engine::Database::Contents contents;
    AppModel app(std::make_shared<const engine::Database>(std::move(contents)), std::move(env));
    DiskModel& model = *diskModel(app);
    bool ok = true;

    // 1. The wide folder.
    const double find =
        timeCommand("find '" + wide + "' -maxdepth 1 -printf '%s %T@ %p\\n' >/dev/null");
    auto engineStart = Clock::now();
    const std::size_t listedByEngine = engine::DiskBrowser::list(wide).size();
    const double engineList = msSince(engineStart);
    auto applied = [&](const std::string& folder, std::size_t rows) {
        return [&model, folder, rows] {
            return model.rowsFolder() == folder && model.rows().size() == rows && !model.loading();
        };
    };
    stretches = {};
    auto start = Clock::now();
    stretches.time("list()", [&] { model.list(wide, std::nullopt, false); });
    ok &= runUntil(applied(wide, static_cast<std::size_t>(entries)));
    const double listed = msSince(start);
    const double listStretch = stretches.longest;
    const std::string listWhat = stretches.what;

    stretches = {};
    const std::string firstBefore = model.rows().front().entry.path;
    start = Clock::now();
    stretches.time("setSort()", [&] { model.setSort({engine::DiskSort::Key::name, true}); });
    ok &= runUntil([&] { return model.rows().front().entry.path != firstBefore; });
    const double sorted = msSince(start);
    const double sortStretch = stretches.longest;
    const std::string sortWhat = stretches.what;

    std::printf(
        "folder of %d entries: list() to applied rows %8.1f ms   (find -maxdepth 1 -printf %.1f "
        "ms)  target 500 ms\n",
        entries, listed, find);
    std::printf("  the engine's listing alone %.1f ms (%zu entries)\n", engineList, listedByEngine);
    std::printf("  longest GUI-thread stretch %.2f ms (%s)\n", listStretch, listWhat.c_str());
    std::printf("sort change applied                    %8.1f ms   target 100 ms\n", sorted);
    std::printf("  longest GUI-thread stretch %.2f ms (%s)\n", sortStretch, sortWhat.c_str());

    // 2. The tree's root: the engine's own stream, then the model.
    std::vector<std::string> children;
    for (const engine::DiskEntry& e : engine::DiskBrowser::list(tree))
        if (e.isMeasurable()) children.push_back(e.path);
    std::map<std::string, engine::DiskSize> engineSizes;
    start = Clock::now();
    {
        auto stream = engine::DiskBrowser::measure(children);
        while (auto m = stream->next()) engineSizes[m->path] = m->size;
    }
    const double engineMs = msSince(start);

    stretches = {};
    model.list(tree, std::nullopt, false);
    model.appear();
    ok &= runUntil(applied(tree, children.size()));
    start = Clock::now();  // the listing applied: measuring starts 0.3 s from here
    ok &= runUntil([&] {
        for (const engine::DiskRow& row : model.rows())
            if (row.isPending()) return false;
        return !model.measuring();
    });
    const double modelMs = msSince(start);
    int mismatches = 0;
    for (const engine::DiskRow& row : model.rows())
        if (!row.size || engineSizes[row.entry.path] != *row.size) ++mismatches;
    std::printf(
        "tree of %ld files, %zu children of the root: engine stream %.1f ms, sizes shown %.1f ms "
        "after the listing, %.1f ms later  target 600 ms; %d differ\n",
        treeFiles, children.size(), engineMs, modelMs, modelMs - engineMs, mismatches);
    std::printf("  longest GUI-thread stretch %.2f ms (%s)   target 16 ms\n", stretches.longest,
                stretches.what.c_str());

    // 3. The wide folder again with every folder of the tree measured: what a listing and a sort
    // cost the GUI thread while many sizes are known.
    stretches = {};
    start = Clock::now();
    stretches.time("list()", [&] { model.list(wide, std::nullopt, false); });
    ok &= runUntil(applied(wide, static_cast<std::size_t>(entries)));
    const double relisted = msSince(start);
    const double relistStretch = stretches.longest;
    const std::string relistWhat = stretches.what;
    stretches = {};
    const std::string firstListed = model.rows().front().entry.path;
    stretches.time("setSort()", [&] { model.setSort({engine::DiskSort::Key::name, false}); });
    ok &= runUntil([&] { return model.rows().front().entry.path != firstListed; });
    std::printf("with %zu sizes known: list() to applied rows %.1f ms\n", model.cache().count(),
                relisted);
    std::printf("  longest GUI-thread stretch %.2f ms (%s), for a sort %.2f ms (%s)\n",
                relistStretch, relistWhat.c_str(), stretches.longest, stretches.what.c_str());

    // 4. Select all in the wide folder, the confirm panel and its cancelling, with the bar and
    // the panel read on each of their changes.
    ok &= runUntil([&] { return !model.measuring(); });
    {
        // What the tallies learn first: who may remove each entry, the mount table read once.
        std::vector<std::string> paths;
        for (const engine::DiskEntry& e : model.entries()) paths.push_back(e.path);
        auto routesStart = Clock::now();
        const auto routes = engine::DiskBrowser::removals(
            paths, app.home(), app.systemRoot(), model.resolvedFolder(), app.protectedPaths());
        std::printf("routes of %zu entries learnt in %.1f ms (off the GUI thread)\n", routes.size(),
                    msSince(routesStart));
    }
    DiskScreen screen;
    DiskConfirmSheet sheet;
    int barReads = 0;
    auto readBar = [&] {
        ++barReads;
        (void)screen.selectionShown();
        (void)screen.selectionCaption();
        (void)screen.selectionTotal();
        (void)screen.removeTitle();
        (void)screen.removeEnabled();
        (void)screen.notice();
        (void)screen.noticeText();
        (void)screen.bottomMargin();
    };
    auto readSheet = [&] {
        (void)sheet.icons();
        (void)sheet.title();
        (void)sheet.message();
        (void)sheet.adminPaths();
        (void)sheet.adminMore();
        (void)sheet.measuring();
        (void)sheet.confirmTitle();
    };
    QObject::connect(&screen, &DiskScreen::changed, readBar);
    QObject::connect(&sheet, &DiskConfirmSheet::changed, readSheet);
    screen.setModel(&model);
    sheet.setModel(&model);
    // The longest stretch of each step, the queued results it waits for included.
    Stretches steps[3];
    stretches = {};
    start = Clock::now();
    stretches.time("selectAll()", [&] {
        screen.selectAll();
        readBar();
    });
    ok &= runUntil([&] { return screen.removeEnabled(); });
    const double selected = msSince(start);
    steps[0] = std::exchange(stretches, {});
    start = Clock::now();
    stretches.time("removeSelection()", [&] {
        screen.removeSelection();
        readSheet();
    });
    ok &= runUntil([&] { return model.confirming(); });
    const double confirmed = msSince(start);
    const QString confirmTitle = sheet.title();
    steps[1] = std::exchange(stretches, {});
    start = Clock::now();
    stretches.time("cancel()", [&] {
        sheet.cancel();
        readBar();
    });
    ok &= runUntil([&] { return !model.confirming(); });
    const double cancelled = msSince(start);
    steps[2] = std::exchange(stretches, {});
    for (const Stretches& step : steps) stretches.record(step.longest, step.what.c_str());
    std::printf(
        "select all of %d entries: the bar %.1f ms, the confirm %.1f ms, cancelled %.1f ms "
        "(%d reads of the bar); longest GUI-thread stretch %.2f ms (%s)   target 50 ms\n",
        entries, selected, confirmed, cancelled, barReads, stretches.longest,
        stretches.what.c_str());
    std::printf(
        "  longest stretch of each: the bar %.2f ms (%s), the confirm %.2f ms (%s), "
        "cancelled %.2f ms (%s)\n",
        steps[0].longest, steps[0].what.c_str(), steps[1].longest, steps[1].what.c_str(),
        steps[2].longest, steps[2].what.c_str());
    std::printf("  the bar: %s · %s; the confirm: %s\n",
                screen.selectionCaption().toStdString().c_str(),
                screen.selectionTotal().toStdString().c_str(), confirmTitle.toStdString().c_str());

    // 5. After the cancel: another folder listed and the first again, with the panel and the bar
    // still reading the model on each change.
    stretches = {};
    start = Clock::now();
    stretches.time("list()", [&] { model.list(tree, std::nullopt, false); });
    ok &= runUntil(applied(tree, children.size()));
    stretches.time("list()", [&] { model.list(wide, std::nullopt, false); });
    ok &= runUntil(applied(wide, static_cast<std::size_t>(entries)));
    std::printf(
        "after cancel: the tree's root and the wide folder listed again %.1f ms; longest "
        "GUI-thread stretch %.2f ms (%s)   target 50 ms\n",
        msSince(start), stretches.longest, stretches.what.c_str());

    // 6. Delete pressed at once after select all: the confirm comes once the routes are in.
    stretches = {};
    start = Clock::now();
    stretches.time("selectAll(), removeSelection()", [&] {
        screen.selectAll();
        screen.removeSelection();
    });
    ok &= runUntil([&] { return model.confirming(); });
    const double waited = msSince(start);
    sheet.cancel();
    std::printf(
        "delete right after select all: the confirm after %.1f ms; longest GUI-thread stretch "
        "%.2f ms (%s)   target 50 ms\n",
        waited, stretches.longest, stretches.what.c_str());
    // 7. A small change to a whole selection: a click on a row, an arrow key, a refresh that
    // keeps it. Each should cost what it changes, not what is selected.
    const auto everything = static_cast<std::int64_t>(entries);
    const std::string clicked = model.rows()[model.rows().size() / 2].entry.path;
    struct Change {
        const char* name;
        const char* what;
        std::function<void()> act;
        std::function<bool()> done;
    };
    const Change changes[] = {
        {"click after select all", "clickRow()",
         [&] { screen.clickRow(QString::fromStdString(clicked), Qt::NoModifier); },
         [&] { return model.selectionCount() == 1 && screen.removeEnabled(); }},
        {"arrow after select all", "moveSelection()",
         [&] { screen.moveSelection(Qt::Key_Down, Qt::NoModifier); },
         [&] {
             return model.selectionCount() == 1 && !model.selection().contains(clicked) &&
                    screen.removeEnabled();
         }},
        {"refresh after select all", "refresh()", [&] { screen.press("disk.refresh"); },
         [&] {
             return !model.loading() && model.rowsFolder() == wide &&
                    model.selectionCount() == everything && screen.removeEnabled();
         }},
    };
    for (const Change& change : changes) {
        screen.selectAll();
        ok &= runUntil(
            [&] { return model.selectionCount() == everything && screen.removeEnabled(); });
        stretches = {};
        start = Clock::now();
        stretches.time(change.what, [&] {
            change.act();
            readBar();
        });
        ok &= runUntil(change.done);
        std::printf(
            "%s of %d entries: the bar %.1f ms; longest GUI-thread stretch %.2f ms (%s)   target "
            "50 ms\n",
            change.name, entries, msSince(start), stretches.longest, stretches.what.c_str());
    }
    // 7b. The frames the window paints after such a refresh, until its sizes are measured and a
    // second more, three times over: the small blocks a refresh lets go of on pooled threads must
    // not be merged inside a frame's own allocations. Where they lie after one refresh varies, so
    // one refresh alone may not meet them.
    {
        screen.selectAll();
        ok &= runUntil([&] {
            return model.selectionCount() == everything && screen.removeEnabled() &&
                   !model.selecting() && !model.measuring();
        });
        stretches = {};
        Stretches frames, framesCpu;
        int painted = 0;
        double settledAfter = 0;
        auto settled = [&] {
            return !model.loading() && !model.measuring() && model.compositionsOut() == 0 &&
                   model.selectionCount() == everything && screen.removeEnabled();
        };
        for (int refresh = 0; refresh < 3; ++refresh) {
            start = Clock::now();
            stretches.time("refresh()", [&] {
                screen.press("disk.refresh");
                readBar();
            });
            ok &= runFramesUntil(settled, frames, framesCpu, painted);
            settledAfter = std::max(settledAfter, msSince(start));
            const auto quiet = Clock::now();
            ok &= runFramesUntil([&] { return msSince(quiet) > 1000; }, frames, framesCpu, painted);
        }
        std::printf(
            "frames after a refresh of %d entries, every entry selected, three times (%d painted, "
            "settled at most %.1f ms after): longest frame %.2f ms   target 50 ms (its own "
            "processor time at most %.2f ms   target 16 ms); longest GUI-thread stretch %.2f ms "
            "(%s)   target 50 ms\n",
            entries, painted, settledAfter, frames.longest, framesCpu.longest, stretches.longest,
            stretches.what.c_str());
    }
    // 7c. The rows a table of 1 000 px shows (with the view's buffer above and below), read as
    // its rows read them each time a change reaches them: every row's pieces, as one step. The
    // first read meets each row's icon and date for the first time; later ones, as after each
    // batch of sizes, do not.
    {
        DiskRowsModel& rows = model.tableRowsModel();
        const int shown = std::min(rows.rowCount(), 60);
        Stretches first, again;
        for (int round = 0; round < 20; ++round)
            (round == 0 ? first : again).time("the shown rows read", [&] {
                for (int r = 0; r < shown; ++r) {
                    const QModelIndex at = rows.index(r);
                    const DiskRowLook look =
                        screen.rowPieces(rows.data(at, DiskRowsModel::pathRole).toString(),
                                         rows.data(at, DiskRowsModel::bytesRole).toDouble(),
                                         rows.data(at, DiskRowsModel::completeRole).toBool());
                    if (look.name.isEmpty()) std::abort();
                }
            });
        std::printf(
            "the %d rows a table shows, read as a change reaches them: the first time "
            "%.2f ms, again at most %.2f ms   target 2 ms\n",
            shown, first.longest, again.longest);
    }
    // 8. A right-click on a selected row after select all, as the window makes it: the menu's
    // choices, then "Показать в папке" until the file manager is asked for the items, then the
    // menu again and "Удалить" until the confirm comes. And Enter, until the items are revealed.
    const QString row = QString::fromStdString(clicked);
    int asked = 0;
    auto revealed = [&] {
        return workspace.reveals > asked && workspace.items == std::size_t(everything);
    };
    auto selectEverything = [&] {
        screen.selectAll();
        ok &= runUntil(
            [&] { return model.selectionCount() == everything && screen.removeEnabled(); });
        asked = workspace.reveals;
        stretches = {};
        start = Clock::now();
    };
    selectEverything();
    stretches.time("menuFor(), runMenu(\"reveal\")", [&] {
        const DiskMenuChoices choices = screen.menuFor(row);
        ok &= choices.reveal.shown && choices.remove.enabled && !choices.open.shown;
        screen.runMenu("reveal");
    });
    ok &= runUntil(revealed);
    const double menuRevealed = msSince(start);
    start = Clock::now();
    stretches.time("menuFor(), runMenu(\"remove\")", [&] {
        (void)screen.menuFor(row);
        screen.runMenu("remove");
        readSheet();
    });
    ok &= runUntil([&] { return model.confirming(); });
    const double menuConfirmed = msSince(start);
    sheet.cancel();
    std::printf(
        "menu after select all of %d entries: revealed %.1f ms, the confirm %.1f ms; longest "
        "GUI-thread stretch %.2f ms (%s)   target 50 ms\n",
        entries, menuRevealed, menuConfirmed, stretches.longest, stretches.what.c_str());
    selectEverything();
    stretches.time("openSelection()", [&] { screen.openSelection(); });
    ok &= runUntil(revealed);
    std::printf(
        "enter after select all of %d entries: revealed %.1f ms; longest GUI-thread stretch "
        "%.2f ms (%s)   target 50 ms\n",
        entries, msSince(start), stretches.longest, stretches.what.c_str());
    {
        // The shell's own revealer over so many items: what its call holds the GUI thread for.
        // There is no bus here, so it asks for their common folder once they are made ready.
        std::vector<std::string> paths;
        for (const engine::DiskRow& r : model.rows()) paths.push_back(r.entry.path);
        bool asked = false;
        const QString noBus = QStringLiteral("unix:path=/nonexistent/bus");
        FileRevealer revealer(
            QDBusConnection::connectToBus(noBus, QStringLiteral("bench.none")),
            [&](const QUrl&, auto) { return asked = true; },
            FileRevealer::ownConnection(noBus.toStdString()));
        const std::size_t items = paths.size();
        auto revealerStart = Clock::now();
        revealer.reveal(std::move(paths));  // as the workspace hands them on
        const double call = msSince(revealerStart);
        ok &= runUntil([&] { return asked; });
        std::printf(
            "  the shell's revealer of %zu items: its call %.1f ms, the folder asked after "
            "%.1f ms\n",
            items, call, msSince(revealerStart));
        QDBusConnection::disconnectFromBus(QStringLiteral("bench.none"));
    }
    // 9. A refresh after changes made from outside: ten entries deleted and one created, with
    // every entry selected and with one row, until the rows (and the bar) show the change.
    {
        int shownEntries = entries;
        int round = 0;
        for (const bool all : {true, false}) {
            if (all) {
                screen.selectAll();
            } else {
                screen.clickRow(QString::fromStdString(model.rows().front().entry.path),
                                Qt::NoModifier);
            }
            ok &= runUntil([&] { return screen.removeEnabled() && !model.selecting(); });
            const std::int64_t selectedBefore = model.selectionCount();
            int deleted = 0;
            for (const engine::DiskRow& r : model.rows()) {
                const std::size_t at = std::size_t(&r - model.rows().data());
                if (r.entry.kind != engine::DiskEntry::Kind::file ||
                    at % (model.rows().size() / 10 + 1) != 7 ||
                    (!all && model.selection().contains(r.entry.path)))
                    continue;
                ::unlink(r.entry.path.c_str());
                if (++deleted == 10) break;
            }
            const std::string created = wide + "/outside-" + std::to_string(++round) + ".txt";
            makeFile(created);
            shownEntries += 1 - deleted;
            const std::int64_t selectedAfter = all ? selectedBefore - deleted : selectedBefore;
            stretches = {};
            start = Clock::now();
            stretches.time("refresh()", [&] {
                screen.press("disk.refresh");
                readBar();
            });
            ok &= runUntil([&] {
                return !model.loading() && model.rows().size() == std::size_t(shownEntries) &&
                       model.tableRowsModel().count() == shownEntries + 1 &&
                       model.tableRowsModel().indexOf(created).has_value() &&
                       model.selectionCount() == selectedAfter && screen.removeEnabled();
            });
            std::printf(
                "refresh after outside changes (%d deleted, 1 created) in a folder of %d entries, "
                "%s: the rows %.1f ms; longest GUI-thread stretch %.2f ms (%s)   target 50 ms\n",
                deleted, entries, all ? "every entry selected" : "one row selected", msSince(start),
                stretches.longest, stretches.what.c_str());
        }

        // 10. A removal of every entry to the Trash where none can be had: every item fails for
        // want of one, and the end offers them all for good. Then, with the offer put off, a
        // click, a Ctrl+click and select all, each until the bar reads it.
        {
            screen.selectAll();
            ok &= runUntil([&] { return screen.removeEnabled() && !model.selecting(); });
            const std::int64_t refused = model.selectionCount();
            screen.removeSelection();
            ok &= runUntil([&] { return model.confirming(); });
            noTrash = true;
            stretches = {};
            start = Clock::now();
            stretches.time("confirm()", [&] {
                sheet.confirm();
                readBar();
                readSheet();
            });
            ok &= runUntil([&] {
                return model.confirming() && !model.pendingDeletion().empty() &&
                       model.pendingMode() == engine::RemovalMode::deletion;
            });
            noTrash = false;
            std::printf(
                "end of a removal the Trash refused of %lld: %zu offered for good %.1f ms after "
                "the confirm (%s); longest GUI-thread stretch %.2f ms (%s)   target 50 ms\n",
                static_cast<long long>(refused), model.pendingDeletion().size(), msSince(start),
                sheet.title().toStdString().c_str(), stretches.longest, stretches.what.c_str());
            sheet.cancel();
            ok &= runUntil([&] { return !model.confirming(); });
            const QString first = QString::fromStdString(model.rows()[1].entry.path);
            const QString second = QString::fromStdString(model.rows()[2].entry.path);
            stretches = {};
            start = Clock::now();
            stretches.time("clickRow()", [&] {
                screen.clickRow(first, Qt::NoModifier);
                readBar();
            });
            ok &= runUntil([&] { return model.selectionCount() == 1 && screen.removeEnabled(); });
            stretches.time("clickRow(Ctrl)", [&] {
                screen.clickRow(second, Qt::ControlModifier);
                readBar();
            });
            ok &= runUntil([&] { return model.selectionCount() == 2 && screen.removeEnabled(); });
            stretches.time("selectAll()", [&] {
                screen.selectAll();
                readBar();
            });
            ok &= runUntil([&] {
                return model.selectionCount() == std::int64_t(model.rows().size()) &&
                       screen.removeEnabled() && !model.selecting();
            });
            std::printf(
                "click after an offer for good of %lld: a click, a Ctrl+click and select all "
                "%.1f ms (%s); longest GUI-thread stretch %.2f ms (%s)   target 50 ms\n",
                static_cast<long long>(refused), msSince(start),
                screen.removeTitle().toStdString().c_str(), stretches.longest,
                stretches.what.c_str());
        }

        // 11. A refresh with no change, every entry selected, while the folders' sizes are
        // measured (over about 4 s), until they settle and every composition is back: each batch
        // of sizes asks for the rows again.
        screen.selectAll();
        ok &= runUntil(
            [&] { return screen.removeEnabled() && !model.selecting() && !model.measuring(); });
        {
            const std::int64_t selectedAll = model.selectionCount();
            std::size_t folders = 0;
            for (const engine::DiskEntry& e : model.entries()) folders += e.isMeasurable();
            const int composedBefore = model.compositions();
            measurePace = 4.0 / double(std::max<std::size_t>(folders, 1));
            const bool peakReset = resetPeakMemory();
            stretches = {};
            start = Clock::now();
            stretches.time("refresh()", [&] {
                screen.press("disk.refresh");
                readBar();
            });
            ok &= runUntil([&] {
                if (model.loading() || model.measuring() || model.compositionsOut() > 0 ||
                    model.rowsFolder() != wide || model.selectionCount() != selectedAll ||
                    !screen.removeEnabled())
                    return false;
                for (const engine::DiskRow& r : model.rows())
                    if (r.isPending()) return false;
                return true;
            });
            measurePace = 0;
            std::printf(
                "refresh while sizes arrive (%zu folders measured) in a folder of %d entries, "
                "every entry selected: settled %.1f ms after; longest GUI-thread stretch %.2f ms "
                "(%s)   target 50 ms; %d compositions; peak memory %.0f MB%s\n",
                folders, entries, msSince(start), stretches.longest, stretches.what.c_str(),
                model.compositions() - composedBefore, peakMemoryMb(),
                peakReset ? "" : " (the run's)");
        }

        // 12. A removal of every entry: the confirm's button until the move is under way, then
        // the move's end until the rows and the bar show it. For good: moving so many into the
        // Trash takes minutes, and what the window does at its end is the same.
        app.setOtherRemoval(engine::RemovalMode::deletion);
        screen.selectAll();
        ok &= runUntil([&] { return screen.removeEnabled() && !model.selecting(); });
        const std::int64_t removing = model.selectionCount();
        screen.removeSelection();
        ok &= runUntil([&] { return model.confirming(); });
        stretches = {};
        start = Clock::now();
        stretches.time("confirm()", [&] {
            sheet.confirm();
            readBar();
            readSheet();
        });
        ok &= runUntil([&] { return !model.confirming(); });
        std::printf(
            "confirm of a removal of %lld: under way after %.1f ms; longest GUI-thread stretch "
            "%.2f ms (%s)   target 50 ms\n",
            static_cast<long long>(removing), msSince(start), stretches.longest,
            stretches.what.c_str());
        stretches = {};
        start = Clock::now();
        ok &= runUntil([&] {
            return model.rows().empty() && model.tableRowsModel().count() == 1 &&
                   model.selectionCount() == 0 && !screen.selectionShown();
        });
        std::printf(
            "end of a removal of %lld: the rows and the bar %.1f ms after the move began; longest "
            "GUI-thread stretch %.2f ms (%s)   target 50 ms\n",
            static_cast<long long>(removing), msSince(start), stretches.longest,
            stretches.what.c_str());
    }
    if (!ok) std::printf("a step did not finish\n");
    return ok && mismatches == 0 ? 0 : 1;
}
