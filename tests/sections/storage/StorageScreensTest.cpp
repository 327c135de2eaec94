// The storage browser's screens in states a sandbox does not easily give: rows still measured,
// incomplete, hidden and protected; each placeholder; a disk being ejected; the narrow and wide
// section; an item only the helper may remove; the confirm panel with its administrator box; a
// long places column beside the selection bar in every language.
// The model runs outside test mode over fake listings, measurements, routes and volumes; places
// come from a generated home. A picture of each state is saved under the build folder's screens/.
#include <QQuickItem>
#include <QTest>

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <system_error>

#include "DiskWindow.h"
#include "app/sections/storage/DiskConfirmSheet.h"
#include "app/sections/storage/DiskScreen.h"
#include "app/sections/storage/DiskSection.h"
#include "app/shell/model/AppModel.h"
#include "app/shell/model/InterfaceLanguages.h"
#include "app/shell/runtime/Dispatcher.h"
#include "app/shell/window/InterfaceTranslations.h"
#include "shell/ShellFixture.h"
#include "support/MacTree.h"

namespace lumora::app::testing {
namespace {

using engine::DiskEntry;
using engine::DiskRemoval;
using Kind = DiskEntry::Kind;
using lumora::testing::MacTree;

// Measures what the test wrote down for a folder; a folder without an answer stays unmeasured
// until the stream is cancelled.
class ScriptedMeasuring : public DiskMeasuring {
  public:
    ScriptedMeasuring(std::vector<engine::DiskMeasurement> answers) {
        for (auto& a : answers) queue_.push_back(std::move(a));
    }
    std::optional<engine::DiskMeasurement> next() override {
        std::unique_lock guard(lock_);
        changed_.wait(guard, [&] { return !queue_.empty() || cancelled_; });
        if (queue_.empty()) return std::nullopt;
        engine::DiskMeasurement m = std::move(queue_.front());
        queue_.pop_front();
        return m;
    }
    void cancel() override {
        std::lock_guard guard(lock_);
        cancelled_ = true;
        changed_.notify_all();
    }

