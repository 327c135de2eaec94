// The junk section's panels offscreen, outside test mode: the waiting-applications panel as
// its quit button moves from asking to waiting to forcing, many applications left open in the
// least window (the panel and the done screen's note), and the Full Disk Access question
// answered by skipping the protected places.
#include "JunkFixture.h"
#include "JunkWindow.h"
#include "app/shell/window/InterfaceTranslations.h"

namespace lumora::app::testing {
namespace {

using engine::JunkCategoryID;
using Phase = JunkModel::Phase;

class JunkPanelsView : public JunkFixture {};

QString text(QQuickItem* item) {
    return item ? item->property("text").toString() : QString();
}

TEST_F(JunkPanelsView, TheWaitingPanelAsksThenWaitsThenForcesAndLeavesTheRest) {
    workspace.running = {{100, "/Applications/Acme.app", "com.acme", "Acme"},
                         {101, "/Applications/Zeta.app", "com.zeta", "Zeta"}};
    scan.result = {{JunkCategoryID::userCaches,
                    {leaf("Library/Caches/com.acme/c", 10'000, "com.acme"),
                     leaf("Library/Caches/com.zeta/c", 300'000, "com.zeta")}}};
    scanToResults();
    cleanThrough();
    ASSERT_EQ(junk().currentPhase(), Phase::waitingForApps);
    JunkWindow window(junk(), R"(
    WaitingAppsPanel { anchors.fill: parent; model: window.junk }
)");
    ASSERT_TRUE(window.window());
    ASSERT_TRUE(window.find("junk.waiting.com.zeta"));
    ASSERT_TRUE(window.find("junk.waiting.com.acme"));
    QQuickItem* quit = window.find("junk.waiting.quit");
    ASSERT_TRUE(quit);
    EXPECT_TRUE(quit->isEnabled());
    window.save("waiting-1");

    ASSERT_TRUE(window.click("junk.waiting.quit"));
    EXPECT_EQ(workspace.asked.size(), 2u);
    EXPECT_FALSE(quit->isEnabled());
    window.save("waiting-2-closing");
    clock->advance(JunkModel::stillOpenSeconds);
    EXPECT_TRUE(quit->isEnabled());
    window.save("waiting-3-still-open");
    ASSERT_TRUE(window.click("junk.waiting.quit"));
    EXPECT_EQ(workspace.asked.back(), "forceQuit /Applications/Acme.app");

    ASSERT_TRUE(window.click("junk.waiting.leave"));
    EXPECT_EQ(junk().currentPhase(), Phase::done);
    EXPECT_EQ(junk().skippedForRunningApps(), (std::vector<std::string>{"Acme", "Zeta"}));
}

QRectF sceneRect(const QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// Where `item` (named `name`) is not shown whole inside `area`, a line saying so.
QStringList outside(QQuickItem* item, const QString& name, const QRectF& area) {
    if (!item || !item->isVisible()) return {name + " is not shown"};
    const QRectF box = sceneRect(item);
    if (area.adjusted(-0.5, -0.5, 0.5, 0.5).contains(box)) return {};
    return {QStringLiteral("%1 lies at %2,%3 to %4,%5, outside %6,%7 to %8,%9")
                .arg(name)
                .arg(box.left())
                .arg(box.top())
                .arg(box.right())
                .arg(box.bottom())
                .arg(area.left())
                .arg(area.top())
                .arg(area.right())
                .arg(area.bottom())};
}

// Many applications left open, in languages whose words take room: in the least window the
// waiting panel keeps its title, its note and both buttons inside the window and scrolls its
// list to the last application; the done screen's note, naming them, folds inside the content
// area beside the sidebar, the screen's art and finish button still in view.
TEST(JunkPanelsFit, ManyOpenApplicationsFitTheLeastWindow) {
    // The other tests run in Russian, whatever becomes of this one.
    struct BackToRussian {
        ~BackToRussian() { InterfaceTranslations russian("ru"); }
    } backToRussian;
    const QSize least(1040, 680);
    const int sidebar = 256;  // the content area's left edge in the application's window
    const int header = 52;    // the section's header bar above its view
    for (const char* language : {"tr", "ja"}) {
        for (const int count : {16, 40}) {
            const QString where = QStringLiteral("%1, %2 applications").arg(language).arg(count);
            SCOPED_TRACE(where.toStdString());
            InterfaceTranslations translations(language);
            JunkCase t;
            std::vector<engine::JunkEntry> caches;
            for (int i = 0; i < count; ++i) {
                const std::string id = "com.maker.app" + std::to_string(i);
                const std::string name = (i % 3 == 0 ? "Fotoğraf Düzenleyici Pro " : "Uygulama ") +
                                         std::to_string(i + 1);
                t.workspace.running.push_back(
                    {100 + i, "/Applications/" + name + ".app", id, name});
                // Largest first: the first application heads the list, the last ends it.
                caches.push_back(t.leaf("Library/Caches/" + id + "/c", 90'000 - i, id));
            }
            t.scan.result = {{engine::JunkCategoryID::userCaches, caches}};
            t.scanToResults();
            t.cleanThrough();
            ASSERT_EQ(t.junk().currentPhase(), Phase::waitingForApps);

            QStringList found;
            {
                JunkWindow window(t.junk(), R"(
    WaitingAppsPanel { anchors.fill: parent; model: window.junk }
)");
                ASSERT_TRUE(window.window());
                window.window()->resize(least);
                ASSERT_TRUE(JunkWindow::waitUntil(
                    [&] { return window.window()->contentItem()->size() == QSizeF(least); }));
                ASSERT_TRUE(window.waitUntilStill());
                ASSERT_TRUE(window.waitUntilEased());
                const QRectF inside(QPointF(0, 0), QSizeF(least));
                for (const char* name : {"junk.waiting.title", "junk.waiting.note",
                                         "junk.waiting.leave", "junk.waiting.quit"})
                    found << outside(window.find(name), name, inside);
                QQuickItem* note = window.find("junk.waiting.note");
                if (note && note->property("contentHeight").toDouble() > note->height() + 0.5)
                    found << QStringLiteral("the note is cut");
                // The list scrolls to its last application, which then shows whole in it.
                if (QQuickItem* list = window.find("junk.waiting.list")) {
                    const double end = list->property("contentHeight").toDouble() - list->height();
                    EXPECT_GT(end, 0);
                    list->setProperty("contentY", end);
                    ASSERT_TRUE(window.waitUntilLaidOut());
                    const QString last =
                        QStringLiteral("junk.waiting.com.maker.app%1").arg(count - 1);
                    found << outside(window.find(last), last, sceneRect(list));
                } else {
                    found << QStringLiteral("the applications do not scroll");
                }
                window.save(QStringLiteral("waiting-%1-%2-1040").arg(language).arg(count), 0);
                ASSERT_TRUE(window.click("junk.waiting.leave"));
            }
            ASSERT_EQ(t.junk().currentPhase(), Phase::done);

            // The section's view in the content area of the least window.
            JunkWindow window(t.junk(), QStringLiteral(R"(
    JunkSectionView { anchors.fill: parent; anchors.topMargin: %1; model: window.junk }
)")
                                            .arg(header));
            ASSERT_TRUE(window.window());
            const QSize content(least.width() - sidebar, least.height());
            window.window()->resize(content);
            ASSERT_TRUE(JunkWindow::waitUntil([&] {
                QQuickItem* finish = window.find("done.finish");
                return window.window()->contentItem()->size() == QSizeF(content) && finish &&
                       finish->isVisible();
            }));
            ASSERT_TRUE(window.waitUntilStill());
            ASSERT_TRUE(window.waitUntilEased());
            const QRectF area(0, header, content.width(), content.height() - header);
            found << outside(window.find("sectionArt"), "the done art", area);
            found << outside(window.find("done.note"), "the done note", area);
            found << outside(window.find("done.finish"), "the finish button", area);
            QQuickItem* doneNote = window.find("done.note");
            if (doneNote &&
                (doneNote->property("truncated").toBool() ||
                 doneNote->property("contentWidth").toDouble() > doneNote->width() + 0.5))
                found << QStringLiteral("the done note is cut");
            window.save(QStringLiteral("done-note-%1-%2-1040").arg(language).arg(count), 0);
            for (const QString& line : found) ADD_FAILURE() << line.toStdString();
        }
    }
}

TEST_F(JunkPanelsView, SkippingTheQuestionScansWithoutTheProtectedPlaces) {
    access = false;
    junk().scanTapped();
    ASSERT_TRUE(junk().askingConsent());
    JunkWindow window(junk(), R"(
    ConfirmOverlay {
        anchors.fill: parent
        ConfirmPanel {
            request: window.junk.consentRequest
            component: JunkConsentPrompt { model: window.junk }
        }
    }
)");
    ASSERT_TRUE(window.window());
    EXPECT_EQ(text(window.find("junk.consent.title")), "Нужен полный доступ к диску");
    window.save("consent");
    ASSERT_TRUE(window.click("junk.consent.fullDiskAccess"));
    EXPECT_TRUE(junk().askingConsent());  // the prompt stays
    ASSERT_TRUE(window.click("junk.consent.skip"));
    EXPECT_FALSE(junk().askingConsent());
    runUntil([&] { return junk().currentPhase() == Phase::results; });
    EXPECT_EQ(scan.skipsConsentPlaces(), std::vector<bool>{true});
}

}  // namespace
}  // namespace lumora::app::testing
