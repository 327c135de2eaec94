// The folder chooser on a desktop without a native one: Qt's own dialog must load (it needs the
// folder list module) and open in the picker's start folder, or "Выбрать папку…" does nothing.
#include <gtest/gtest.h>
#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>

#include "app/kit/theme/UiSetup.h"
#include "app/sections/largefiles/LargeFilesModel.h"
#include "app/sections/largefiles/LargeFilesSection.h"
#include "app/shell/desktop/FolderPicker.h"
#include "shell/ShellFixture.h"
#include "support/TempTree.h"

namespace lumora::app::testing {
namespace {

// Given a start folder, the dialog opens there; without one, in the home folder, never in the
// process's working folder.
TEST(FolderDialogView, OpensInTheStartFolderOrHomeWithTheAcceptLabel) {
    lumora::testing::TempTree tree;
    tree.folder("home/Movies");
    tree.folder("work");
    const QString working = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(tree.path("work"))));
    for (const bool given : {true, false}) {
        SCOPED_TRACE(given ? "a start folder" : "none");
        FolderDialogPicker picker(given ? tree.path("home") : std::string());
        QQmlEngine engine;
        setUpInterface(engine);
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Lumora.Ui\nFolderDialog {}", QUrl());
        ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
        std::unique_ptr<QObject> view(component.createWithInitialProperties(
            {{"picker", QVariant::fromValue<QObject*>(&picker)}}));
        ASSERT_TRUE(view);
        QObject* dialog = nullptr;
        for (QObject* child : view->children())
            if (child->property("acceptLabel").isValid()) dialog = child;
        ASSERT_TRUE(dialog);

        picker.pick({QStringLiteral("Искать здесь"), false}, [](std::optional<QList<QUrl>>) {});
        QTRY_VERIFY_WITH_TIMEOUT(dialog->property("visible").toBool(), 2000);
        EXPECT_EQ(dialog->property("acceptLabel").toString(), QStringLiteral("Искать здесь"));
        EXPECT_EQ(dialog->property("currentFolder").toUrl(),
                  given ? QUrl::fromLocalFile(QString::fromStdString(tree.path("home")))
                        : QUrl::fromLocalFile(QDir::homePath()));
    }
    QDir::setCurrent(working);
}

