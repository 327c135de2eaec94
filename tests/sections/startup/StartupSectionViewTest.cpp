// The startup items section end to end, as a user drives it in test mode: an offscreen window
// shows the section's view over an application model whose sandbox is a generated Mac-like home
// and root with launch agents and daemons (one switched off in its property list, one whose
// program is gone), scanned and switched by the engine through the model's simulated launchctl.
// The test reads the counts, switches a user agent off and on and a system daemon off through
// the confirmation, and holds the sandbox's launchctl call log against each switch. A picture of
// each state is saved under the build folder's screens/.
#include <QClipboard>
#include <QGuiApplication>
#include <QQuickItem>
#include <QTest>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "StartupWindow.h"
#include "app/kit/controls/SegmentedPicker.h"
#include "app/kit/theme/FileIcon.h"
#include "app/kit/theme/IconCache.h"
#include "app/sections/startup/StartupSection.h"
#include "app/shell/model/SettingsPaneToast.h"
#include "app/shell/runtime/SystemClock.h"
#include "sections/SectionLift.h"
#include "sections/SteppedAnimations.h"
#include "support/MacTree.h"
#include "support/SectionViewFixture.h"

namespace lumora::app::testing {
namespace {

namespace fs = std::filesystem;
using lumora::testing::MacTree;
using lumora::testing::Plist;
using Phase = StartupModel::Phase;

std::vector<std::string> lines(const std::string& file) {
    std::vector<std::string> all;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) all.push_back(line);
    return all;
}

class StartupSectionView : public SectionViewFixture<StartupWindow> {
  protected:
    explicit StartupSectionView(bool withJobs = true) {
        mac.libraries();
        if (withJobs) buildSandbox();
        ShellEnvironment env = environment(heldInventory(), systemClock);
        env.sections[AppSection::startup] = startupSectionFactory();
        app = std::make_unique<AppModel>(shippedRules(), std::move(env));
        startup = startupModel(*app);
    }
    // The model goes before the clock it runs on.
    ~StartupSectionView() override {
        inventoryGate.open();
        window.reset();
        app.reset();
        joinBackgroundWork(dispatcher);
    }

    void buildSandbox() {
        mac.file(MacTree::system, "usr/local/bin/acme-sync", 10)
            .file(MacTree::system, "usr/local/bin/acme-updater", 10)
            .file(MacTree::system, "usr/local/bin/acme-menu", 10)
            .file(MacTree::system, "usr/local/bin/acme-daemon", 10)
            .launchJob(MacTree::home, "Library/LaunchAgents/com.acme.sync.plist", "com.acme.sync",
                       {"/usr/local/bin/acme-sync"})
            .plist(MacTree::home, "Library/LaunchAgents/com.acme.updater.plist",
                   Plist::dictionary({{"Label", Plist::of("com.acme.updater")},
                                      {"ProgramArguments",
                                       Plist::array({Plist::of("/usr/local/bin/acme-updater")})},
                                      {"Disabled", Plist::of(true)},
                                      {"StartInterval", Plist::of(3600)}}))
            .launchJob(MacTree::home, "Library/LaunchAgents/com.gone.helper.plist",
                       "com.gone.helper", {"/usr/local/bin/gone-helper"})
            .launchJob(MacTree::system, "Library/LaunchAgents/com.acme.menu.plist", "com.acme.menu",
                       {"/usr/local/bin/acme-menu"})
            .launchJob(MacTree::system, "Library/LaunchDaemons/com.acme.daemon.plist",
                       "com.acme.daemon", {"/usr/local/bin/acme-daemon"});
    }

