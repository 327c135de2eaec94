// The large files results as a user works them: the removal-mode switch, the tick-all button
// with nothing listed, the row's menu (made when it opens), what the card and the sidebar leave
// clear of the action bar, and the bar whole at the least window in every language. The model
// runs over the shell's fakes with scripted passes; the view is offscreen.
#include <QColor>
#include <QQuickItem>
#include <QTest>

#include <functional>

#include "LargeFilesFixture.h"
#include "LargeFilesWindow.h"
#include "app/kit/text/Lumora.h"
#include "app/shell/model/InterfaceLanguages.h"
#include "app/shell/window/InterfaceTranslations.h"

namespace lumora::app::testing {
namespace {

// The content area beside the application's sidebar in a window of its first size.
constexpr int contentWidth = 844;

constexpr const char* sectionView = R"(
    LargeFilesSectionView {
        anchors.fill: parent
        anchors.topMargin: 52
        model: window.model
    })";

// The first visible item below `item` that `match` accepts.
QQuickItem* findItem(QQuickItem* item, const std::function<bool(QQuickItem*)>& match) {
    if (!item->isVisible()) return nullptr;
    if (match(item)) return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = findItem(child, match)) return found;
    return nullptr;
}

QRectF sceneRect(const QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

class ResultsView : public LargeFilesFixture {
  protected:
    // A scan whose quick pass lists three films; the walk is held, then let go.
    void showResults(int width = contentWidth) {
        passes.quick = {file("Movies/a.mov", 3'000'000'000), file("Movies/b.mov", 300'000'000),
                        file("Movies/c.mov", 60'000'000)};
        scanToResults();
        finishWalk();
        window = std::make_unique<LargeFilesWindow>(large(), sectionView, width);
        ASSERT_TRUE(window->window());
        ASSERT_TRUE(LargeFilesWindow::waitUntil([&] { return window->find("largeFiles.list"); }));
    }
    QString buttonTitle() {
        QQuickItem* button = window->find("action.primary");
        QQuickItem* label =
            button ? findItem(button, [](QQuickItem* i) { return i->property("text").isValid(); })
                   : nullptr;
        return label ? label->property("text").toString() : QString();
    }

    std::unique_ptr<LargeFilesWindow> window;
};

TEST_F(ResultsView, TheSwitchFlipsTheRemovalModeAtEachClick) {
    showResults();
    ASSERT_FALSE(large().deleteImmediately());
    EXPECT_EQ(buttonTitle(), QStringLiteral("В Корзину"));
    for (const bool expected : {true, false}) {
        sound->cues.clear();
        ASSERT_TRUE(window->click("largeFiles.deleteImmediately"));
        EXPECT_EQ(large().deleteImmediately(), expected);
        EXPECT_EQ(buttonTitle(),
                  expected ? QStringLiteral("Удалить") : QStringLiteral("В Корзину"));
        EXPECT_EQ(cues(), std::vector<SoundCue>{SoundCue::click});
    }
    window->save("results-delete-switch");
}

TEST_F(ResultsView, TickAllIsOffWhileNothingIsListed) {
    // Nothing found: the empty state, and a tick-all that does nothing and says so.
    scanToResults();
    finishWalk();
    window = std::make_unique<LargeFilesWindow>(large(), sectionView, contentWidth);
    ASSERT_TRUE(window->window());
    ASSERT_TRUE(LargeFilesWindow::waitUntil([&] { return window->find("largeFiles.empty"); }));
    QQuickItem* toggleAll = window->find("largeFiles.toggleAll");
    ASSERT_TRUE(toggleAll);
    EXPECT_FALSE(toggleAll->isEnabled());
    window->save("results-empty");

    // Files listed: it ticks them all.
    large().resetToIntro();
    passes.quick = {file("Movies/a.mov", 300'000'000)};
    scanToResults();
    finishWalk();
    ASSERT_TRUE(LargeFilesWindow::waitUntil([&] { return window->find("largeFiles.list"); }));
    toggleAll = window->find("largeFiles.toggleAll");
    ASSERT_TRUE(toggleAll);
    EXPECT_TRUE(toggleAll->isEnabled());
    ASSERT_TRUE(window->click("largeFiles.toggleAll"));
    EXPECT_EQ(large().checked().size(), 1u);
}

TEST_F(ResultsView, TheRowsMenuIsTheDarkOneAndShowsTheFileInItsFolder) {
    showResults();
    QQuickItem* check = window->find("largeFiles.file.b.mov");
    ASSERT_TRUE(check);
    const QPointF inRow = check->mapToScene(QPointF(check->width() + 200, check->height() / 2));
    QTest::mouseClick(window->window(), Qt::RightButton, {}, inRow.toPoint());
    QQuickItem* item = nullptr;
    ASSERT_TRUE(LargeFilesWindow::waitUntil([&] {
        item = findItem(window->window()->contentItem(), [](QQuickItem* i) {
            return i->inherits("QQuickMenuItem") &&
                   i->property("text").toString() == QStringLiteral("Показать в папке");
        });
        return item != nullptr;
    }));
    QObject* menu = item->property("menu").value<QObject*>();
    ASSERT_TRUE(menu);
    auto* background = menu->property("background").value<QQuickItem*>();
    ASSERT_TRUE(background);
    EXPECT_LT(background->property("color").value<QColor>().lightnessF(), 0.3);
    window->save("results-row-menu", 300);

    const QPointF middle(item->width() / 2, item->height() / 2);
    QTest::mouseClick(window->window(), Qt::LeftButton, {}, item->mapToScene(middle).toPoint());
    ASSERT_TRUE(LargeFilesWindow::waitUntil([&] { return !workspace.asked.empty(); }));
    EXPECT_EQ(workspace.asked,
              std::vector<std::string>{"reveal " +
                                       mac.path(lumora::testing::MacTree::home, "Movies/b.mov")});
}

// The menus made in the window: popups hang off the items they were declared in.
int menusMade(QQuickItem* item) {
    int made = 0;
    for (const QObject* child : item->children())
        if (child->inherits("QQuickMenu")) ++made;
    for (QQuickItem* child : item->childItems()) made += menusMade(child);
    return made;
}

// The listing's arrival makes no menu: a row makes its own when it is first asked for.
TEST_F(ResultsView, ARowMakesItsMenuOnlyWhenItOpens) {
    showResults();
    ASSERT_TRUE(window->find("largeFiles.file.c.mov"));
    EXPECT_EQ(menusMade(window->window()->contentItem()), 0);

    QQuickItem* check = window->find("largeFiles.file.a.mov");
    ASSERT_TRUE(check);
    const QPointF inRow = check->mapToScene(QPointF(check->width() + 200, check->height() / 2));
    for (int opening = 0; opening < 2; ++opening) {
        QTest::mouseClick(window->window(), Qt::RightButton, {}, inRow.toPoint());
        ASSERT_TRUE(window->waitUntilSettled(QStringLiteral("largeFiles.file.reveal")));
        EXPECT_EQ(menusMade(window->window()->contentItem()), 1);
        QTest::keyClick(window->window(), Qt::Key_Escape);
        ASSERT_TRUE(LargeFilesWindow::waitUntil(
            [&] { return !window->find(QStringLiteral("largeFiles.file.reveal")); }));
    }
}

// Every filter's count shows, the last one too: none lies under the floating action bar.
TEST_F(ResultsView, TheSidebarsLastCountIsClearOfTheActionBar) {
    showResults();
    QQuickItem* bar = window->find("largeFiles.actionBar");
    QQuickItem* last = window->find("largeFiles.filter.lastWeek");
    ASSERT_TRUE(bar && last);
    const QRectF row = sceneRect(last);
    EXPECT_LE(row.bottom(), window->window()->height());
    EXPECT_FALSE(row.intersects(sceneRect(bar))) << "the last filter row ends at " << row.bottom()
                                                 << ", the bar starts at " << sceneRect(bar).top();
    window->save("results-sidebar");
}

// The least window (1040 by 680) leaves the section 784 by 628 under the header. There, in every
// language, the action bar of a removal to the Trash with a file ticked lies whole inside the
// window, and its switch, button and texts whole inside the bar, none cut or elided.
TEST_F(ResultsView, TheTrashActionBarFitsTheLeastWindowInEveryLanguage) {
    for (const InterfaceLanguage& language : interfaceLanguages) {
        const std::string code(language.code);
        SCOPED_TRACE(code);
        InterfaceTranslations translations(code);
        ASSERT_TRUE(code == "ru" || translations.loaded());
        large().resetToIntro();
        showResults(784);
        window->window()->setHeight(680);
        if (large().checked().empty()) {
            ASSERT_TRUE(window->click("largeFiles.file.a.mov"));
        }
        ASSERT_EQ(large().checked().size(), 1u);
        ASSERT_FALSE(large().deleteImmediately());
        EXPECT_EQ(buttonTitle(), Lumora::tr("В Корзину"));
        QQuickItem* bar = window->find("largeFiles.actionBar");
        ASSERT_TRUE(bar);
        ASSERT_TRUE(LargeFilesWindow::waitUntil(
            [&] { return bar->property("presence").toDouble() == 1 && window->waitUntilStill(); }));
        ASSERT_TRUE(window->waitUntilEased()) << "the bar's width eases to the new total";

        // The capsule is the bar's one item; its shadows reach past it by design.
        ASSERT_FALSE(bar->childItems().isEmpty());
        const QRectF capsule = sceneRect(bar->childItems().first());
        EXPECT_GE(capsule.left(), -0.5);
        EXPECT_LE(capsule.right(), window->window()->width() + 0.5)
            << "the bar reaches " << capsule.left() << " to " << capsule.right();
        std::vector<QQuickItem*> controls{window->find("action.primary"),
                                          window->find("largeFiles.deleteImmediately")};
        std::function<void(QQuickItem*)> texts = [&](QQuickItem* item) {
            if (!item->isVisible()) return;
            if (item->inherits("QQuickText") && item->width() > 0) controls.push_back(item);
            for (QQuickItem* child : item->childItems()) texts(child);
        };
        texts(bar);
        for (QQuickItem* control : controls) {
            ASSERT_TRUE(control);
            const QString name = control->objectName().isEmpty()
                                     ? control->property("text").toString()
                                     : control->objectName();
            SCOPED_TRACE(name.toStdString());
            const QRectF box = sceneRect(control);
            EXPECT_TRUE(capsule.adjusted(-0.5, -0.5, 0.5, 0.5).contains(box))
                << "it reaches " << box.left() << " to " << box.right();
            EXPECT_FALSE(control->property("truncated").toBool());
            if (control->inherits("QQuickText") && control->property("wrapMode").toInt() == 0) {
                EXPECT_LE(control->implicitWidth(), control->width() + 1);
            }
        }
        window->save(QStringLiteral("trash-bar-784-%1").arg(QString::fromUtf8(language.file)));
        window.reset();
    }
    InterfaceTranslations russian("ru");  // the other tests run in Russian
}

}  // namespace
}  // namespace lumora::app::testing