// The dialog in a window, as the user meets it: "Искать здесь" answers the folder shown unless
// one of its folders was chosen in the list.
class FolderDialogInWindow : public ::testing::Test {
  protected:
    FolderDialogInWindow() : picker(tree.path("home")) {
        tree.folder("home/Movies");
        tree.folder("home/Music");
        setUpInterface(engine);
        QQmlComponent component(&engine);
        component.setData(R"(
import QtQuick
import QtQuick.Window
import Lumora.Ui
Window {
    id: window
    width: 900
    height: 700
    visible: true
    required property QtObject picker
    FolderDialog { picker: window.picker }
})",
                          QUrl());
        if (!component.isReady()) {
            ADD_FAILURE() << component.errorString().toStdString();
            return;
        }
        window.reset(qobject_cast<QQuickWindow*>(component.createWithInitialProperties(
            {{"picker", QVariant::fromValue<QObject*>(&picker)}})));
    }

    // Waits for a visible item `match` accepts; null when none came.
    QQuickItem* await(const std::function<bool(QQuickItem*)>& match) {
        std::function<QQuickItem*(QQuickItem*)> walk = [&](QQuickItem* item) -> QQuickItem* {
            if (!item->isVisible()) return nullptr;
            if (match(item)) return item;
            for (QQuickItem* child : item->childItems())
                if (QQuickItem* found = walk(child)) return found;
            return nullptr;
        };
        QQuickItem* item = nullptr;
        for (int turn = 0; turn < 500 && !(item = walk(window->contentItem())); ++turn)
            QTest::qWait(20);
        return item;
    }
    // Clicks (or double-clicks) the middle of the item `match` accepts; false when none came.
    bool click(const std::function<bool(QQuickItem*)>& match, bool twice = false) {
        QQuickItem* item = await(match);
        if (!item) return false;
        const QPoint middle =
            item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        if (twice)
            QTest::mouseDClick(window.get(), Qt::LeftButton, {}, middle);
        else
            QTest::mouseClick(window.get(), Qt::LeftButton, {}, middle);
        QTest::qWait(30);
        return true;
    }
    static std::function<bool(QQuickItem*)> listed(const QUrl& folder) {
        return [folder](QQuickItem* item) {
            return item->inherits("QQuickAbstractButton") &&
                   item->property("file").toUrl() == folder;
        };
    }
    bool clickSearchHere() {
        return click([](QQuickItem* item) {
            return item->inherits("QQuickAbstractButton") &&
                   item->property("text").toString() == QStringLiteral("Искать здесь");
        });
    }
    // A click chooses a listed folder, a double click opens it.
    bool clickListed(const std::string& relative, bool opens = false) {
        return click(listed(url(relative)), opens);
    }
    void ask() {
        picker.pick({QStringLiteral("Искать здесь"), false},
                    [this](std::optional<QList<QUrl>> urls) { answer = std::move(urls); });
    }
    std::vector<std::string> answered() const {
        std::vector<std::string> paths;
        if (answer)
            for (const QUrl& url : *answer) paths.push_back(url.toLocalFile().toStdString());
        return paths;
    }
    QUrl url(const std::string& relative) const {
        return QUrl::fromLocalFile(QString::fromStdString(tree.path(relative)));
    }

    lumora::testing::TempTree tree;
    FolderDialogPicker picker;
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    std::optional<QList<QUrl>> answer;
};

TEST_F(FolderDialogInWindow, SearchHereWithNothingChosenTakesTheFolderShown) {
    ASSERT_TRUE(window);
    ask();
    ASSERT_TRUE(clickSearchHere());
    QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), 5000);
    EXPECT_EQ(answered(), std::vector<std::string>{tree.path("home")});
}

TEST_F(FolderDialogInWindow, SearchHereTakesTheFolderChosenInTheList) {
    ASSERT_TRUE(window);
    ask();
    ASSERT_TRUE(clickListed("home/Music"));
    ASSERT_TRUE(clickSearchHere());
    QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), 5000);
    EXPECT_EQ(answered(), std::vector<std::string>{tree.path("home/Music")});
}

TEST_F(FolderDialogInWindow, SearchHereInAFolderOpenedFromTheListTakesThatFolder) {
    ASSERT_TRUE(window);
    tree.folder("home/Movies/2019");
    ask();
    ASSERT_TRUE(clickListed("home/Movies", true));
    ASSERT_TRUE(await(listed(url("home/Movies/2019"))));
    ASSERT_TRUE(clickSearchHere());
    QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), 5000);
    EXPECT_EQ(answered(), std::vector<std::string>{tree.path("home/Movies")});
}

// The section's chooser starts in the user's home folder, the sandbox's in test mode.
class FolderPickerStart : public ShellFixture {};

TEST_F(FolderPickerStart, TheSectionsChooserStartsInTheHomeFolder) {
    realHome = "/home/someone";
    ShellEnvironment env = environment();
    env.sections[AppSection::largeFiles] = largeFilesSectionFactory();
    AppModel app(bundled, std::move(env));
    while (app.helper().statusPending())
        if (!dispatcher.awaitMain()) return ADD_FAILURE() << "the helper's state never came";
    auto* section = dynamic_cast<LargeFilesModel*>(&app.sectionModel(AppSection::largeFiles));
    ASSERT_TRUE(section);
    EXPECT_EQ(section->folderPicker()->property("startFolder").toUrl(),
              QUrl::fromLocalFile(QStringLiteral("/home/someone")));
}

}  // namespace
}  // namespace lumora::app::testing