    void show(int width = 1100) {
        open(*startup, R"(
    StartupSectionView {
        anchors.fill: parent
        anchors.topMargin: 52
        model: window.startup
    }
    ConfirmOverlay {
        anchors.fill: parent
        ConfirmPanel {
            request: window.startup.confirmRequest
            component: StartupConfirm { model: window.startup }
        }
    })",
             width);
    }
    bool waitFor(Phase phase) {
        return StartupWindow::waitUntil([&] { return startup->currentPhase() == phase; });
    }
    bool settled() {
        return StartupWindow::waitUntil(
            [&] { return startup->switching().empty() && !startup->reloading(); });
    }
    QString textOf(const QString& objectName) {
        QQuickItem* item = window->find(objectName);
        return item ? item->property("text").toString() : QString();
    }
    std::vector<std::string> callLog() { return lines(mac.root() + "/launchctl-calls.log"); }
    // Applications with a red icon of their own, each started by a user agent of its label;
    // the agents of `off` are switched off in their lists.
    void redApps(const std::vector<std::pair<std::string, bool>>& labels) {
        QImage red(64, 64, QImage::Format_ARGB32);
        red.fill(QColor(230, 40, 40));
        for (const auto& [label, off] : labels) {
            const std::string app = "Applications/" + label + ".app";
            MacTree::Bundle bundle = mac.app(MacTree::system, app);
            bundle.id(label).executable("run").set("CFBundleIconFile", Plist::of("icon.png"));
            fs::create_directories(bundle.path() + "/Contents/Resources");
            ASSERT_TRUE(
                red.save(QString::fromStdString(bundle.path() + "/Contents/Resources/icon.png")));
            mac.plist(
                MacTree::home, "Library/LaunchAgents/" + label + ".plist",
                Plist::dictionary({{"Label", Plist::of(label)},
                                   {"ProgramArguments",
                                    Plist::array({Plist::of("/" + app + "/Contents/MacOS/run")})},
                                   {"Disabled", Plist::of(off)}}));
        }
    }
    // The mean spread between the strongest and the weakest colour channel over the item.
    double colourSpread(QQuickItem* item) {
        const QImage screen = window->window()->grabWindow();
        const qreal scale = screen.devicePixelRatio();
        const QRect box =
            item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect();
        double total = 0;
        int count = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) {
                const QColor c = screen.pixelColor(QPoint(x, y) * scale);
                total += std::max({c.red(), c.green(), c.blue()}) -
                         std::min({c.red(), c.green(), c.blue()});
                ++count;
            }
        return count ? total / count : 0;
    }

    SystemClock systemClock;
    StartupModel* startup = nullptr;
};

