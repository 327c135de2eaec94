// The application's window in test mode: the sidebar's rows and badge, section switches by
// click and by shortcut, the header with a section's list, the search field, the toast, the
// failure view and the move offer, each with its picture.
#include <QGuiApplication>
#include <QKeySequence>
#include <QQuickTextDocument>
#include <QSignalSpy>
#include <algorithm>
#include <functional>

#include "WindowFixture.h"
#include "app/kit/water/FloaterPose.h"
#include "app/kit/water/WaterState.h"
#include "app/shell/window/Alert.h"
#include "app/shell/window/WindowCommands.h"
#include "shell/ShellFixture.h"

namespace {

using namespace lumora::app;
using namespace lumora::app::testing;

TEST_F(WindowFixture, TheWindowOpensAtItsDefaultSizeAndCannotShrinkBelowItsMinimum) {
    QQuickWindow* window = start().window();
    EXPECT_EQ(window->size(), QSize(1100, 720));
    EXPECT_EQ(window->minimumSize(), QSize(1040, 680));
    EXPECT_EQ(window->title(), "Lumora");
    EXPECT_FALSE(QGuiApplication::windowIcon().isNull());
    ASSERT_TRUE(app->model());
    EXPECT_TRUE(app->model()->sandbox());
    EXPECT_FALSE(app->model()->showOnboarding());  // the sample's settings say it is done
}

// A section switch brings the new view in from the far end of the blur-lift, not at once.
TEST_F(WindowFixture, ASectionSwitchLiftsTheNewViewIn) {
    start();
    QQuickItem* content = find("content.section");
    ASSERT_TRUE(content);
    QQuickItem* lift = content->childItems().value(0);
    ASSERT_TRUE(lift && lift->property("level").isValid());
    ASSERT_TRUE(waitUntil([&] { return lift->opacity() == 1; }));  // the first view is in
    // What the lift passes through, however slowly the frames come (a loaded or sanitized run).
    double lowestOpacity = lift->opacity();
    double mostBlur = lift->property("blur").toDouble();
    QObject::connect(lift, &QQuickItem::opacityChanged, lift, [&] {
        lowestOpacity = std::min(lowestOpacity, lift->opacity());
        mostBlur = std::max(mostBlur, lift->property("blur").toDouble());
    });
    click(find("sidebar.largeFiles"));
    EXPECT_TRUE(waitUntil([&] { return lowestOpacity < 0.5 && lift->opacity() == 1; }));
    EXPECT_LT(lowestOpacity, 0.5);
    EXPECT_GT(mostBlur, 3);
}

TEST_F(WindowFixture, TheSidebarSwitchesSectionsAndShowsTheTestModeBadge) {
    start();
    ASSERT_TRUE(find("sidebar.devMode"));
    EXPECT_TRUE(find("sidebar.devMode")->isVisible());
    EXPECT_FALSE(find("sidebar.startup"));  // the startup section has no row
    // The volumes' reading completes off the GUI thread.
    EXPECT_TRUE(waitUntil([&] {
        QQuickItem* card = find("sidebar.freeSpace");
        QQuickItem* text = card ? findItem(card, "sidebar.freeSpace.text") : nullptr;
        return text && text->property("text") == "Свободно 212\u00a0ГБ из 494\u00a0ГБ";
    }));
    save("window-junk");
    for (const char* section : {"largeFiles", "uninstaller", "disk", "privacy", "settings"}) {
        click(find(QStringLiteral("sidebar.") + section));
        EXPECT_EQ(rawValue(app->model()->section()), section);
        EXPECT_EQ(app->root()->sidebar()->section(), section);
        save(QStringLiteral("window-") + section);
    }
    EXPECT_EQ(find("header.title")->property("text"), "");  // settings: an empty bar
    click(find("sidebar.disk"));
    EXPECT_TRUE(waitUntilEased(app->window()));
    EXPECT_EQ(find("header.title")->property("text"), "Хранилище");  // always, for storage
    EXPECT_EQ(find("header.title")->opacity(), 1.0);
}

// Every row of the sidebar, settings too, lights up under the pointer: its press area does not
// keep the hover from the row's highlight.
TEST_F(WindowFixture, EverySidebarRowShowsItsHover) {
    start();
    ASSERT_TRUE(waitUntilEased(app->window()));  // the rows in their places
    std::function<QQuickItem*(QQuickItem*)> hoverLayer = [&](QQuickItem* item) -> QQuickItem* {
        if (item->property("hovering").isValid()) return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = hoverLayer(child)) return found;
        return nullptr;
    };
    for (const char* name : {"sidebar.largeFiles", "sidebar.uninstaller", "sidebar.disk",
                             "sidebar.privacy", "sidebar.junk", "sidebar.settings"}) {
        SCOPED_TRACE(name);
        QQuickItem* row = find(name);
        ASSERT_TRUE(row);
        QQuickItem* layer = hoverLayer(row);
        ASSERT_TRUE(layer);
        QTest::mouseMove(app->window(),
                         row->mapToScene(QPointF(row->width() / 2, row->height() / 2)).toPoint());
        EXPECT_TRUE(waitUntil([&] { return layer->property("hovering").toBool(); }));
    }
    save("window-sidebar-hover");
}