  private:
    std::mutex lock_;
    std::condition_variable changed_;
    std::deque<engine::DiskMeasurement> queue_;
    bool cancelled_ = false;
};

// Tells of mounts only when the test says so.
class QuietWatcher : public VolumeWatcher {
  public:
    std::shared_ptr<void> observe(std::function<void(const VolumeEvent&)> changed) override {
        handler = std::move(changed);
        return std::make_shared<int>(0);
    }
    std::function<void(const VolumeEvent&)> handler;
};

// Never answers: the volume stays "being ejected".
class HangingEjector : public VolumeEjector {
  public:
    void eject(const engine::Volume&, std::function<void(std::optional<std::string>)>) override {}
};

engine::Volume volume(std::string path, std::string name, bool startup) {
    engine::Volume v;
    v.url = path == "/" ? "/" : path + "/";
    v.name = std::move(name);
    v.totalBytes = startup ? 500'000'000'000 : 64'000'000'000;
    v.availableBytes = startup ? 180'000'000'000 : 50'000'000'000;
    v.isStartup = startup;
    v.isInternal = startup;
    v.isEjectable = !startup;
    return v;
}

class StorageScreens : public ::testing::Test {
  protected:
    StorageScreens() {
        mac.folder(MacTree::home, "Documents").folder(MacTree::home, "Downloads");
        entry("Projects", Kind::folder);
        entry("Photos", Kind::folder);
        entry(".cache", Kind::folder);
        entry("report.pdf", Kind::file, 2'400'000);
        entry("system.log", Kind::file, 800'000);
        entry("Shared", Kind::folder);
        listings[at("Empty")] = {};
        listings[at("OnlyHidden")] = {hidden(at("OnlyHidden/.profile"))};
        routes[at("system.log")] = std::nullopt;
        routes[at("Shared")] = DiskRemoval::privileged;
        for (int i = 1; i <= 5; ++i)
            routes[at("Shared/data-" + std::to_string(i))] = DiskRemoval::privileged;
        answers = {{at("Photos"), {5'600'000'000, false}, {}},
                   {at(".cache"), {300'000'000, true}, {}},
                   {at("Shared"), {1'200'000'000, true}, {}}};

        DiskServices services;
        services.list = [this](const std::string& folder) {
            auto found = listings.find(folder);
            // A folder on a mount that does not answer, as the disk browser tells it.
            if (folder.ends_with("/Stopped") || stoppedLinks.contains(folder))
                throw std::system_error(EHOSTUNREACH, std::generic_category(), folder);
            if (found == listings.end()) throw std::runtime_error("cannot list " + folder);
            return found->second;
        };
        services.resolved = [this](const std::string& p) {
            std::unique_lock guard(linkLock);
            linkMoved.wait(guard, [&] { return p != heldLink; });
            // A link into a mount that does not answer, as the disk browser tells it.
            if (p.ends_with("/Stopped") || stoppedLinks.contains(p))
                throw std::system_error(EHOSTUNREACH, std::generic_category(), p);
            return std::optional<std::string>(p);
        };
        services.isDirectory = [this](const std::string& p) { return listings.contains(p); };
        services.removals = [this](const std::vector<std::string>& paths, const std::string&,
                                   const std::string&, const std::optional<std::string>&,
                                   const std::vector<std::string>&) {
            std::vector<std::optional<DiskRemoval>> answers;
            for (const std::string& p : paths) {
                auto found = routes.find(p);
                answers.push_back(found == routes.end() ? std::optional(DiskRemoval::user)
                                                        : found->second);
            }
            return answers;
        };
        services.measure = [this](std::vector<std::string> paths, int) {
            std::vector<engine::DiskMeasurement> wanted;
            for (const auto& a : answers)
                if (std::find(paths.begin(), paths.end(), a.path) != paths.end())
                    wanted.push_back(a);
            auto stream = std::make_shared<ScriptedMeasuring>(std::move(wanted));
            std::lock_guard guard(streamsLock);
            streams.push_back(stream);
            return std::static_pointer_cast<DiskMeasuring>(stream);
        };
        services.notDeletableByUser = [](const std::string&, engine::RemovalMode) { return false; };
        services.clean = [](const engine::Cleaner&, const std::vector<engine::CleanTarget>&) {
            return engine::CleanReport{};
        };
        services.watcher = watcher;
        services.ejector = std::make_shared<HangingEjector>();

        helperService->setState(HelperService::State::notRegistered);
        ShellEnvironment env{
            settings,
            *clock,
            dispatcher,
            log,
            workspace,
            sound,
            helperService,
            HelperCaller({"/nonexistent/no-helper.sock", "/proc/self/exe"}, clock),
            MainBundle{},
            mac.homeFolder(),
            std::nullopt,
            {},
            {"ru-RU"},
            {},
            std::nullopt,
            {},
            [](const std::string&, const std::string&, bool) { return engine::AppInventory(); },
            {},
            [] { return true; },
            listedVolumes([this] { return mounted; })};
        env.sections[AppSection::disk] = [services](AppModel& app) {
            return std::make_unique<DiskModel>(app, services);
        };
        app = std::make_unique<AppModel>(databaseOfVersion("2024.1"), std::move(env));
        app->setDiskShowsHidden(true);
        model = diskModel(*app);
    }
    ~StorageScreens() override {
        holdLink({});
        window.reset();
        if (model) model->stopMeasuring();
        {
            std::lock_guard guard(streamsLock);
            for (auto& s : streams) s->cancel();
        }
        joinBackgroundWork(dispatcher);
    }

    std::string at(const std::string& relative) { return mac.path(MacTree::home, relative); }
    DiskEntry hidden(const std::string& path) {
        DiskEntry e;
        e.path = path;
        e.name = path.substr(path.rfind('/') + 1);
        e.kind = Kind::file;
        e.size = 1'000;
        e.isHidden = true;
        e.modified = 1'700'000'000;
        return e;
    }
    void entry(const std::string& name, Kind kind, std::int64_t size = 0) {
        DiskEntry e = hidden(at(name));
        e.kind = kind;
        e.size = size;
        e.isHidden = name.starts_with(".");
        e.nameRank = static_cast<int>(listings[mac.homeFolder()].size());
        listings[mac.homeFolder()].push_back(e);
        if (kind == Kind::folder) listings.try_emplace(e.path);
    }

    void show(int width = 1100, const char* body = diskSectionBody) {
        window = std::make_unique<DiskWindow>(*model, body, width);
        ASSERT_TRUE(window->window());
    }
    bool waitUntil(const std::function<bool()>& done) {
        return DiskWindow::waitUntil([&] {
            clock->advance(0.05);
            return done();
        });
    }
    // Listed, and every folder that has an answer measured.
    bool listed() {
        return waitUntil([&] { return !model->loading() && model->sizeEpoch() > 0; }) &&
               waitUntil([&] {
                   for (const auto& row : model->rows())
                       if (row.entry.path == at("Photos")) return row.size.has_value();
                   return !model->rows().empty();
               });
    }
    void click(const QString& objectName) {
        ASSERT_TRUE(window->click(objectName)) << objectName.toStdString();
    }
    void save(const QString& name) { window->save(name); }
    // Whether a visible text below the item reads `wanted`.
    static bool shows(QQuickItem* item, const QString& wanted) {
        if (!item || !item->isVisible()) return false;
        if (item->property("text").toString() == wanted) return true;
        for (QQuickItem* child : item->childItems())
            if (shows(child, wanted)) return true;
        return false;
    }
    QString text(const QString& objectName) {
        QQuickItem* item = window->find(objectName);
        return item ? item->property("text").toString() : QString();
    }

    MacTree mac;
    std::vector<engine::Volume> mounted{volume("/", "Macintosh HD", true),
                                        volume("/Volumes/USB", "USB", false)};
    std::shared_ptr<QuietWatcher> watcher = std::make_shared<QuietWatcher>();
    std::map<std::string, std::vector<DiskEntry>> listings;
    std::map<std::string, std::optional<DiskRemoval>> routes;
    std::vector<engine::DiskMeasurement> answers;
    std::set<std::string> stoppedLinks;  // links into a mount that does not answer
    std::mutex linkLock;
    std::condition_variable linkMoved;
    std::string heldLink;  // where it leads is answered once the test lets it
    void holdLink(std::string path) {
        std::lock_guard guard(linkLock);
        heldLink = std::move(path);
        linkMoved.notify_all();
    }
    std::mutex streamsLock;
    std::vector<std::shared_ptr<ScriptedMeasuring>> streams;
    MemorySettings settings;
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
    QtDispatcher dispatcher;
    RecordingLog log;
    FakeWorkspace workspace;
    std::shared_ptr<RecordingSound> sound = std::make_shared<RecordingSound>();
    std::shared_ptr<FakeHelperService> helperService = std::make_shared<FakeHelperService>();
    std::unique_ptr<AppModel> app;
    DiskModel* model = nullptr;
    std::unique_ptr<DiskWindow> window;
};

TEST_F(StorageScreens, RowsPendingIncompleteHiddenAndProtectedInBothModes) {
    show();
    ASSERT_TRUE(listed());
    // Projects has no answer: still measuring, a spinner in its size slot.
    EXPECT_TRUE(model->measuring());
    EXPECT_TRUE(window->find("disk.measuring"));
    EXPECT_TRUE(window->find("disk.row..cache"));
    EXPECT_EQ(text("disk.summary"), "Объектов: 6 · ≥ 7,1\u00a0ГБ");
    save("rows-table");
    click("disk.view.large");
    ASSERT_TRUE(waitUntil([&] { return window->find("disk.sort") != nullptr; }));
    save("rows-large");
}

TEST_F(StorageScreens, Placeholders) {
    show();
    ASSERT_TRUE(listed());
    struct Case {
        const char* folder;
        QString title;
        const char* picture;
    };
    listings.erase(at("Locked"));
    for (const Case& c :
         std::vector<Case>{{"Empty", "Папка пуста", "placeholder-empty"},
                           {"OnlyHidden", "Папка пуста", "placeholder-hidden-only"},
                           {"Stopped", "Диск не отвечает", "placeholder-not-answering"},
                           {"Locked", "Нет доступа к этой папке", "placeholder-no-access"}}) {
        SCOPED_TRACE(c.folder);
        app->setDiskShowsHidden(false);
        model->open(at(c.folder));
        ASSERT_TRUE(
            waitUntil([&] { return !model->loading() && model->folder() == at(c.folder); }));
        ASSERT_TRUE(waitUntil([&] { return window->find("disk.placeholder") != nullptr; }));
        EXPECT_TRUE(shows(window->find("disk.placeholder"), c.title));
        EXPECT_EQ(shows(window->find("disk.placeholder"), "Здесь только скрытые файлы."),
                  std::string(c.folder) == "OnlyHidden");
        EXPECT_EQ(window->find("disk.askForAccess") != nullptr, std::string(c.folder) == "Locked");
        save(c.picture);
    }
    // No access: the button asks for access, which opens nothing here and says so.
    click("disk.askForAccess");
    ASSERT_TRUE(app->toast().has_value());
}

// A link row into a mount that stopped answering, double-clicked: the link opens and says the
// disk does not answer. A link whose answer comes once six other places were opened moves
// nothing, though the folder it was opened from is shown again.
TEST_F(StorageScreens, ALinkIntoAStoppedMountSaysSoAndALateAnswerMovesNothing) {
    listings[at("Links")] = {};
    for (const char* name : {"Projects", "Archive"}) {
        DiskEntry link = hidden(at(std::string("Links/") + name));
        link.kind = Kind::symlink;
        link.isHidden = false;
        link.nameRank = static_cast<int>(listings[at("Links")].size());
        listings[at("Links")].push_back(link);
    }
    stoppedLinks.insert(at("Links/Projects"));
    show();
    ASSERT_TRUE(listed());
    model->open(at("Links"));
    ASSERT_TRUE(waitUntil([&] { return !model->loading() && model->folder() == at("Links"); }));
    ASSERT_TRUE(waitUntil([&] { return window->find("disk.row.Archive") != nullptr; }));
    ASSERT_TRUE(window->waitUntilLaidOut());
    QQuickItem* row = window->find("disk.row.Projects");
    ASSERT_TRUE(row);
    QTest::mouseDClick(window->window(), Qt::LeftButton, {},
                       row->mapToScene(QPointF(row->width() / 2, row->height() / 2)).toPoint());
    ASSERT_TRUE(
        waitUntil([&] { return !model->loading() && model->folder() == at("Links/Projects"); }));
    ASSERT_TRUE(waitUntil([&] { return window->find("disk.placeholder") != nullptr; }));
    EXPECT_TRUE(shows(window->find("disk.placeholder"), "Диск не отвечает"));
    save("link-not-answering");

    model->goBack();
    ASSERT_TRUE(waitUntil([&] { return !model->loading() && model->folder() == at("Links"); }));
    holdLink(at("Links/Archive"));
    model->activate(listings[at("Links")][1]);  // Archive, whose answer comes late
    for (const char* place : {"Documents", "Downloads", "Photos", "Shared", "Empty", "Links"}) {
        model->open(at(place));
        ASSERT_TRUE(waitUntil([&] { return !model->loading() && model->folder() == at(place); }));
    }
    const std::vector<std::string> back = model->backStack();
    holdLink({});
    save("link-late-answer");  // the late answer has come while the screen settled
    EXPECT_EQ(model->folder(), at("Links"));
    EXPECT_EQ(model->backStack(), back);
}

TEST_F(StorageScreens, EjectingDisk) {
    show();
    ASSERT_TRUE(listed());
    EXPECT_FALSE(window->find("disk.eject.startup"));
    click("disk.eject.volume.USB");
    EXPECT_TRUE(model->ejections().contains("/Volumes/USB"));
    ASSERT_TRUE(waitUntil([&] { return window->find("disk.ejecting.volume.USB") != nullptr; }));
    EXPECT_FALSE(window->find("disk.eject.volume.USB"));
    QTest::mouseMove(window->window(), QPoint(600, 400));  // no tool tip over the row
    save("ejecting");
}

// A volume that mounts fades in below the others, which stay as they are; one that goes away
// lets the rows under it slide up into its place.
TEST_F(StorageScreens, DisksSlideAsVolumesMountAndEject) {
    show();
    ASSERT_TRUE(listed());
    QQuickItem* usb = window->find("disk.place.volume.USB");
    ASSERT_TRUE(usb);
    const qreal usbY = usb->y();
    // Whether `value` passes a value strictly between `from` and `to`, then comes to rest at `to`.
    auto animates = [&](const std::function<qreal()>& value, qreal from, qreal to) {
        bool between = false;
        return waitUntil([&] {
            const qreal now = value();
            if (std::min(from, to) + 0.01 < now && now < std::max(from, to) - 0.01) between = true;
            return between && std::abs(now - to) < 0.001;
        });
    };

    mounted.push_back(volume("/Volumes/Work", "Work", false));
    watcher->handler({VolumeEvent::Kind::mounted, "/Volumes/Work", {}});
    QQuickItem* work = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (work = window->find("disk.place.volume.Work")); }));
    EXPECT_EQ(window->find("disk.place.volume.USB"), usb);  // kept, not built anew
    EXPECT_TRUE(animates([&] { return work->opacity(); }, 0, 1));
    save("disk-mounted");

    const qreal workY = work->y();
    ASSERT_GT(workY, usbY);
    mounted.erase(mounted.begin() + 1);
    watcher->handler({VolumeEvent::Kind::unmounted, "/Volumes/USB", {}});
    EXPECT_TRUE(waitUntil([&] { return !window->find("disk.place.volume.USB"); }));
    EXPECT_TRUE(animates([&] { return work->y(); }, workY, usbY));
}

TEST_F(StorageScreens, WidthLatchOnScreen) {
    show(819);
    ASSERT_TRUE(listed());
    EXPECT_FALSE(model->showsPlaces());
    save("width-819");
    window.reset();
    show(820);
    ASSERT_TRUE(listed());
    EXPECT_TRUE(model->showsPlaces());
    save("width-820");
    // The button hides the column; widening further does not bring it back.
    click("disk.places");
    EXPECT_FALSE(model->showsPlaces());
    auto resize = [&](int width) {
        window->window()->setWidth(width);
        return DiskWindow::waitUntil(
            [&] { return window->window()->contentItem()->width() == width; });
    };
    ASSERT_TRUE(resize(1000));
    EXPECT_FALSE(model->showsPlaces());
    ASSERT_TRUE(resize(700));
    ASSERT_TRUE(resize(900));
    EXPECT_TRUE(model->showsPlaces());
}

TEST_F(StorageScreens, NeedsHelperOpensTheGeneralSettingsTab) {
    show();
    ASSERT_TRUE(listed());
    click("disk.row.Shared");
    EXPECT_TRUE(model->needsHelper(model->tableSelection()));
    ASSERT_TRUE(waitUntil([&] { return window->find("disk.needsHelper") != nullptr; }));
    save("needs-helper");
    click("disk.needsHelper");
    EXPECT_EQ(settings.string("settingsTab"), "general");
    EXPECT_EQ(app->section(), AppSection::settings);

    click("disk.row.system.log");
    ASSERT_TRUE(waitUntil([&] { return window->find("disk.protected") != nullptr; }));
    save("protected");
}

TEST_F(StorageScreens, ConfirmPanelWithTheAdministratorBox) {
    std::vector<DiskEntry> pending;
    for (int i = 1; i <= 5; ++i) {
        DiskEntry e = hidden(at("Shared/data-" + std::to_string(i)));
        e.isHidden = false;
        pending.push_back(e);
    }
    // Items are routed in the folder their listing resolved.
    listings[at("Shared")] = pending;
    model->open(at("Shared"));
    ASSERT_TRUE(waitUntil([&] { return !model->loading() && model->folder() == at("Shared"); }));
    model->setPendingDeletion(pending);
    model->setConfirming(true);
    show(1100, R"(
    Rectangle { anchors.fill: parent; color: "#80000000" }
    Rectangle {
        anchors.centerIn: parent
        width: 446
        height: panel.height + 50
        radius: 22
        color: "#2a2d3a"
        DiskConfirm { id: panel; y: 28; anchors.horizontalCenter: parent.horizontalCenter; model: window.model }
    })");
    ASSERT_TRUE(window->find("confirm.admin"));
    EXPECT_EQ(text("confirm.title"), "Переместить в Корзину объекты: 5?");
    EXPECT_TRUE(text("confirm.message").startsWith("data-1, data-2, data-3 и ещё 2 — "));
    save("confirm-admin");
}

}  // namespace
}  // namespace lumora::app::testing

namespace lumora::app::testing {
namespace {

// The controls' cues come only with real changes, except the header's tap on every click.
TEST_F(StorageScreens, ControlsPlayTheirCuesAndWriteTheModels) {
    using Key = engine::DiskSort::Key;
    DiskScreen screen;
    screen.setModel(model);
    screen.chooseLargeRows(false);
    EXPECT_TRUE(sound->cues.empty());
    screen.chooseLargeRows(true);
    EXPECT_EQ(sound->cues, std::vector<SoundCue>{SoundCue::click});
    EXPECT_TRUE(app->diskLargeRows());

    sound->cues.clear();
    screen.chooseSortKey(static_cast<int>(Key::size));
    EXPECT_TRUE(sound->cues.empty()) << "the marked key";
    screen.chooseSortKey(static_cast<int>(Key::name));
    EXPECT_EQ(model->sort(), (engine::DiskSort{Key::name, true}));
    screen.chooseSortDirection(false);
    EXPECT_EQ(model->sort(), (engine::DiskSort{Key::name, false}));
    EXPECT_EQ(screen.sortTitle(), "Имя");
    screen.headerClicked(static_cast<int>(Key::modified));
    EXPECT_EQ(model->sort(), (engine::DiskSort{Key::modified, false}));
    EXPECT_EQ(sound->cues, (std::vector<SoundCue>{SoundCue::tap, SoundCue::tap}));

    sound->cues.clear();
    screen.toggleHidden();
    EXPECT_FALSE(app->diskShowsHidden());
    EXPECT_EQ(sound->cues, std::vector<SoundCue>{SoundCue::click});
}

// The window's content area gives a section view its model after making it.
TEST_F(StorageScreens, AViewShownBeforeItsModelArrivesListsAndDecidesTheColumn) {
    DiskScreen screen;
    screen.shown();
    screen.sectionWidth(700);
    screen.setModel(model);
    EXPECT_TRUE(model->active());
    EXPECT_FALSE(model->showsPlaces());
    ASSERT_TRUE(listed());
    screen.hidden();
    EXPECT_FALSE(model->active());
}

TEST_F(StorageScreens, MenuOverRowsAndEmptySpaceAndKeysOffWhileConfirming) {
    DiskScreen screen;
    screen.setModel(model);
    screen.shown();
    ASSERT_TRUE(listed());

    // Which of "open", "remove" and "reveal" the menu offers.
    auto shown = [](const DiskMenuChoices& menu) {
        QStringList list;
        if (menu.open.shown) list << "open";
        if (menu.remove.shown) list << "remove";
        if (menu.reveal.shown) list << "reveal";
        return list;
    };
    EXPECT_EQ(shown(screen.menuFor("")), QStringList{"reveal"});
    DiskMenuChoices folder = screen.menuFor(QString::fromStdString(at("Projects")));
    EXPECT_EQ(shown(folder), (QStringList{"open", "remove", "reveal"}));
    EXPECT_TRUE(folder.remove.enabled);
    DiskMenuChoices locked = screen.menuFor(QString::fromStdString(at("system.log")));
    EXPECT_EQ(shown(locked), (QStringList{"remove", "reveal"}));
    EXPECT_FALSE(locked.remove.enabled);

    // A row of the selection opens the menu for the whole selection.
    model->setSelection({at("report.pdf"), at("Projects")});
    EXPECT_EQ(shown(screen.menuFor(QString::fromStdString(at("Projects")))),
              (QStringList{"remove", "reveal"}));
    screen.runMenu("remove");
    ASSERT_TRUE(model->confirming());
    EXPECT_EQ(model->pendingDeletion().size(), 2u);

    // The keys are off while the panel is up.
    model->setSelection({at("Projects")});
    screen.openSelection();
    screen.removeSelection();
    EXPECT_EQ(model->folder(), mac.homeFolder());
    EXPECT_EQ(model->pendingDeletion().size(), 2u);
    model->cancelConfirm();
    screen.openSelection();
    EXPECT_TRUE(waitUntil([&] { return model->folder() == at("Projects"); }));
}

QRectF sceneRect(const QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

int distance(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
           std::abs(a.blue() - b.blue());
}

// What lies near each other in the toolbar and at the foot keeps clear: the sort menu's marks and
// their labels, the toolbar's tool tips and the folder's title, the view picker and the sort
// label's width, the selection bar and the path bar; and a selected row reads apart from a
// hovered one.
TEST_F(StorageScreens, ToolbarMenuTipsAndSelectionBarKeepClearOfTheirNeighbours) {
    show();
    ASSERT_TRUE(listed());

    // The picker stays where it is whatever the sort label says.
    app->setDiskLargeRows(true);
    ASSERT_TRUE(waitUntil([&] { return window->find("disk.sort") != nullptr; }));
    std::vector<double> pickerX;
    for (auto key : {engine::DiskSort::Key::name, engine::DiskSort::Key::size,
                     engine::DiskSort::Key::modified}) {
        model->setSort({key, false});
        ASSERT_TRUE(window->waitUntilStill());  // the label's change is laid out
        pickerX.push_back(sceneRect(window->find("disk.view.list")).x());
    }
    EXPECT_EQ(pickerX[0], pickerX[1]);
    EXPECT_EQ(pickerX[0], pickerX[2]);

    // Each checkable item's mark comes before its label; the marked key shows it.
    model->setSort({engine::DiskSort::Key::name, true});
    click("disk.sort");
    ASSERT_TRUE(waitUntil([&] { return window->find("disk.sort.name") != nullptr; }));
    for (const char* name : {"disk.sort.name", "disk.sort.size", "disk.sort.modified"}) {
        SCOPED_TRACE(name);
        QQuickItem* item = window->find(name);
        ASSERT_TRUE(item);
        auto* indicator = item->property("indicator").value<QQuickItem*>();
        auto* label = item->property("contentItem").value<QQuickItem*>();
        ASSERT_TRUE(indicator && label);
        EXPECT_GE(sceneRect(label).left(), sceneRect(indicator).right());
    }
    QQuickItem* mark = window->find("menu.check");
    ASSERT_TRUE(mark);
    EXPECT_TRUE(sceneRect(window->find("disk.sort.name")).contains(sceneRect(mark).center()));
    save("sort-menu");
    QTest::keyClick(window->window(), Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return window->find("disk.sort.name") == nullptr; }));