TEST_F(StartupSectionView, ListCountSwitchAgentsAndADaemonAndSeeTheCallsInTheLog) {
    const std::string gui = "gui/" + std::to_string(::getuid());
    show();
    ASSERT_FALSE(HasFatalFailure());
    save("intro");
    click("intro.start");
    ASSERT_TRUE(waitFor(Phase::loading));
    save("progress", 400);
    inventoryGate.open();
    ASSERT_TRUE(waitFor(Phase::list));
    save("list");

    QQuickItem* picker = window->find("startup.filter");
    ASSERT_TRUE(picker);
    QStringList labels;
    for (const QVariant& option : picker->property("options").toList())
        labels << option.value<PickerOption>().title;
    EXPECT_EQ(labels, (QStringList{"Все · 5", "Включены · 4", "Выключены · 1", "Сломанные · 1"}));
    EXPECT_EQ(textOf("startup.status.com.acme.updater"), "Выключен");
    EXPECT_TRUE(window->find("startup.broken.com.gone.helper"));
    EXPECT_TRUE(callLog().empty());  // scans only read

    // A user agent off and on again: no question, two calls each.
    click("startup.toggle.com.acme.sync");
    ASSERT_TRUE(settled());
    EXPECT_EQ(callLog(), (std::vector<std::string>{"launchctl disable " + gui + "/com.acme.sync",
                                                   "launchctl bootout " + gui + "/com.acme.sync"}));
    EXPECT_EQ(textOf("startup.status.com.acme.sync"), "Выключен");
    EXPECT_EQ(app->toast()->text, "Выключено: com.acme.sync");
    click("startup.toggle.com.acme.sync");
    ASSERT_TRUE(settled());
    const std::string plist = mac.homeFolder() + "/Library/LaunchAgents/com.acme.sync.plist";
    std::vector<std::string> calls = callLog();
    EXPECT_EQ(std::vector<std::string>(calls.begin() + 2, calls.end()),
              (std::vector<std::string>{"launchctl enable " + gui + "/com.acme.sync",
                                        "launchctl bootstrap " + gui + " " + plist}));
    EXPECT_EQ(textOf("startup.status.com.acme.sync"), "Включён");

    // A system daemon: the question first; cancelling changes nothing.
    const std::size_t before = callLog().size();
    click("startup.toggle.com.acme.daemon");
    ASSERT_TRUE(StartupWindow::waitUntil([&] { return startup->confirming(); }));
    save("panel");
    EXPECT_EQ(textOf("confirm.title"), "Выключить «com.acme.daemon»?");
    EXPECT_EQ(textOf("startup.status.com.acme.daemon"), "Включён");
    click("confirm.cancel");
    ASSERT_TRUE(StartupWindow::waitUntil([&] { return !startup->confirming(); }));
    EXPECT_EQ(callLog().size(), before);
    EXPECT_EQ(textOf("startup.status.com.acme.daemon"), "Включён");
    QQuickItem* daemonSwitch = window->find("startup.toggle.com.acme.daemon");
    ASSERT_TRUE(daemonSwitch);
    EXPECT_TRUE(daemonSwitch->property("isOn").toBool());  // the click left it where it was

    click("startup.toggle.com.acme.daemon");
    ASSERT_TRUE(StartupWindow::waitUntil([&] { return startup->confirming(); }));
    ASSERT_TRUE(window->waitUntilStill());  // the panel's entrance
    click("confirm.ok");
    ASSERT_TRUE(StartupWindow::waitUntil([&] { return !startup->confirming(); }));
    ASSERT_TRUE(settled());
    calls = callLog();
    ASSERT_GE(calls.size(), before);
    EXPECT_EQ(std::vector<std::string>(calls.begin() + before, calls.end()),
              (std::vector<std::string>{"launchctl disable system/com.acme.daemon",
                                        "launchctl bootout system/com.acme.daemon"}));
    EXPECT_EQ(textOf("startup.status.com.acme.daemon"), "Выключен");

    // A second scan sees the switched states.
    startup->resetToIntro();
    ASSERT_TRUE(waitFor(Phase::intro));
    click("intro.start");
    ASSERT_TRUE(waitFor(Phase::list));
    EXPECT_EQ(textOf("startup.status.com.acme.daemon"), "Выключен");
    EXPECT_EQ(textOf("startup.status.com.acme.sync"), "Включён");

    // A search that matches nothing.
    startup->setSearch("nothing-like-this");
    EXPECT_EQ(textOf("startup.empty.text"), "Ничего не найдено");
    save("no-match");
    startup->setSearch("");
}

// Each filter segment shows its own items, and the segments' titles follow the counts as items
// are switched.
TEST_F(StartupSectionView, EachFilterSegmentShowsItsItemsAndTheTitlesFollowTheCounts) {
    inventoryGate.open();
    show();
    ASSERT_FALSE(HasFatalFailure());
    click("intro.start");
    ASSERT_TRUE(waitFor(Phase::list));
    const auto segmentTitle = [&](int index) {
        QQuickItem* segment = window->find("startup.filter." + QString::number(index));
        if (!segment) return QString();
        for (QQuickItem* child : segment->childItems())
            if (child->inherits("QQuickText")) return child->property("text").toString();
        return QString();
    };
    using engine::StartupFilter;
    struct Case {
        int segment;
        StartupFilter filter;
        const char* shown;   // a row of this filter
        const char* hidden;  // a row of another
    } cases[] = {
        {2, StartupFilter::off, "startup.row.com.acme.updater", "startup.row.com.acme.sync"},
        {3, StartupFilter::broken, "startup.row.com.gone.helper", "startup.row.com.acme.updater"},
        {1, StartupFilter::on, "startup.row.com.acme.sync", "startup.row.com.acme.updater"},
        {0, StartupFilter::all, "startup.row.com.acme.updater", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.segment);
        click("startup.filter." + QString::number(c.segment));
        ASSERT_TRUE(StartupWindow::waitUntil([&] { return startup->filter() == c.filter; }));
        EXPECT_TRUE(StartupWindow::waitUntil([&] { return window->find(c.shown) != nullptr; }));
        if (c.hidden) {
            EXPECT_FALSE(window->find(c.hidden));
        }
    }
    EXPECT_EQ(segmentTitle(1), "Включены · 4");
    EXPECT_EQ(segmentTitle(2), "Выключены · 1");
    click("startup.toggle.com.acme.sync");
    ASSERT_TRUE(settled());
    EXPECT_EQ(segmentTitle(0), "Все · 5");
    EXPECT_EQ(segmentTitle(1), "Включены · 3");
    EXPECT_EQ(segmentTitle(2), "Выключены · 2");
    save("filter-counts");
}

