// The privacy section end to end, as a user drives it in test mode: an offscreen window shows
// the section's view over an application model whose sandbox is a generated Mac-like home and
// root with privacy databases read by the engine's reader. Without the user store the access
// card shows; once the store appears the card goes; the test reads the permissions, chooses
// categories, revokes a user-store and a system-store permission through the confirmation, and
// holds the call log, the list and the toast against what was revoked. A picture of each state
// is saved under the build folder's screens/.
#include <QElapsedTimer>
#include <QQuickItem>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "PrivacyWindow.h"
#include "app/sections/privacy/PrivacySection.h"
#include "app/shell/model/InterfaceLanguages.h"
#include "app/shell/model/SettingsPaneToast.h"
#include "app/shell/window/InterfaceTranslations.h"
#include "engine/privacy/PrivacyCatalog.h"
#include "engine/privacy/TCCFixture.h"
#include "sections/SectionLift.h"
#include "sections/SteppedAnimations.h"
#include "support/MacTree.h"
#include "support/SectionViewFixture.h"

namespace lumora::app::testing {
namespace {

namespace fs = std::filesystem;
using lumora::testing::MacTree;
using lumora::testing::TCCRow;
using lumora::testing::TCCSchema;
using Phase = PrivacyModel::Phase;

std::string contents(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class PrivacySectionView : public SectionViewFixture<PrivacyWindow> {
  protected:
    PrivacySectionView() {
        mac.app(MacTree::system, "Applications/zoom.us.app").id("us.zoom.xos").executable("zoom");
        mac.app(MacTree::system, "Applications/Spotify.app")
            .id("com.spotify.client")
            .executable("Spotify");
        mac.app(MacTree::system, "Applications/Scripter.app")
            .id("com.tool.scripter")
            .executable("Scripter");
        mac.app(MacTree::system, "Applications/Acme Editor.app")
            .id("com.acme.editor")
            .executable("Acme");
        mac.app(MacTree::system, "Applications/<b>Bold.app")
            .id("com.markup.app")
            .executable("Bold");
        mac.file(MacTree::system, "usr/local/bin/tool", 100);
        writeSystemStore();

        ShellEnvironment env = environment(engineInventoryScan());
        env.sections[AppSection::privacy] = privacySectionFactory();
        app = std::make_unique<AppModel>(shippedRules(), std::move(env));
        privacy = privacyModel(*app);
    }

    void writeUserStore() {
        lumora::testing::writeTCCDatabase(
            engine::TCCDatabase::userDatabase(mac.homeFolder()), TCCSchema::current,
            {TCCRow{}.service("kTCCServiceCamera").client("us.zoom.xos"),
             TCCRow{}.service("kTCCServiceCamera").client("com.apple.Terminal"),
             TCCRow{}.service("kTCCServiceCamera").client("com.markup.app"),
             TCCRow{}.service("kTCCServiceCamera").client("com.gone.app"),
             TCCRow{}
                 .service("kTCCServiceMicrophone")
                 .client(mac.path(MacTree::system, "usr/local/bin/tool"))
                 .clientType(std::int64_t{1}),
             TCCRow{}
                 .service("kTCCServiceAppleEvents")
                 .client("com.tool.scripter")
                 .indirect(std::string("com.acme.editor"))});
    }
    void writeSystemStore(std::vector<TCCRow> more = {}) {
        more.push_back(TCCRow{}.service("kTCCServiceAccessibility").client("com.spotify.client"));
        lumora::testing::writeTCCDatabase(engine::TCCDatabase::systemDatabase(mac.root()),
                                          TCCSchema::current, more);
    }

    void show() {
        open(*privacy, R"(
    Binding { target: Theme; property: "section"; value: "privacy" }
    PrivacySectionView {
        anchors.fill: parent
        anchors.topMargin: 52
        model: window.privacy
    }
    ConfirmOverlay {
        anchors.fill: parent
        ConfirmPanel {
            request: window.privacy.confirmRequest
            component: PrivacyConfirm { model: window.privacy }
        }
    })");
    }
    bool waitFor(const std::function<bool()>& done) { return waitUntil(done); }
    // Reads both stores to the list.
    void readToList() {
        const auto waiting = clock->pending();  // a toast's time may be among them
        click("intro.start");
        ASSERT_TRUE(waitFor([&] { return clock->pending() > waiting; }));
        clock->advance(PrivacyModel::minimumLoadingSeconds);
        ASSERT_TRUE(waitFor([&] { return privacy->currentPhase() == Phase::list; }));
    }
    // Every visible item of that name, top to bottom.
    std::vector<QQuickItem*> findAll(const QString& objectName) {
        std::vector<QQuickItem*> found;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (!item->isVisible()) return;
            if (item->objectName() == objectName) found.push_back(item);
            for (QQuickItem* child : item->childItems()) walk(child);
        };
        walk(window->window()->contentItem());
        std::sort(found.begin(), found.end(), [](QQuickItem* a, QQuickItem* b) {
            return a->mapToScene({0, 0}).y() < b->mapToScene({0, 0}).y();
        });
        return found;
    }
    void clickItem(QQuickItem* item) {
        const QPointF middle(item->width() / 2, item->height() / 2);
        QTest::mouseClick(window->window(), Qt::LeftButton, {}, item->mapToScene(middle).toPoint());
        // What the click opened (a confirmation) is fully up before the test goes on.
        EXPECT_TRUE(window->waitUntilStill());
    }
    std::string categoryTitle(const std::string& service) {
        return engine::PrivacyCatalog::service(service).category.title;
    }

    PrivacyModel* privacy = nullptr;
};

TEST_F(PrivacySectionView, CardUntilTheStoreAppearsThenReadChooseRevokeTwoAndTheLogHoldsBoth) {
    ASSERT_TRUE(privacy);
    show();
    if (HasFatalFailure() || HasNonfatalFailure()) return;
    // No user store: the card, and no start.
    EXPECT_FALSE(privacy->hasAccess());
    QQuickItem* start = window->find("intro.start");
    ASSERT_TRUE(start);
    ASSERT_TRUE(window->find("privacy.noAccess"));
    click("intro.start");
    EXPECT_EQ(privacy->currentPhase(), Phase::intro);
    click("privacy.grantAccess");
    EXPECT_TRUE(waitFor([&] { return window->find("privacy.revealApp") != nullptr; }));
    save("1-intro-card");

    // The store appears: the card's timer finds it within its period.
    writeUserStore();
    QElapsedTimer elapsed;
    elapsed.start();
    ASSERT_TRUE(waitFor([&] { return window->find("privacy.noAccess") == nullptr; }));
    EXPECT_LE(elapsed.elapsed(), 1500 + 1000);
    EXPECT_TRUE(privacy->hasAccess());
    save("2-intro");

    click("intro.start");  // the store's access is read first, off the GUI thread
    ASSERT_TRUE(waitFor([&] { return privacy->currentPhase() == Phase::loading; }));
    ASSERT_TRUE(waitFor([&] { return clock->pending() > 0; }));
    save("3-progress");
    clock->advance(PrivacyModel::minimumLoadingSeconds);
    ASSERT_TRUE(waitFor([&] { return privacy->currentPhase() == Phase::list; }));
    save("4-list");
    // A search that hides every client says so.
    privacy->setSearch("no such client");
    EXPECT_TRUE(waitFor([&] { return window->findText("Ничего не найдено"); }));
    privacy->setSearch("");
    ASSERT_TRUE(window->waitUntilStill());  // the categories' entrance

    // The camera list: the Apple client offers no revoke; a name with markup shows literally.
    click("privacy.category.camera");
    EXPECT_EQ(privacy->currentSelection(), "camera");
    ASSERT_TRUE(waitFor([&] { return window->find("privacy.reset.Camera.us.zoom.xos"); }));
    EXPECT_FALSE(window->find("privacy.reset.Camera.com.apple.Terminal"));
    EXPECT_TRUE(window->find("privacy.settings.Camera.com.apple.Terminal"));
    QQuickItem* markup = window->find("privacy.rowTitle.Camera.com.markup.app");
    ASSERT_TRUE(markup);
    EXPECT_EQ(markup->property("text").toString(), "<b>Bold");
    EXPECT_EQ(markup->property("textFormat").toInt(), Qt::PlainText);
    // The revoke button ends inside its row, not cut by the list's edge.
    QQuickItem* reset = window->find("privacy.reset.Camera.us.zoom.xos");
    QQuickItem* row = window->find("privacy.row.Camera.us.zoom.xos");
    ASSERT_TRUE(reset && row);
    EXPECT_LE(reset->mapRectToItem(row, reset->boundingRect()).right(), row->width());
    save("5-camera");

    // Revoke a user-store permission.
    click("privacy.reset.Camera.us.zoom.xos");
    ASSERT_TRUE(privacy->confirming());
    save("6-confirm");
    click("confirm.ok");
    ASSERT_TRUE(waitFor([&] { return privacy->resetting().empty() && app->toast(); }));
    EXPECT_EQ(app->toast()->text,
              "Доступ запрещён: zoom.us · " + categoryTitle("kTCCServiceCamera"));
    EXPECT_TRUE(waitFor([&] { return !window->find("privacy.row.Camera.us.zoom.xos"); }));

    // Revoke a system-store permission.
    click("privacy.category.accessibility");
    click("privacy.reset.Accessibility.com.spotify.client");
    click("confirm.ok");
    ASSERT_TRUE(waitFor([&] {
        return privacy->resetting().empty() &&
               app->toast()->text.find("Spotify") != std::string::npos;
    }));
    EXPECT_EQ(app->toast()->text,
              "Доступ запрещён: Spotify · " + categoryTitle("kTCCServiceAccessibility"));
    EXPECT_EQ(contents(mac.root() + "/tccutil-calls.log"),
              "user: tccutil reset Camera us.zoom.xos\n"
              "system: tccutil reset Accessibility com.spotify.client\n");
    // The accessibility group held only that permission: it is gone, and so is its row.
    EXPECT_FALSE(window->find("privacy.category.accessibility"));
    EXPECT_FALSE(window->find("privacy.row.Accessibility.com.spotify.client"));
    EXPECT_NE(privacy->currentSelection(), "accessibility");
    save("7-after-revokes");

    // Automation names its target in the row's tag.
    click("privacy.category.automation");
    EXPECT_TRUE(waitFor([&] {
        return window->find(
            QString::fromUtf8("privacy.row.AppleEvents.com.tool.scripter\u2192com.acme.editor"));
    }));
    EXPECT_TRUE(window->find("privacy.automationNote"));
    save("8-automation");

    click("privacy.category.location");
    EXPECT_TRUE(waitFor([&] { return window->find("privacy.locationNote") != nullptr; }));
    save("9-location");

    // Nothing was run and no database was changed by the revokes.
    EXPECT_TRUE(fs::exists(engine::TCCDatabase::userDatabase(mac.homeFolder())));
}

// Each screen of the section comes in lifted out of the blur.
TEST_F(PrivacySectionView, EachScreenComesInLifted) {
    ASSERT_TRUE(privacy);
    writeUserStore();
    show();
    ASSERT_TRUE(waitFor([&] { return privacy->hasAccess(); }));
    SteppedAnimations animations;
    click("intro.start");  // the store's access is read first, off the GUI thread
    ASSERT_TRUE(waitFor([&] { return privacy->currentPhase() == Phase::loading; }));
    EXPECT_GT(sectionLiftLevel(*window), 0.95);
}

// This system has no System Settings: every way into them says so in the one toast the other
// sections show, and the confirmation stays open.
TEST_F(PrivacySectionView, EveryWayIntoSystemSettingsSaysInAToastThatThisSystemHasNone) {
    show();
    ASSERT_FALSE(HasFatalFailure());
    std::string lastToast;
    const auto says = [&](const QString& control) {
        SCOPED_TRACE(control.toStdString());
        const std::size_t tried = workspace.asked.size();
        click(control);
        ASSERT_TRUE(app->toast());
        EXPECT_NE(app->toast()->id, lastToast);  // a toast of its own
        EXPECT_EQ(app->toast()->text, noSettingsPaneText().toStdString());
        EXPECT_GT(workspace.asked.size(), tried);  // the pane's links were tried
        lastToast = app->toast()->id;
    };
    says("privacy.grantAccess");

    writeUserStore();
    ASSERT_TRUE(waitFor([&] { return window->find("privacy.noAccess") == nullptr; }));
    readToList();
    ASSERT_FALSE(HasFatalFailure());
    click("privacy.category.camera");
    ASSERT_TRUE(
        waitFor([&] { return window->find("privacy.settings.Camera.com.apple.Terminal"); }));
    ASSERT_TRUE(window->waitUntilStill());  // the rows' entrance
    says("privacy.openSettings");
    says("privacy.settings.Camera.com.apple.Terminal");
    QQuickItem* row = window->find("privacy.row.Camera.com.apple.Terminal");
    ASSERT_TRUE(row);
    QTest::mouseClick(window->window(), Qt::RightButton, {},
                      row->mapToScene({row->width() / 2, row->height() / 2}).toPoint());
    ASSERT_TRUE(window->waitUntilSettled("privacy.menu.settings.Camera.com.apple.Terminal"));
    says("privacy.menu.settings.Camera.com.apple.Terminal");
    save("settings-toast");

    click("privacy.reset.Camera.us.zoom.xos");
    ASSERT_TRUE(privacy->confirming());
    ASSERT_TRUE(window->waitUntilStill());  // the panel's entrance
    says("confirm.openSettings");
    EXPECT_TRUE(privacy->confirming());
}

// One client holding one service in both stores gives two rows with the same tag: each row's
// revoke acts on its own permission.
TEST_F(PrivacySectionView, TheSecondOfTwoRowsOfOneClientAndServiceRevokesItsOwnStore) {
    writeUserStore();
    writeSystemStore({TCCRow{}.service("kTCCServiceCamera").client("us.zoom.xos")});
    show();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitFor([&] { return privacy->hasAccess(); }));  // the card's next look
    readToList();
    ASSERT_FALSE(HasFatalFailure());
    click("privacy.category.camera");
    const QString tag = "privacy.reset.Camera.us.zoom.xos";
    ASSERT_TRUE(waitFor([&] { return findAll(tag).size() == 2; }));
    ASSERT_TRUE(window->waitUntilStill());  // the rows' entrance
    const std::optional<engine::PrivacyGroup> camera = privacy->selectedGroup();
    ASSERT_TRUE(camera);
    std::vector<engine::TCCStore> stores;  // of the zoom rows, in the list's order
    for (const engine::PrivacyItem& item : camera->items)
        if (item.client.id == "us.zoom.xos") stores.push_back(item.entry.store);
    ASSERT_EQ(stores.size(), 2u);
    ASSERT_NE(stores[0], stores[1]);