    // Back's tool tip leaves the title readable.
    app->setDiskLargeRows(false);
    model->open(at("Projects"));
    ASSERT_TRUE(waitUntil([&] { return model->canGoBack() && !model->loading(); }));
    QQuickItem* back = window->find("disk.back");
    ASSERT_TRUE(back);
    QTest::mouseMove(window->window(), sceneRect(back).center().toPoint());
    QQuickItem* tip = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (tip = window->find("toolTip.text")) != nullptr; }));
    ASSERT_TRUE(window->waitUntilSettled("toolTip.text"));
    EXPECT_FALSE(sceneRect(tip).intersects(sceneRect(window->find("disk.title"))));
    save("back-tip");

    // The selection bar floats above the crumbs.
    model->goBack();
    ASSERT_TRUE(
        waitUntil([&] { return model->folder() == mac.homeFolder() && !model->loading(); }));
    model->setSelection({at("report.pdf")});
    QQuickItem* bar = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        return (bar = window->find("disk.selectionBar")) &&
               bar->property("presence").toDouble() == 1;
    }));
    const double barBottom = bar->mapToScene(QPointF(0, bar->height() - 26)).y();
    EXPECT_LE(barBottom, sceneRect(window->find("disk.pathBar")).top());

    // A selected row against a hovered one and a plain one.
    QQuickItem* hovered = window->find("disk.row.Projects");
    ASSERT_TRUE(hovered);
    QTest::mouseMove(window->window(), sceneRect(hovered).center().toPoint());
    save("selected-and-hovered");
    const QImage picture = window->window()->grabWindow();
    auto highlight = [&](const char* row) {
        QRectF r = sceneRect(window->find(QStringLiteral("disk.row.") + row));
        return picture.pixelColor(QPointF(r.left() - 4, r.center().y()).toPoint());
    };
    const QColor selected = highlight("report.pdf"), hover = highlight("Projects"),
                 plain = highlight("system.log");
    EXPECT_GT(distance(selected, hover), 2 * distance(hover, plain))
        << selected.name().toStdString() << " " << hover.name().toStdString() << " "
        << plain.name().toStdString();
}