TEST_F(StartupSectionView, AFailedSwitchShowsItsNoticeAndANarrowWindowStacksTheFilterBar) {
    inventoryGate.open();
    show(640);
    ASSERT_FALSE(HasFatalFailure());
    click("intro.start");
    ASSERT_TRUE(waitFor(Phase::list));
    QQuickItem* picker = window->find("startup.filter");
    QQuickItem* button = window->find("startup.openLoginItems");
    ASSERT_TRUE(picker && button);
    EXPECT_GT(button->mapToScene({0, 0}).y(), picker->mapToScene({0, 0}).y() + 10);
    save("narrow");

    // The agent's list changed its label since the scan: the switch is refused.
    mac.launchJob(MacTree::home, "Library/LaunchAgents/com.acme.sync.plist", "com.acme.other",
                  {"/usr/local/bin/acme-sync"});
    click("startup.toggle.com.acme.sync");
    ASSERT_TRUE(settled());
    EXPECT_EQ(textOf("startup.notice"), "Этот объект нельзя переключить из Lumora.");
    EXPECT_FALSE(window->find("startup.notice.settings"));  // test mode
    EXPECT_TRUE(window->find("startup.toggle.com.acme.sync")->property("isOn").toBool());
    save("notice");
}

TEST_F(StartupSectionView, TheRowsMenuOffersWhatItsItemAllowsAndActsOnIt) {
    inventoryGate.open();
    show();
    ASSERT_FALSE(HasFatalFailure());
    click("intro.start");
    ASSERT_TRUE(waitFor(Phase::list));

    const auto openMenu = [&](const QString& tag) {
        QQuickItem* row = window->find("startup.row." + tag);
        ASSERT_TRUE(row);
        const QPointF middle(row->width() / 2, row->height() / 2);
        QTest::mouseClick(window->window(), Qt::RightButton, {}, row->mapToScene(middle).toPoint());
        ASSERT_TRUE(StartupWindow::waitUntil(
            [&] { return window->find("startup.menu.copyPath." + tag) != nullptr; }));
    };
    openMenu("com.acme.sync");
    EXPECT_EQ(textOf("startup.menu.switch.com.acme.sync"), "Выключить");
    EXPECT_TRUE(window->find("startup.menu.copyLabel.com.acme.sync"));
    EXPECT_FALSE(window->find("startup.menu.settings.com.acme.sync"));
    EXPECT_EQ(textOf("startup.menu.reveal.com.acme.sync"), "Показать в папке");
    save("menu", 300);
    click("startup.menu.copyPath.com.acme.sync");
    EXPECT_TRUE(
        QGuiApplication::clipboard()->text().endsWith("/Library/LaunchAgents/com.acme.sync.plist"));

    // The menu's switch is the row's switch.
    openMenu("com.acme.sync");
    click("startup.menu.switch.com.acme.sync");
    ASSERT_TRUE(settled());
    EXPECT_EQ(textOf("startup.status.com.acme.sync"), "Выключен");
}

// A switched-off item's icon is greyed as well as faint; an item without an application shows
// the generic executable icon, not its own property list's.
TEST_F(StartupSectionView, ASwitchedOffItemsIconIsGreyedAndAnItemWithoutAnAppIsGeneric) {
    redApps({{"com.red.on", false}, {"com.red.off", true}});
    ASSERT_FALSE(HasFatalFailure());
    inventoryGate.open();
    show();
    ASSERT_FALSE(HasFatalFailure());
    click("intro.start");
    ASSERT_TRUE(waitFor(Phase::list));
    ASSERT_EQ(textOf("startup.status.com.red.off"), "Выключен");
    QQuickItem* on = window->find("startup.icon.com.red.on");
    QQuickItem* off = window->find("startup.icon.com.red.off");
    ASSERT_TRUE(on && off);
    // The icons are read off the GUI thread: both are there once the cache holds them.
    ASSERT_TRUE(StartupWindow::waitUntil([&] {
        return iconCache().contains(on->property("path").toString()) &&
               iconCache().contains(off->property("path").toString());
    }));
    save("icons");
    const double onSpread = colourSpread(on), offSpread = colourSpread(off);
    EXPECT_GT(onSpread, 60);
    // Faint alone would keep three quarters of the colour; greyed keeps a fifth of that.
    EXPECT_LT(offSpread, 0.3 * onSpread) << onSpread << " " << offSpread;

    QQuickItem* generic = window->find("startup.icon.com.acme.sync");
    ASSERT_TRUE(generic);
    EXPECT_EQ(generic->property("path").toString(), genericIconName(FileIconKind::executable));
}

