// The confirm overlay against stand-in section models: which panel it shows, how dismissal and
// Escape clear every raised flag with one failure cue each, the requests it watches, a panel
// without its request; the confirm buttons' latch and looks; and an overlay with a destructive
// panel on screen.
#include "kit/FakeAppModel.h"
#include "kit/Screen.h"

#include "app/kit/screens/ConfirmButtons.h"
#include "app/kit/screens/ConfirmOverlay.h"
#include "app/kit/theme/UiSetup.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QJSEngine>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace lumora::app {
namespace {

using testing::FakeAppModel;
using testing::FakeSectionModel;
using testing::Screen;

// Raises flags written "model.flag".
void raise(FakeAppModel& app, const QStringList& flags) {
    // Each entry splits at its dot into a model's name and a property: "junk.askingConsent" sets
    // askingConsent on the model "junk". An entry needs both halves, since parts[1] is read
    // unconditionally. Flags go up one by one in list order, so a test can raise a lower panel
    // before a higher one.
    for (const QString& flag : flags) {
        const QStringList parts = flag.split('.');
        app.model(parts[0])->setProperty(parts[1].toLatin1(), true);
    }
}

// The window's panels over stand-in models, in its order of precedence; each panel is named
// after the view it stands for.
struct Overlay {
    // The panels join the state in the order of the table, and that order alone decides which one
    // shows when several flags are up. The models belong to `app`, which must outlive this object;
    // the tests declare it first for that reason.
    explicit Overlay(FakeAppModel& app) {
        struct Route {
            const char* model;
            bool consent;
            const char* panel;
        };
        // The junk model appears twice because it has two requests. Its consent row stands before
        // its confirm row, so with both flags raised the consent prompt wins.
        const Route routes[] = {
            {"junk", true, "JunkConsentPrompt"},        {"junk", false, "JunkConfirm"},
            {"uninstaller", false, "UninstallConfirm"}, {"disk", false, "DiskConfirm"},
            {"privacy", false, "PrivacyConfirm"},       {"startup", false, "StartupConfirm"},
            {"largeFiles", false, "LargeFilesConfirm"},
        };
        for (const Route& route : routes) {
            FakeSectionModel* model = app.model(route.model);
            // The state is the panel's QObject parent and deletes it, so nothing here frees the
            // panels.
            auto* panel = new ConfirmPanel(&state);
            panel->setObjectName(route.panel);
            panel->setRequest(route.consent ? model->consentRequest() : model->confirmRequest());
            state.addPanel(panel);
        }
        state.setSound(app.sound());
    }
    // An empty name means no panel has been chosen yet. A name does not mean the overlay is up:
    // after a dismissal the state keeps its last panel, so tests check up() separately.
    QString shown() const { return state.panel() ? state.panel()->objectName() : QString(); }