// The table selects by keys as a file list does, and a click on empty space clears it.
TEST_F(StorageScreens, KeysAndEmptySpaceSelectAsAFileList) {
    show();
    ASSERT_TRUE(listed());
    const DiskRowsModel& table = model->tableRowsModel();
    auto rowAt = [&](int i) { return table.pathAt(i).toStdString(); };
    const int last = table.count() - 1;
    ASSERT_GE(last, 4);
    auto key = [&](Qt::Key k, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(window->window(), k, modifiers);
        EXPECT_TRUE(window->waitUntilLaidOut());  // the row the keys moved to is in view
    };

    // A folder shorter than the list does not scroll, whatever room the selection bar takes.
    QQuickItem* list = window->find("disk.table");
    ASSERT_TRUE(list);
    auto scrolls = [list] {
        return list->property("contentHeight").toDouble() +
                   list->property("bottomMargin").toDouble() >
               list->height() + 0.5;
    };
    EXPECT_FALSE(scrolls());
    // The date column, the last, ends within a row's highlight (12 points in from each side).
    QQuickItem* dateHeader = window->find("disk.header.2");
    ASSERT_TRUE(dateHeader);
    EXPECT_LE(dateHeader->mapToItem(list, QPointF(dateHeader->width(), 0)).x(), list->width() - 12);
    key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(model->tableSelection().size(), model->rows().size());
    EXPECT_FALSE(scrolls());

    // A click under the last row.
    QQuickItem* aRow = window->find("disk.row.Projects");
    ASSERT_TRUE(aRow);
    const double below = list->property("count").toInt() * aRow->height() + 10;
    ASSERT_LT(below, list->height() - 120);
    QTest::mouseClick(window->window(), Qt::LeftButton, {},
                      list->mapToScene(QPointF(list->width() / 2, below)).toPoint());
    EXPECT_TRUE(waitUntil([&] { return model->selection().empty(); }));

    model->click(rowAt(1), DiskClick::plain);
    key(Qt::Key_Down);
    EXPECT_EQ(model->selection(), DiskModel::Selection{rowAt(2)});
    key(Qt::Key_Down, Qt::ShiftModifier);
    key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(model->selection(), (DiskModel::Selection{rowAt(2), rowAt(3), rowAt(4)}));
    key(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(model->selection(), (DiskModel::Selection{rowAt(2), rowAt(3)}));
    key(Qt::Key_End);
    EXPECT_EQ(model->selection(), DiskModel::Selection{rowAt(last)});
    key(Qt::Key_Down);
    EXPECT_EQ(model->selection(), DiskModel::Selection{rowAt(last)});
    key(Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_EQ(model->selection().size(), static_cast<std::size_t>(last + 1));
    key(Qt::Key_Home);
    EXPECT_EQ(model->selection(), DiskModel::Selection{rowAt(0)});

    // Keys reach a folder and Return opens it.
    const std::optional<ViewRow> projects = table.indexOf(at("Projects"));
    ASSERT_TRUE(projects);
    ASSERT_GT(projects->value, 0);
    for (int i = 0; i < projects->value; ++i) key(Qt::Key_Down);
    EXPECT_EQ(model->selection(), DiskModel::Selection{at("Projects")});
    key(Qt::Key_Return);
    EXPECT_TRUE(waitUntil([&] { return model->folder() == at("Projects"); }));
}

// Ctrl+A and Delete at once, a row selected before: the confirm asks about every row, as the bar
// then says, not about the row selected before.
TEST_F(StorageScreens, CtrlAThenDeleteAtOnceConfirmsEveryRow) {
    // Wide enough that select all is made off the GUI thread and lands after the keys.
    const int files = 30'000;
    std::vector<DiskEntry>& wide = listings[at("Wide")];
    for (int i = 0; i < files; ++i) {
        DiskEntry e = hidden(at("Wide/f" + std::to_string(100'000 + i) + ".txt"));
        e.isHidden = false;
        e.nameRank = i;
        wide.push_back(e);
    }
    show();
    ASSERT_TRUE(listed());
    model->list(at("Wide"), std::nullopt, false);
    ASSERT_TRUE(
        waitUntil([&] { return !model->loading() && model->rows().size() == std::size_t(files); }));
    DiskScreen screen;
    screen.setModel(model);
    DiskConfirmSheet sheet;
    sheet.setModel(model);
    model->click(model->rows().front().entry.path, DiskClick::plain);
    ASSERT_TRUE(screen.removeEnabled());
    QTest::keyClick(window->window(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window->window(), Qt::Key_Delete);
    ASSERT_TRUE(waitUntil([&] { return model->confirming(); }));
    EXPECT_EQ(screen.selectionCaption(), "Выбрано: 30\u00a0000");
    EXPECT_EQ(model->pendingDeletion().size(), std::size_t(files));
    EXPECT_EQ(sheet.title(), "Переместить в Корзину объекты: 30\u00a0000?");
}

// The room the selection bar keeps under the rows is empty space like the rest: a click there
// clears the selection; and a row the keys move to lies whole above the bar, in both
// presentations.
TEST_F(StorageScreens, TheSelectionBarsRoomIsEmptySpaceAndKeysKeepRowsAboveIt) {
    std::vector<DiskEntry>& many = listings[at("Many")];
    for (int i = 0; i < 40; ++i) {
        DiskEntry e = hidden(at("Many/file-" + std::to_string(100 + i)));
        e.isHidden = false;
        e.nameRank = i;
        many.push_back(e);
    }
    show();
    ASSERT_TRUE(listed());
    for (bool large : {false, true}) {
        SCOPED_TRACE(large ? "large rows" : "table");
        app->setDiskLargeRows(large);
        model->list(mac.homeFolder(), std::nullopt, false);
        ASSERT_TRUE(waitUntil([&] { return !model->loading() && !model->rows().empty(); }));
        QQuickItem* list = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            list = window->find("disk.table");
            return list && list->property("count").toInt() == model->tableRowsModel().count();
        }));
        const DiskRowsModel& table = model->tableRowsModel();
        model->click(table.pathAt(1).toStdString(), DiskClick::plain);
        QQuickItem* bar = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            bar = window->find("disk.selectionBar");
            return bar && bar->isVisible() && list->property("bottomMargin").toDouble() > 90;
        }));
        const QPointF low = list->mapToScene(QPointF(24, list->height() - 30));
        ASSERT_FALSE(sceneRect(bar).contains(low));
        QTest::mouseClick(window->window(), Qt::LeftButton, {}, low.toPoint());
        EXPECT_TRUE(waitUntil([&] { return model->selection().empty(); }));

        model->list(at("Many"), std::nullopt, false);
        ASSERT_TRUE(waitUntil([&] {
            return model->folder() == at("Many") && !model->loading() &&
                   list->property("count").toInt() == 41;
        }));
        model->click(table.pathAt(1).toStdString(), DiskClick::plain);
        ASSERT_TRUE(waitUntil([&] { return list->property("bottomMargin").toDouble() > 90; }));
        auto aboveTheBar = [&](int row) {
            QQuickItem* item = nullptr;
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item),
                                      Q_ARG(int, row));
            if (!item) return false;
            const double bottom = item->mapToItem(list, QPointF(0, item->height())).y();
            return bottom <= list->height() - list->property("bottomMargin").toDouble() + 0.5 &&
                   item->mapToScene(QPointF(0, item->height())).y() <= sceneRect(bar).top() + 0.5;
        };
        for (int step = 2; step < 30; ++step) {
            QTest::keyClick(window->window(), Qt::Key_Down);
            ASSERT_TRUE(waitUntil([&] {
                return model->selection().size() == 1 &&
                       table.indexOf(*model->selection().begin()) == ViewRow{step};
            }));
            EXPECT_TRUE(aboveTheBar(step)) << step;
        }
        QTest::keyClick(window->window(), Qt::Key_End);
        ASSERT_TRUE(waitUntil([&] {
            return model->selection() == DiskModel::Selection{table.pathAt(40).toStdString()};
        }));
        ASSERT_TRUE(window->waitUntilLaidOut());  // the list scrolled to the last row
        EXPECT_TRUE(aboveTheBar(40));
        save(large ? "storage-keyed-to-the-end-large" : "storage-keyed-to-the-end");
        model->list(mac.homeFolder(), std::nullopt, false);
    }
}