// This system has no System Settings: the list's login items button, and a login item's
// settings button and menu entry, say so in the toast every section shows.
TEST_F(StartupSectionView, EveryWayToTheLoginItemsSaysInAToastThatThisSystemHasNone) {
    mac.app(MacTree::system, "Applications/Acme.app").id("com.acme.app").executable("Acme");
    mac.app(MacTree::system, "Applications/Acme.app/Contents/Library/LoginItems/Acme Helper.app")
        .id("com.acme.loginhelper")
        .executable("Helper");
    inventoryGate.open();
    show();
    ASSERT_FALSE(HasFatalFailure());
    click("intro.start");
    ASSERT_TRUE(waitFor(Phase::list));
    ASSERT_TRUE(StartupWindow::waitUntil(
        [&] { return window->find("startup.settings.com.acme.loginhelper") != nullptr; }));
    ASSERT_TRUE(window->waitUntilStill());  // the rows' entrance
    std::string lastToast;
    const auto says = [&](const QString& control) {
        SCOPED_TRACE(control.toStdString());
        const std::size_t tried = workspace.asked.size();
        click(control);
        ASSERT_TRUE(app->toast());
        EXPECT_NE(app->toast()->id, lastToast);  // a toast of its own
        EXPECT_EQ(app->toast()->text, noSettingsPaneText().toStdString());
        EXPECT_GT(workspace.asked.size(), tried);  // the pane's link was tried
        lastToast = app->toast()->id;
    };
    says("startup.openLoginItems");
    says("startup.settings.com.acme.loginhelper");
    QQuickItem* row = window->find("startup.row.com.acme.loginhelper");
    ASSERT_TRUE(row);
    QTest::mouseClick(window->window(), Qt::RightButton, {},
                      row->mapToScene({row->width() / 2, row->height() / 2}).toPoint());
    ASSERT_TRUE(window->waitUntilSettled("startup.menu.settings.com.acme.loginhelper"));
    says("startup.menu.settings.com.acme.loginhelper");
}

class EmptyStartupSectionView : public StartupSectionView {
  protected:
    EmptyStartupSectionView() : StartupSectionView(false) {}
};

TEST_F(EmptyStartupSectionView, NothingFoundShowsThePowerState) {
    inventoryGate.open();
    show();
    ASSERT_FALSE(HasFatalFailure());
    click("intro.start");
    ASSERT_TRUE(waitFor(Phase::list));
    QQuickItem* symbol = window->find("startup.empty.symbol");
    ASSERT_TRUE(symbol);
    EXPECT_EQ(symbol->property("symbol").toString(), "power");
    EXPECT_EQ(textOf("startup.empty.text"),
              "Сторонние программы ничего не запускают автоматически");
    save("empty");
}

// Each screen of the section comes in lifted out of the blur.
TEST_F(StartupSectionView, EachScreenComesInLifted) {
    show();
    ASSERT_FALSE(HasFatalFailure());
    SteppedAnimations animations;
    click("intro.start");
    ASSERT_TRUE(waitFor(Phase::loading));
    EXPECT_GT(sectionLiftLevel(*window), 0.95);
    for (int i = 0; i < 40; ++i) animations.step(50);
    EXPECT_EQ(sectionLiftLevel(*window), 0);
    inventoryGate.open();
    ASSERT_TRUE(waitFor(Phase::list));
    EXPECT_GT(sectionLiftLevel(*window), 0.95);
}

}  // namespace
}  // namespace lumora::app::testing