// The logo and the test-mode badge float apart at rest, and a window made taller and shorter
// again in one step each (as a maximise and a restore do) leaves both upright and apart.
TEST_F(WindowFixture, TheLogoAndTheBadgeFloatApartAndUprightThroughAResize) {
    QQuickWindow* window = start().window();
    auto* water = window->findChild<WaterState*>();
    QQuickItem* logo = find("sidebar.logo");
    QQuickItem* badge = find("sidebar.devMode");
    ASSERT_TRUE(water && logo && badge);
    // The element's frame as drawn: moved and turned with its body.
    auto drawn = [](QQuickItem* item) {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    };
    auto gap = [&] {
        const QRectF a = drawn(logo);
        const QRectF b = drawn(badge);
        return std::max(std::max(b.left() - a.right(), a.left() - b.right()),
                        std::max(b.top() - a.bottom(), a.top() - b.bottom()));
    };
    auto* logoPose = logo->parentItem()->parentItem()->findChild<FloaterPose*>();
    auto* badgePose = badge->parentItem()->parentItem()->findChild<FloaterPose*>();
    ASSERT_TRUE(logoPose && badgePose);
    auto rests = [&] { return waitUntil([&] { return water->sleeping(); }); };
    ASSERT_TRUE(rests());
    EXPECT_GE(gap(), 6);
    save("window-sidebar-at-rest");

    double tilt = 0;
    double closest = gap();
    bool flipped = false;
    QObject::connect(water, &WaterState::stepped, window, [&] {
        for (FloaterPose* pose : {logoPose, badgePose}) {
            tilt = std::max(tilt, std::abs(pose->tilt()));
            flipped = flipped || water->isFlipped(pose->floaterId());
        }
        closest = std::min(closest, gap());
    });
    for (const int height : {1000, 720}) {
        SCOPED_TRACE(height);
        window->resize(1100, height);
        ASSERT_TRUE(waitUntil([&] { return !water->sleeping(); }));
        ASSERT_TRUE(rests());
        // At rest within the few degrees of level that the grainy surface leaves them.
        for (FloaterPose* pose : {logoPose, badgePose}) EXPECT_LT(std::abs(pose->tilt()), 6);
    }
    // The window's frames come in real time, so a loaded machine steps the water in longer
    // strides and the bodies may rock on the way; they never go over.
    EXPECT_LT(tilt, 45);
    EXPECT_FALSE(flipped);
    EXPECT_GE(closest, 6);
    save("window-sidebar-after-resize");
}

// The sidebar's glass, drawn anew at each new height, stands in its place after a resize and a
// resize back: beside the sidebar the window shows only its background, as before the resize.
TEST_F(WindowFixture, AResizeLeavesNoSecondOutlineBesideTheSidebar) {
    QQuickWindow* window = start().window();
    QQuickItem* sidebar = find("sidebar");
    ASSERT_TRUE(sidebar);
    // The background left of the sidebar and above it, the sidebar's own corner not included.
    const QPointF corner = sidebar->mapToScene(QPointF(0, 0));
    auto margin = [&](const QImage& picture) {
        return picture.copy(0, 0, static_cast<int>(corner.x()), picture.height());
    };
    const QImage before = margin(save("window-before-resize"));
    window->resize(1100, 1000);
    ASSERT_TRUE(waitUntilEased(window));
    save("window-resized");
    window->resize(1100, 720);
    const QImage after = margin(save("window-resized-back"));
    ASSERT_EQ(after.size(), before.size());
    int stray = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (after.pixel(x, y) != before.pixel(x, y)) ++stray;
    EXPECT_EQ(stray, 0);
}

TEST_F(WindowFixture, ShortcutsSelectTheFirstFiveSectionsAndSettings) {
    start();
    struct Key {
        Qt::Key key;
        AppSection section;
    };
    for (Key k : {Key{Qt::Key_5, AppSection::privacy}, Key{Qt::Key_2, AppSection::largeFiles},
                  Key{Qt::Key_Comma, AppSection::settings}, Key{Qt::Key_4, AppSection::disk},
                  Key{Qt::Key_3, AppSection::uninstaller}, Key{Qt::Key_1, AppSection::junk}}) {
        QTest::keyClick(app->window(), k.key, Qt::ControlModifier);
        EXPECT_EQ(app->model()->section(), k.section) << k.key;
    }
    QTest::keyClick(app->window(), Qt::Key_6, Qt::ControlModifier);  // no startup shortcut
    EXPECT_EQ(app->model()->section(), AppSection::junk);
}