// The menu a right click opens shows the choices the screen offers for that row.
TEST_F(StorageScreens, RowMenuOnScreenShowsTheOfferedChoices) {
    show();
    ASSERT_TRUE(listed());
    struct Case {
        const char* row;
        bool opens;
        bool removes;
    };
    for (const Case& c : {Case{"Projects", true, true}, Case{"system.log", false, false}}) {
        SCOPED_TRACE(c.row);
        QQuickItem* row = window->find(QStringLiteral("disk.row.") + c.row);
        ASSERT_TRUE(row);
        QTest::mouseClick(window->window(), Qt::RightButton, {},
                          row->mapToScene({row->width() / 2, row->height() / 2}).toPoint());
        ASSERT_TRUE(waitUntil([&] { return window->find("disk.menu.reveal") != nullptr; }));
        EXPECT_EQ(text("disk.menu.reveal"), "Показать в папке");
        EXPECT_EQ(window->find("disk.menu.open") != nullptr, c.opens);
        if (c.opens) {
            EXPECT_EQ(text("disk.menu.open"), "Открыть");
        }
        QQuickItem* remove = window->find("disk.menu.remove");
        ASSERT_TRUE(remove);
        EXPECT_TRUE(text("disk.menu.remove").startsWith("Удалить"));
        EXPECT_EQ(remove->isEnabled(), c.removes);
        QTest::keyClick(window->window(), Qt::Key_Escape);
        ASSERT_TRUE(waitUntil([&] { return window->find("disk.menu.reveal") == nullptr; }));
    }
}

