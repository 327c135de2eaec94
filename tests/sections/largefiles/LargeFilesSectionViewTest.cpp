// The large files section end to end, as a user drives it in test mode: an offscreen window shows
// the section's view over an application model whose sandbox is a generated Mac-like home with
// large files whose blocks are allocated but never written (fallocate), found by the engine's
// real scanner. The test scans, chooses a filter, ticks two files, confirms, and holds the
// sandbox (and a folder beside it) against what was chosen. A picture of each state is saved
// under the build folder's screens/.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QQuickItem>
#include <QTest>

#include <ctime>
#include <filesystem>

#include "LargeFilesFixture.h"
#include "LargeFilesWindow.h"
#include "app/sections/largefiles/LargeFilesPresentation.h"
#include "support/MacTree.h"
#include "support/SectionViewFixture.h"

namespace lumora::app::testing {
namespace {

namespace fs = std::filesystem;
using lumora::testing::MacTree;
using Phase = LargeFilesModel::Phase;

constexpr off_t allocated = 52 * 1024 * 1024;  // above the 50\u00a0MB threshold

// A file whose blocks are reserved without writing them, last opened `days` ago; false when the
// file system cannot reserve blocks.
bool allocatedFile(const std::string& path, off_t bytes, int days) {
    fs::create_directories(fs::path(path).parent_path());
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const bool ok = ::posix_fallocate(fd, 0, bytes) == 0;
    ::close(fd);
    const std::time_t opened = std::time(nullptr) - static_cast<std::time_t>(days) * 86'400;
    const timespec times[2] = {{opened, 0}, {opened, 0}};
    ::utimensat(AT_FDCWD, path.c_str(), times, 0);
    return ok;
}

class LargeFilesSectionView : public SectionViewFixture<LargeFilesWindow> {
  protected:
    LargeFilesSectionView() {
        clock->setNow(static_cast<double>(std::time(nullptr)));  // the files' dates are real ones
        mac.file(MacTree::home, "Documents/Letter.txt", 4'000)
            .file(MacTree::home, "Downloads/small-installer.dmg", 3'000'000);
        for (const auto& [relative, days] :
             std::vector<std::pair<std::string, int>>{{"Movies/Holiday-2019-lumora-e2e.mov", 700},
                                                      {"Downloads/old-backup-lumora-e2e.zip", 500},
                                                      {"Music/Concert-lumora-e2e.wav", 60},
                                                      {"Documents/Scans-lumora-e2e.pdf", 2}})
            sandboxed &= allocatedFile(mac.path(MacTree::home, relative), allocated, days);

        ShellEnvironment env = environment(heldInventory(
            [](const std::string&, const std::string&, bool) { return engine::AppInventory(); }));
        env.mountedVolumes =
            listedVolumes([] { return std::vector<engine::Volume>{volume("/", "Диск", true)}; });
        env.sections[AppSection::largeFiles] = [this](AppModel& app) {
            LargeFilesServices services = LargeFilesServices::system(
                std::make_shared<FolderDialogPicker>(app.environment().dispatcher));
            // The walk waits until the test has seen the list refining.
            auto walk = services.deepScan;
            services.deepScan = [this, walk](
                                    const LargeFilesServices::Places& places,
                                    const engine::ScanEnvironment& scanEnv,
                                    const engine::LargeFilesScanner::ProgressHandler& onProgress,
                                    std::stop_token stop) {
                walkGate.wait();
                return walk(places, scanEnv, onProgress, stop);
            };
            return std::make_unique<LargeFilesModel>(app, std::move(services));
        };
        app = std::make_unique<AppModel>(databaseOfVersion("2024.1"), std::move(env));
        app->setConfirmBeforeDelete(true);
        app->setOtherRemoval(engine::RemovalMode::trash);
        model = largeFilesModel(*app);
    }
    ~LargeFilesSectionView() override {
        inventoryGate.open();
        walkGate.open();
        if (model) model->cancelScan();
        window.reset();
        app.reset();
        joinBackgroundWork(dispatcher);  // the walk waits at walkGate
    }

    void show() {
        open(*model, R"(
    LargeFilesSectionView {
        anchors.fill: parent
        anchors.topMargin: 52
        model: window.model
    }
    ConfirmOverlay {
        anchors.fill: parent
        ConfirmPanel {
            request: window.model.confirmRequest
            component: LargeFilesConfirm { model: window.model }
        }
    })");
    }

    bool sandboxed = true;
    Gate walkGate;
    LargeFilesModel* model = nullptr;
};

TEST_F(LargeFilesSectionView, ScanFilterTickTwoConfirmAndExactlyThoseFilesAreGone) {
    if (!sandboxed) GTEST_SKIP() << "this file system cannot reserve blocks";
    show();
    save("1-intro");
    const auto idle = clock->pending();  // the volumes' reading while the view is shown
    click("intro.start");
    ASSERT_EQ(model->currentPhase(), Phase::scanning);
    save("2-progress");

    // The quick pass (no file index here) finds nothing; the walk is held: the list refines.
    inventoryGate.open();
    ASSERT_TRUE(waitUntil([&] { return clock->pending() > idle; }));
    clock->advance(LargeFilesModel::minimumQuickSeconds);
    ASSERT_TRUE(waitUntil([&] { return model->currentPhase() == Phase::results; }));
    EXPECT_TRUE(model->refining());
    EXPECT_TRUE(window->find("largeFiles.walking"));
    EXPECT_FALSE(window->find("largeFiles.empty"));
    save("3-refining");
    walkGate.open();
    ASSERT_TRUE(waitUntil([&] { return !model->refining(); }));
    ASSERT_EQ(model->files().size(), 4u);
    save("4-results");

    // Files nobody opened for more than a year: the movie and the backup.
    click("largeFiles.filter.olderThanYear");
    ASSERT_EQ(model->shown().size(), 2u);
    click("largeFiles.file.Holiday-2019-lumora-e2e.mov");
    click("largeFiles.file.old-backup-lumora-e2e.zip");
    EXPECT_EQ(model->checkedFiles().size(), 2u);
    save("5-filtered");

    click("largeFiles.filter.huge");
    EXPECT_TRUE(window->find("largeFiles.empty"));
    save("6-empty");
    click("largeFiles.filter.olderThanYear");

    const auto before = snapshot(outer);
    const auto trashBefore = snapshot(realTrash());
    click("action.primary");
    ASSERT_TRUE(model->confirming());
    save("7-confirm");
    click("confirm.ok");
    ASSERT_TRUE(waitUntil([&] { return !model->deleting() && app->toast().has_value(); }));
    // Test mode deletes for good, and says so.
    EXPECT_EQ(app->toast()->text,
              largefiles::removalToast({2 * allocated, 2, {}, {}, false, {}, {}}, false)
                  .text.toStdString());

    auto expected = before;
    for (const std::string& gone : {home("Movies/Holiday-2019-lumora-e2e.mov"),
                                    home("Downloads/old-backup-lumora-e2e.zip")}) {
        ASSERT_TRUE(expected.contains(gone));
        expected.erase(gone);
    }
    EXPECT_EQ(snapshot(outer), expected);
    EXPECT_EQ(snapshot(realTrash()), trashBefore);
    EXPECT_EQ(model->files().size(), 2u);
    EXPECT_TRUE(model->checked().empty());
}

// The panel in delete mode with files only the helper could remove: a model outside test mode,
// the helper not installed, two files the user's rights cannot remove.
TEST(LargeFilesConfirmPanel, DeleteModeWithTheHelperWarning) {
    LargeFilesCase t;
    t.helperService->setState(FakeHelperService::State::notRegistered);
    t.passes.quick = {t.file("Movies/a.mov", 300'000'000), t.file("Movies/b.mov", 200'000'000),
                      t.file("Movies/c.mov", 100'000'000)};
    t.notDeletable = {t.passes.quick[0].id(), t.passes.quick[1].id()};
    t.scanToResults();
    t.large().toggleAll();
    t.large().setDeleteImmediately(true);
    t.large().requestRemoval();
    t.runUntil([&t] { return t.large().pendingHelperPaths().size() == 2; });
    ASSERT_EQ(t.large().pendingPrivileged(), 2);
    LargeFilesWindow window(t.large(), R"(
    Rectangle { anchors.fill: parent; color: "#80000000" }
    Rectangle {
        anchors.centerIn: parent
        width: 446
        height: panel.height + 50
        radius: 22
        color: "#2a2d3a"
        LargeFilesConfirm { id: panel; y: 28; anchors.horizontalCenter: parent.horizontalCenter; model: window.model }
    })");
    ASSERT_TRUE(window.window());
    QQuickItem* warning = window.find("confirm.helperMissing");
    ASSERT_TRUE(warning);
    EXPECT_EQ(warning->property("text").toString(), largefiles::helperWarning(2));
    QQuickItem* title = window.find("confirm.title");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->property("text").toString(), QStringLiteral("Удалить файлы навсегда: 3?"));
    window.save("8-confirm-delete-helper", 600);
    t.large().cancelConfirm();
    t.large().cancelScan();
}

// The results naming the places the walk skipped as not answering: one line in the header, in
// the warning colour, above the list.
TEST(LargeFilesResultsHeader, NamesThePlacesTheWalkSkipped) {
    LargeFilesCase t;
    t.sandbox = Sandbox{t.mac.homeFolder(), t.mac.root()};
    t.passes.quick = {t.file("Movies/a.mov", 300'000'000)};
    t.passes.notAnswering = {t.mac.homeFolder() + "/Belgeler/Uzak", "/media/al/NAS"};
    t.scanToResults();
    t.finishWalk();
    LargeFilesWindow window(t.large(), R"(
    LargeFilesSectionView { anchors.fill: parent; anchors.topMargin: 52; model: window.model })");
    ASSERT_TRUE(window.window());
    QQuickItem* line = window.find("largeFiles.notAnswering");
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->isVisible());
    EXPECT_EQ(line->property("text").toString(),
              QStringLiteral("Диск не отвечает, пропущено: /media/al/NAS, ~/Belgeler/Uzak"));
    window.save("9-results-not-answering");
    t.large().cancelScan();
}

}  // namespace
}  // namespace lumora::app::testing