    ConfirmState state;
};

TEST(ConfirmOverlay, ShowsThePanelOfTheFirstRaisedFlag) {
    struct Row {
        QStringList raised;
        bool up;
        const char* panel;
    };
    // Where two flags are raised, the list mostly names the lower panel first. With largeFiles
    // raised before uninstaller the answer is still UninstallConfirm, so the choice follows the
    // panels' order and not the time of raising.
    const Row rows[] = {
        {{}, false, ""},
        {{"largeFiles.confirming"}, true, "LargeFilesConfirm"},
        {{"junk.confirming", "disk.confirming"}, true, "JunkConfirm"},
        {{"junk.confirming", "junk.askingConsent"}, true, "JunkConsentPrompt"},
        {{"largeFiles.confirming", "uninstaller.confirming"}, true, "UninstallConfirm"},
        {{"startup.confirming", "privacy.confirming"}, true, "PrivacyConfirm"},
        {{"largeFiles.confirming", "startup.confirming"}, true, "StartupConfirm"},
        {{"disk.confirming"}, true, "DiskConfirm"},
    };
    // Each row gets its own models and overlay, because a panel once shown stays set after its
    // flag goes down and would leak into the next row.
    for (const Row& row : rows) {
        FakeAppModel app;
        Overlay overlay(app);
        raise(app, row.raised);
        EXPECT_EQ(overlay.state.up(), row.up) << row.raised.join(' ').toStdString();
        EXPECT_EQ(overlay.shown(), row.panel) << row.raised.join(' ').toStdString();
    }
}

TEST(ConfirmOverlay, DismissalLowersEveryRaisedFlagWithAFailureCueEach) {
    FakeAppModel app;
    Overlay overlay(app);
    raise(app, {"largeFiles.confirming", "disk.confirming", "junk.confirming", "junk.askingConsent",
                "startup.confirming"});
    // Forget whatever raising the flags recorded, so the list compared below holds only what the
    // dismissal wrote.
    app.writes.clear();
    overlay.state.dismiss();
    EXPECT_FALSE(overlay.state.up());
    // Flags are lowered in panel order, not in the order they went up: largeFiles was raised first
    // and is written last. Both junk flags are lowered, each with its own write.
    EXPECT_EQ(app.writes, (QStringList{"junk.askingConsent=false", "junk.confirming=false",
                                       "disk.confirming=false", "startup.confirming=false",
                                       "largeFiles.confirming=false"}));
    // One cue for each of the five lowered flags, though only one panel was on the card.
    EXPECT_EQ(app.failureCues(), 5);
    EXPECT_EQ(overlay.shown(), "JunkConsentPrompt");  // the card leaves with its panel

    overlay.state.dismiss();  // nothing raised: nothing happens
    EXPECT_EQ(app.writes.size(), 5);
    EXPECT_EQ(app.failureCues(), 5);
}

TEST(ConfirmOverlay, EscapeIsAlwaysHandled) {
    FakeAppModel app;
    Overlay overlay(app);
    EXPECT_TRUE(overlay.state.escape());  // nothing up: still taken, nothing changes
    EXPECT_TRUE(app.writes.isEmpty());
    EXPECT_EQ(app.failureCues(), 0);
    // With a flag up, Escape acts as a dismissal: the flag goes down and one cue is played.
    raise(app, {"privacy.confirming"});
    EXPECT_TRUE(overlay.state.escape());
    EXPECT_FALSE(app.model("privacy")->confirming());
    EXPECT_EQ(app.failureCues(), 1);
}

TEST(ConfirmOverlay, WithSoundOffOrNoEngineDismissalIsSilent) {
    // The sound is switched off in both passes; the second also takes the engine away, so
    // dismissal has to lower the flags with a null sound as well.
    for (const bool engine : {true, false}) {
        FakeAppModel app;
        app.sound_.setEnabled(false);
        Overlay overlay(app);
        if (!engine) overlay.state.setSound(nullptr);
        raise(app, {"startup.confirming", "largeFiles.confirming"});
        overlay.state.dismiss();
        EXPECT_FALSE(overlay.state.up()) << engine;
        EXPECT_FALSE(app.model("startup")->confirming()) << engine;
        EXPECT_EQ(app.failureCues(), 0) << engine;
        EXPECT_EQ(app.device.starts, 0) << engine;
    }
}

TEST(ConfirmOverlay, AFreshPanelIsRaisedWhenItComesUpOrChanges) {
    FakeAppModel app;
    Overlay overlay(app);
    // The spy counts each time the state announces a fresh panel, which differs from up() turning
    // true: a change of panel while the overlay stays up counts too.
    QSignalSpy raised(&overlay.state, &ConfirmState::raised);
    raise(app, {"disk.confirming"});
    EXPECT_EQ(raised.count(), 1);
    raise(app, {"startup.confirming"});  // lower precedence: the card keeps its panel
    EXPECT_EQ(raised.count(), 1);
    // The junk panel stands before the disk one, so it replaces it on the card without the overlay
    // going down in between, and that is the second announcement.
    raise(app, {"junk.confirming"});
    EXPECT_EQ(raised.count(), 2);
    // This lowers the disk, startup and junk flags together. The junk flag has to be down first,
    // or raising it again below would change nothing.
    overlay.state.dismiss();
    raise(app, {"junk.confirming"});  // shown again after going down
    EXPECT_EQ(raised.count(), 3);
}

// QML sets a panel's request after the panel joined the overlay, and may set it again.
TEST(ConfirmOverlay, FollowsTheRequestAPanelHasNow) {
    FakeAppModel app;
    // Built by hand instead of through Overlay, which gives each panel its request before adding
    // it; here the panel joins with none.
    ConfirmState state;
    auto* panel = new ConfirmPanel(&state);
    state.addPanel(panel);
    // The flag goes up while the panel has no request, so the state has nothing to follow and
    // stays down.
    app.model("disk")->setConfirming(true);
    EXPECT_FALSE(state.up());
    panel->setRequest(app.model("disk")->confirmRequest());  // already raised: up at once
    EXPECT_TRUE(state.up());
    EXPECT_EQ(state.panel(), panel);
    // The disk flag is still raised here, yet the overlay goes down, because the panel now answers
    // to the junk request, whose flag is not up.
    panel->setRequest(app.model("junk")->confirmRequest());
    EXPECT_FALSE(state.up());
    // Lowering and raising the flag makes a real change each way, which would bring the overlay up
    // if the state still listened to the old request.
    app.model("disk")->setConfirming(false);
    app.model("disk")->setConfirming(true);  // the old request is no longer watched
    EXPECT_FALSE(state.up());
    app.model("junk")->setConfirming(true);
    EXPECT_TRUE(state.up());
    // Dismissal reaches only the request the panel has now: the junk flag falls, while the disk
    // flag raised above stays up.
    state.dismiss();
    EXPECT_FALSE(app.model("junk")->confirming());
    EXPECT_TRUE(app.model("disk")->confirming());
}

// A panel without its request or its view could never show: loading it fails, or says so.
TEST(ConfirmOverlay, APanelMissingItsRequestOrViewIsReported) {
    // `loads` tells whether the component yields an object at all, and `error` is a piece of text
    // that some collected message must contain.
    struct Row {
        const char* panel;
        bool loads;
        const char* error;
    };
    // Two kinds of mistake: a property left out stops the panel from being created, while a
    // request that is null or undefined lets it load and is only reported. `({}).confirmRequest`
    // reads a property that an empty object lacks, so it gives undefined, as a misspelt name on a
    // model would.
    const Row rows[] = {
        {"ConfirmPanel { component: Item {} }", false, "request"},
        {"ConfirmPanel { request: null; component: Item {} }", true, "has no request"},
        {"ConfirmPanel { request: ({}).confirmRequest; component: Item {} }", true,
         "has no request"},
        {"ConfirmPanel { request: null }", false, "component"},
    };
    for (const Row& row : rows) {
        QQmlEngine engine;
        setUpInterface(engine);
        // The messages are expected here and gathered below, so they are kept out of the test's
        // own output.
        engine.setOutputWarningsToStandardError(false);
        QStringList errors;
        // Messages come by two ways: what goes wrong in a running object arrives through this
        // signal, and what stops creation is read from component.errors() below. Both end in one
        // list, so a row need not say which way its message took.
        QObject::connect(&engine, &QQmlEngine::warnings, [&](const QList<QQmlError>& warnings) {
            for (const QQmlError& warning : warnings) errors << warning.toString();
        });
        QQmlComponent component(&engine);
        component.setData(QStringLiteral("import QtQuick\nimport Lumora.Ui\nConfirmOverlay { %1 }")
                              .arg(QLatin1String(row.panel))
                              .toUtf8(),
                          QUrl("qrc:/test/Panel.qml"));
        // create() returns null when a required property is missing, and otherwise an object the
        // caller owns, hence the unique_ptr.
        std::unique_ptr<QObject> overlay(component.create());
        for (const QQmlError& error : component.errors()) errors << error.toString();
        EXPECT_EQ(overlay != nullptr, row.loads) << row.panel;
        EXPECT_FALSE(errors.filter(QLatin1String(row.error)).isEmpty())
            << row.panel << ": " << errors.join('\n').toStdString();
    }
}

TEST(ConfirmButtons, OnePressLatchesBoth) {
    struct Row {
        bool keepsOpen;
        QString presses;  // c: cancel, k: confirm
        int cancels;
        int confirms;
        bool latched;
    };
    // With keepsOpen a confirm does not latch but a cancel still does: in "kkkck" the three
    // confirms run, the cancel latches, and the last k is dropped, leaving 3 confirms and 1
    // cancel.
    const Row rows[] = {
        {false, "kk", 0, 1, true},    // a quick second confirm does nothing
        {false, "ck", 1, 0, true},    // cancel, then confirm: confirm never runs
        {false, "cc", 1, 0, true},    //
        {true, "kkk", 0, 3, false},   // keeps open: every confirm runs
        {true, "kkkc", 1, 3, true},   // and cancel still works afterwards
        {true, "kkkck", 1, 3, true},  //
    };
    for (const Row& row : rows) {
        // A new latch for each row, since a latched one would swallow the presses of the next.
        ConfirmLatch latch;
        latch.setKeepsOpen(row.keepsOpen);
        int cancels = 0, confirms = 0;
        QObject::connect(&latch, &ConfirmLatch::cancel, [&] { ++cancels; });
        QObject::connect(&latch, &ConfirmLatch::confirm, [&] { ++confirms; });
        for (QChar press : row.presses) {
            if (press == 'c') latch.pressCancel();
            if (press == 'k') latch.pressConfirm();
        }
        EXPECT_EQ(cancels, row.cancels) << row.presses.toStdString();
        EXPECT_EQ(confirms, row.confirms) << row.presses.toStdString();
        EXPECT_EQ(latch.pressed(), row.latched) << row.presses.toStdString();
    }
}

TEST(ConfirmButtons, EscapeRouteAndLooks) {
    using confirm::EscapeRoute;
    // The first argument wins over the second: a cancel button that takes Escape is used even if
    // there is an escape action, the action comes next, and with neither the key is left to the
    // overlay.
    EXPECT_EQ(confirm::escapeRoute(true, false), EscapeRoute::cancelButton);
    EXPECT_EQ(confirm::escapeRoute(true, true), EscapeRoute::cancelButton);
    EXPECT_EQ(confirm::escapeRoute(false, true), EscapeRoute::escapeAction);
    EXPECT_EQ(confirm::escapeRoute(false, false), EscapeRoute::overlay);
    // The same choice as QML reaches it: a script function held in a QVariant counts as an escape
    // action, an invalid QVariant as none. The engine has to live as long as the function made in
    // it.
    QJSEngine engine;
    const QVariant function = QVariant::fromValue(engine.evaluate("(function() {})"));
    EXPECT_EQ(ConfirmStyle::escapeRoute(false, function), ConfirmStyle::routeEscapeAction());
    EXPECT_EQ(ConfirmStyle::escapeRoute(false, QVariant()), ConfirmStyle::routeOverlay());

    // The accent matters only to a button that is not destructive; the destructive fill is a fixed
    // red whatever accent is passed, and the text colour changes along with the fill.
    const QColor accent(91, 214, 232);
    EXPECT_EQ(confirm::confirmFill(true, accent), QColor(217, 60, 63));
    EXPECT_EQ(confirm::confirmText(true), QColor(Qt::white));
    EXPECT_EQ(confirm::confirmFill(false, accent), accent);
    EXPECT_EQ(confirm::confirmText(false), QColor(11, 12, 16));
}

// The panels report through two counters the tests read as screen.actions() and screen.changes().
// A confirm adds 1 to actions; the junk confirm's cancel adds 1 to changes, while the consent
// prompt's escape action adds 10, so the sum tells which of them ran. The handlers of the confirm
// panel lower the flag themselves; those of the consent prompt leave it up.
const char* overlayBody = R"(
    required property QtObject app
    Rectangle { anchors.fill: parent; color: "#1b3440"
        Text { x: 40; y: 40; text: "Содержимое раздела"; color: "white"; font.pixelSize: 22 } }
    ConfirmOverlay {
        id: overlay
        objectName: "overlay"
        anchors.fill: parent
        sound: window.app.sound
        ConfirmPanel {
            request: window.app.junk.consentRequest
            component: ConfirmButtons {
                width: 390
                confirmTitle: "Выдать доступ"
                cancelTitle: "Пропустить"
                cancelID: "junk.consent.skip"
                confirmID: "junk.consent.fullDiskAccess"
                cancelOnEscape: false
                escapeAction: function() { window.changes += 10 }
                confirmKeepsOpen: true
                onConfirm: window.actions++
            }
        }
        ConfirmPanel {
            request: window.app.junk.confirmRequest
            component: Column {
                spacing: 8
                Text { text: "Очистить 2,41\u00a0ГБ?"; color: Theme.text; font.pixelSize: 20; font.weight: Font.Bold }
                Text { width: 390; wrapMode: Text.Wrap; color: Theme.textSecondary; font.pixelSize: 13
                       text: "Выбранные файлы будут перемещены в Корзину. Приложения, которым они принадлежат, создадут их заново при необходимости." }
                ConfirmButtons {
                    width: 390
                    confirmTitle: "Очистить"
                    cancelTitle: "Отмена"
                    destructive: true
                    cancelID: "confirm.cancel"
                    confirmID: "confirm.ok"
                    onCancel: { window.changes++; window.app.junk.confirming = false }
                    onConfirm: { window.actions++; window.app.junk.confirming = false }
                }
            }
        }
        ConfirmPanel {
            request: window.app.disk.confirmRequest
            component: Text { text: "Удалить?"; color: Theme.text }
        }
    })";