// The least window (1040 by 680) leaves the section 784 by 628 under the header. There, with
// six volumes the places column reaches the foot where the selection bar floats: in every
// language, with the column shown and the bar at its widest (the helper's notice beside the
// button), no place's row (a stick's eject button and usage bar) lies under the bar, and the bar
// lies whole inside the browser card.
TEST_F(StorageScreens, TheSelectionBarLeavesALongPlacesColumnInSightInEveryLanguage) {
    mac.folder(MacTree::home, "Desktop");
    for (const char* stick : {"Photos", "Backup", "Music", "Work"})
        mounted.push_back(volume(std::string("/media/") + stick, stick, false));
    for (const InterfaceLanguage& language : interfaceLanguages) {
        const std::string code(language.code);
        SCOPED_TRACE(code);
        InterfaceTranslations translations(code);
        ASSERT_TRUE(code == "ru" || translations.loaded());
        show(784);
        window->window()->setHeight(680);
        ASSERT_TRUE(listed());
        // Below 820 the column starts hidden; its toolbar button shows it.
        if (!model->showsPlaces()) click("disk.places");
        ASSERT_TRUE(model->showsPlaces());
        ASSERT_TRUE(waitUntil([&] { return window->find("disk.place.volume.Work") != nullptr; }));
        click("disk.row.Shared");
        ASSERT_TRUE(model->needsHelper(model->tableSelection()));
        QQuickItem* bar = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            bar = window->find("disk.selectionBar");
            return bar && bar->property("presence").toDouble() == 1 &&
                   window->find("disk.needsHelper");
        }));
        ASSERT_TRUE(window->waitUntilStill());
        ASSERT_TRUE(window->waitUntilEased()) << "the column's slide and the bar's width settle";

        // The capsule is the bar's one item; the room under it holds only its shadow.
        ASSERT_FALSE(bar->childItems().isEmpty());
        const QRectF capsule = sceneRect(bar->childItems().first());
        QQuickItem* places = window->findIf(
            [](QQuickItem* item) { return item->objectName() == "disk.place.startup"; });
        ASSERT_TRUE(places);
        while (places && !places->clip()) places = places->parentItem();
        ASSERT_TRUE(places);  // the column's viewport
        const QRectF viewport = sceneRect(places);
        std::function<void(QQuickItem*)> rows = [&](QQuickItem* item) {
            if (!item->isVisible()) return;
            const QString name = item->objectName();
            if (name.startsWith("disk.place.") || name.startsWith("disk.eject.")) {
                const QRectF shown = sceneRect(item) & viewport;
                EXPECT_FALSE(!shown.isEmpty() && shown.intersects(capsule))
                    << name.toStdString() << " lies under the selection bar";
            }
            for (QQuickItem* child : item->childItems()) rows(child);
        };
        rows(places);
        QQuickItem* card = window->find("disk.pathBar")->parentItem();
        ASSERT_TRUE(card);
        EXPECT_TRUE(sceneRect(card).adjusted(-0.5, -0.5, 0.5, 0.5).contains(capsule))
            << "the bar reaches " << capsule.left() << " to " << capsule.right() << ", the card "
            << sceneRect(card).left() << " to " << sceneRect(card).right();
        save(QStringLiteral("places-under-the-bar-%1").arg(QString::fromUtf8(language.file)));
        window.reset();
    }
    InterfaceTranslations russian("ru");  // the other tests run in Russian
}

}  // namespace
}  // namespace lumora::app::testing