TEST_F(WindowFixture, TheHeaderOfAListWithItsSearchFieldAndTheToast) {
    std::map<AppSection, FakeSection*> made;
    SectionFactories sections;
    for (AppSection s : allSections)
        sections[s] = [&made, s](AppModel&) {
            auto model = std::make_unique<FakeSection>();
            made[s] = model.get();
            return model;
        };
    start(std::move(sections));
    made.at(AppSection::junk)->setPhase("results");
    QQuickItem* field = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (field = find("search.field")) != nullptr; }));
    EXPECT_EQ(find("header.title")->property("text"), "Сборка мусора");
    click(field);
    for (char c : std::string("cache")) QTest::keyClick(app->window(), c);
    EXPECT_EQ(made.at(AppSection::junk)->searchText, "cache");
    app->model()->showToast("Удалено 14 объектов", ToastKind::done);
    ASSERT_TRUE(waitUntil([&] { return find("toast.text") != nullptr; }));
    EXPECT_EQ(find("toast.text")->property("text"), "Удалено 14 объектов");
    save("window-junk-results-toast");

    click(find("search.clear"));
    EXPECT_EQ(made.at(AppSection::junk)->searchText, "");
    click(find("header.back"));
    EXPECT_EQ(made.at(AppSection::junk)->resets, 1);

    app->model()->select(AppSection::privacy);  // the switch clears the toast at once
    made.at(AppSection::privacy)->setPhase("list");
    made.at(AppSection::privacy)->setSearch("   ");
    EXPECT_TRUE(waitUntil([&] { return !find("toast.text"); }));
    EXPECT_TRUE(waitUntil([&] {  // blanks are not empty
        return find("search.clear") && find("search.clear")->isVisible();
    }));
    save("window-privacy-list");
}

// A toast raised while a confirmation is open (a failed revoke) reads above the panel's dimmed
// backdrop, with the mark of its kind.
TEST_F(WindowFixture, TheToastLiesAboveTheConfirmationsAndShowsTheMarkOfItsKind) {
    start();
    app->model()->showToast("Не удалось", ToastKind::failure);
    ASSERT_TRUE(waitUntil([&] { return find("toast.mark") != nullptr; }));
    EXPECT_EQ(find("toast.mark")->property("name"), "exclamationmark.triangle.fill");
    EXPECT_FALSE(find("toast.trash")->isVisible());
    QQuickItem* overlay = find("confirmOverlay");
    ASSERT_TRUE(overlay);
    QQuickItem* layer = find("toast.text");
    while (layer && layer->parentItem() != overlay->parentItem()) layer = layer->parentItem();
    ASSERT_TRUE(layer);
    const QList<QQuickItem*> siblings = overlay->parentItem()->childItems();
    EXPECT_GE(layer->z(), overlay->z());
    EXPECT_GT(siblings.indexOf(layer), siblings.indexOf(overlay));
}

// The desktop's quit keys hold Ctrl+Q, which Linux desktops quit with, once, whatever the platform
// names (the offscreen one names none), and nothing empty.
TEST(WindowQuitKeys, HoldCtrlQOnceWhateverThePlatformNames) {
    const QStringList keys = WindowCommands::quitKeys();
    EXPECT_EQ(keys.count(QStringLiteral("Ctrl+Q")), 1) << keys.join(", ").toStdString();
    EXPECT_FALSE(keys.contains(QString()));
    for (const QKeySequence& key : QKeySequence::keyBindings(QKeySequence::Quit))
        EXPECT_TRUE(keys.contains(key.toString(QKeySequence::PortableText)));
}

// The desktop's quit key (Ctrl+Q) closes the window as its close button does, which ends the
// program: over the sections and over the rules database's failure alike.
TEST_F(WindowFixture, TheQuitKeyClosesTheWindow) {
    for (const bool failed : {false, true}) {
        SCOPED_TRACE(failed ? "the database's failure" : "the sections");
        app.reset();
        if (failed)
            start({}, tree.folder("no-resources"));
        else
            start();
        ASSERT_TRUE(app->window()->isVisible());
        QTest::keyClick(app->window(), Qt::Key_Q, Qt::ControlModifier);
        EXPECT_TRUE(waitUntil([&] { return !app->window()->isVisible(); }));
    }
}

TEST_F(WindowFixture, WithoutItsRulesDatabaseTheWindowShowsTheFailure) {
    start({}, tree.folder("empty-resources"));
    EXPECT_FALSE(app->model());
    QQuickItem* failure = find("databaseFailure");
    ASSERT_TRUE(failure);
    EXPECT_EQ(find("databaseFailure.reason")->property("text"),
              "rules.dat / database.sqlite is not in the app bundle");
    EXPECT_FALSE(find("sidebar"));
    save("window-database-failure");
}

TEST_F(WindowFixture, TheMoveOfferIsAModalAlertWithTwoButtons) {
    start();
    Alert* alert = app->showAlert("Переместить Lumora в папку «Программы»?",
                                  "Оттуда программа сможет обновляться и установить помощника "
                                  "для системных папок.",
                                  {"Переместить", "Не перемещать"});
    QQuickWindow* dialog = nullptr;
    for (QWindow* w : QGuiApplication::topLevelWindows())
        if (w->objectName() == "alert") dialog = qobject_cast<QQuickWindow*>(w);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->modality(), Qt::ApplicationModal);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    saveScreen(dialog, "move-offer");
    QSignalSpy chosen(alert, &Alert::chosen);
    QTest::keyClick(dialog, Qt::Key_Return);  // the first button is the default
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen[0][0].toInt(), 0);
}

}  // namespace