// Presses a button as an assistive technology does, through its accessible press action.
void pressThroughAccessibility(QQuickItem* button) {
    // A failed assertion in this helper leaves only the helper, not the test that called it; the
    // null check keeps the next line from using a missing interface.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
    ASSERT_TRUE(accessible && accessible->actionInterface());
    // The action reaches the button directly, without a pointer or key event, so neither an item
    // lying over it nor the keyboard focus can stop it.
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// The overlay's screen over the given stand-in models.
QVariantMap over(FakeAppModel& app) {
    // The key fills the body's `required property QtObject app`. The pointer is stored as a plain
    // QObject*, the type that property has, and `app` must outlive the screen.
    return {{"app", QVariant::fromValue<QObject*>(&app)}};
}

TEST(ConfirmOverlayScreen, DestructivePanelConfirmsOnceAndEscapeCancels) {
    FakeAppModel app;
    Screen screen(overlayBody, {900, 600}, over(app));
    auto* overlay = screen.find("overlay");
    ASSERT_TRUE(overlay);
    EXPECT_FALSE(overlay->isVisible());

    app.model("junk")->setConfirming(true);
    // The buttons are looked up only after the flag is raised, since they belong to the panel's
    // component and not to the overlay itself.
    auto* ok = screen.find("confirm.ok");
    auto* cancel = screen.find("confirm.cancel");
    ASSERT_TRUE(ok && cancel);
    EXPECT_EQ(ok->width(), cancel->width());
    // The two buttons share the row's 390 points equally with a gap of 10 between them: 190 each.
    EXPECT_EQ(ok->width(), (390 - 10) / 2.0);
    const QImage image = screen.save("confirm-destructive");
    // Sampled 4 points below the button's top edge, not at its centre, where the title could cover
    // the fill. The point is mapped to the scene because the picture is of the whole window.
    const QPointF middle = ok->mapToScene(QPointF(ok->width() / 2, 4));
    const QColor red = image.pixelColor(middle.toPoint());
    // At 80 % the fill 217, 60, 63 alone gives about 174, 48 and 50, so red passes 150 whatever
    // lies behind, and the limit of 90 leaves room for a dark card to show through.
    EXPECT_GT(red.red(), 150);  // the fill at rest is at 80 % over the card
    EXPECT_LT(red.green(), 90);
    EXPECT_LT(red.blue(), 90);

    // Return confirms; a second press finds the buttons latched.
    QTest::keyClick(screen.window(), Qt::Key_Return);
    QTest::keyClick(screen.window(), Qt::Key_Return);
    EXPECT_EQ(screen.actions(), 1);
    EXPECT_FALSE(app.model("junk")->confirming());

    // Shown anew, the panel starts unlatched; Escape presses its cancel button.
    ASSERT_TRUE(testing::waitUntilEased(screen.window()));  // the card has gone
    app.model("junk")->setConfirming(true);
    ASSERT_TRUE(testing::waitUntilEased(screen.window()));  // and risen again
    QTest::keyClick(screen.window(), Qt::Key_Escape);
    // The panel's own cancel handler ran once: it added the 1 and lowered the flag. The earlier
    // confirm left this counter alone.
    EXPECT_EQ(screen.changes(), 1);
    EXPECT_FALSE(app.model("junk")->confirming());
    EXPECT_EQ(app.failureCues(), 0);  // the panel cancelled, the overlay did not dismiss
}

TEST(ConfirmOverlayScreen, BackdropClickDismissesAndConsentEscapeRunsItsAction) {
    FakeAppModel app;
    Screen screen(overlayBody, {900, 600}, over(app));
    auto* overlay = screen.find("overlay");
    ASSERT_TRUE(overlay);

    // Both flags are up, but the consent panel comes first in the body, so the disk panel waits
    // unseen behind it.
    app.model("junk")->setAskingConsent(true);
    app.model("disk")->setConfirming(true);
    auto* grant = screen.find("junk.consent.fullDiskAccess");
    ASSERT_TRUE(grant);
    ASSERT_TRUE(testing::waitUntilEased(screen.window()));  // the card at rest
    for (int i = 0; i < 3; ++i) screen.click(grant);
    EXPECT_EQ(screen.actions(), 3);  // keeps the panel open
    // The prompt sets cancelOnEscape to false and has an escapeAction, so the key runs that
    // function. It adds 10 and does not touch the flag, so the prompt stays up.
    QTest::keyClick(screen.window(), Qt::Key_Escape);
    EXPECT_EQ(screen.changes(), 10);  // the prompt's own escape, never cancel
    EXPECT_TRUE(app.model("junk")->askingConsent());

    screen.click(overlay, QPointF(20, 20));  // beside the card
    EXPECT_FALSE(app.model("junk")->askingConsent());
    EXPECT_FALSE(app.model("disk")->confirming());
    // One cue for the prompt on the card and one for the disk panel, whose flag was lowered
    // without its ever having been shown.
    EXPECT_EQ(app.failureCues(), 2);
}

TEST(ConfirmOverlayScreen, ADismissedPanelTakesNoMorePressesOrKeys) {
    FakeAppModel app;
    Screen screen(overlayBody, {900, 600}, over(app));
    auto* overlay = screen.find("overlay");
    ASSERT_TRUE(overlay);
    app.model("junk")->setConfirming(true);
    ASSERT_TRUE(testing::waitUntilEased(screen.window()));  // the card at rest
    // Both buttons are found while the card is at rest, because they are pressed below when it is
    // already leaving.
    auto* ok = screen.find("confirm.ok");
    auto* cancel = screen.find("confirm.cancel");
    ASSERT_TRUE(ok && cancel);
    screen.click(overlay, QPointF(20, 20));
    EXPECT_FALSE(app.model("junk")->confirming());
    pressThroughAccessibility(ok);  // an assistive technology's press counts as one too
    pressThroughAccessibility(cancel);
    QTest::keyClick(screen.window(), Qt::Key_Return);  // while the card leaves
    QTest::keyClick(screen.window(), Qt::Key_Escape);
    ASSERT_TRUE(testing::waitUntil([&] { return !overlay->isVisible(); }));
    QTest::keyClick(screen.window(), Qt::Key_Return);  // and once it is gone
    // The counters are what shows that no handler ran: the backdrop click had already lowered the
    // flag, so the flag could not tell.
    EXPECT_EQ(screen.actions(), 0);
    EXPECT_EQ(screen.changes(), 0);
    EXPECT_FALSE(overlay->isVisible());
}

// A panel taller than the window (its texts could not keep it lower) is drawn smaller, whole:
// the card's top and its buttons lie inside the window at its smallest size.
TEST(ConfirmOverlayScreen, APanelTallerThanTheWindowIsDrawnWhole) {
    FakeAppModel app;
    // This overlay has a single panel and no sound. Its rectangle alone is 900 high in a window of
    // 680, so the card cannot fit at full size.
    Screen screen(R"(
    required property QtObject app
    ConfirmOverlay {
        id: overlay
        objectName: "overlay"
        anchors.fill: parent
        ConfirmPanel {
            request: window.app.junk.confirmRequest
            component: Column {
                Rectangle { objectName: "tall"; width: 390; height: 900; color: "#40ffffff" }
                ConfirmButtons {
                    width: 390
                    confirmTitle: "Очистить"
                    cancelTitle: "Отмена"
                    cancelID: "confirm.cancel"
                    confirmID: "confirm.ok"
                }
            }
        }
    })",
                  {1040, 680}, over(app));
    app.model("junk")->setConfirming(true);
    ASSERT_TRUE(testing::waitUntilEased(screen.window()));
    screen.save("confirm-taller-than-the-window");
    auto* overlay = screen.find("overlay");
    ASSERT_TRUE(overlay);
    EXPECT_GE(overlay->property("cardTop").toDouble(), 0);
    EXPECT_LE(overlay->property("cardBottom").toDouble(), 680);
    // Mapping to the scene includes the scale the card is drawn at, so the test sees the size on
    // screen. The 900-high rectangle can lie inside 680 only if drawn at about 0.75 or less; the
    // buttons below it show that the foot of the panel is not cut off.
    const QRectF inside(0, 0, 1040, 680);
    for (const char* name : {"tall", "confirm.cancel", "confirm.ok"}) {
        QQuickItem* item = screen.find(name);
        ASSERT_TRUE(item) << name;
        const QRectF shown = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        EXPECT_TRUE(inside.contains(shown))
            << name << " at " << shown.y() << " to " << shown.bottom();
    }
}

}  // namespace
}  // namespace lumora::app