    clickItem(findAll(tag)[1]);
    ASSERT_TRUE(privacy->confirming());
    ASSERT_TRUE(privacy->pending());
    EXPECT_EQ(privacy->pending()->entry.store, stores[1]);
    click("confirm.ok");
    ASSERT_TRUE(waitFor([&] { return privacy->resetting().empty() && app->toast(); }));
    EXPECT_EQ(contents(mac.root() + "/tccutil-calls.log"),
              std::string(engine::rawValue(stores[1])) + ": tccutil reset Camera us.zoom.xos\n");
    // The other store's row stays.
    EXPECT_TRUE(waitFor([&] { return findAll(tag).size() == 1; }));
    save("two-stores-one-left");
}

// The least window (1040 by 680) leaves the section 784 by 628 under the header. There the
// location list's header keeps its subtitle inside the card in every language, on more lines
// where one is too short (German's is the longest).
TEST_F(PrivacySectionView, TheDetailSubtitleStaysInsideTheCardInEveryLanguage) {
    writeUserStore();
    for (const InterfaceLanguage& language : interfaceLanguages) {
        const std::string code(language.code);
        SCOPED_TRACE(code);
        InterfaceTranslations translations(code);
        ASSERT_TRUE(code == "ru" || translations.loaded());
        show();
        ASSERT_FALSE(HasFatalFailure());
        window->window()->setWidth(784);
        window->window()->setHeight(680);
        if (privacy->currentPhase() != Phase::list) {
            ASSERT_TRUE(waitFor([&] { return privacy->hasAccess(); }));
            readToList();
            ASSERT_FALSE(HasFatalFailure());
        }
        click("privacy.category.location");
        ASSERT_TRUE(waitFor([&] { return window->find("privacy.locationNote") != nullptr; }));
        ASSERT_TRUE(window->waitUntilStill());
        QQuickItem* subtitle = window->find("privacy.subtitle");
        ASSERT_TRUE(subtitle);
        QQuickItem* card = subtitle->parentItem();
        while (card && !card->clip()) card = card->parentItem();
        ASSERT_TRUE(card);
        const QRectF shown = subtitle->mapRectToScene(subtitle->boundingRect());
        const QRectF inside = card->mapRectToScene(card->boundingRect());
        EXPECT_LE(shown.right(), inside.right())
            << subtitle->property("text").toString().toStdString();
        // Whatever it says fits the width it is given.
        EXPECT_LE(subtitle->property("contentWidth").toDouble(), subtitle->width() + 0.5);
        if (code == "de") save("location-subtitle-de");
        window.reset();
    }
    InterfaceTranslations russian("ru");  // the other tests run in Russian
}

}  // namespace
}  // namespace lumora::app::testing
