// The folder chooser on a desktop without a portal: it must load and open in the picker's start
// folder, or "Выбрать папку…" does nothing; its path can be typed, and a path that names no folder
// is refused with the reason, the typed text kept.
#include <gtest/gtest.h>
#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <unistd.h>

#include <functional>
#include <memory>
#include <optional>

#include "app/kit/theme/UiSetup.h"
#include "app/sections/largefiles/LargeFilesModel.h"
#include "app/sections/largefiles/LargeFilesSection.h"
#include "app/shell/desktop/FolderPicker.h"
#include "app/shell/runtime/Dispatcher.h"
#include "shell/ShellFixture.h"
#include "support/StalledMount.h"
#include "support/TempTree.h"
#include "support/WindowSettling.h"

namespace lumora::app::testing {
namespace {

using lumora::testing::StalledMount;

// The chooser in a window, as the user meets it.
class FolderDialogInWindow : public ::testing::Test {
  protected:
    FolderDialogInWindow() : picker(dispatcher, tree.path("home")) {
        tree.folder("home/Movies");
        tree.folder("home/Music");
        setUpInterface(engine);
    }

    // Shows a window with the chooser of `shown`; false when it did not load.
    bool open(FolderDialogPicker& shown) {
        window.reset();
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
            return false;
        }
        window.reset(qobject_cast<QQuickWindow*>(component.createWithInitialProperties(
            {{"picker", QVariant::fromValue<QObject*>(&shown)}})));
        return window && QTest::qWaitForWindowExposed(window.get());
    }
    QObject* sheet() const { return window->findChild<QObject*>(QStringLiteral("folder.sheet")); }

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
        waitUntil([&] { return (item = walk(window->contentItem())) != nullptr; });
        return item;
    }
    static std::function<bool(QQuickItem*)> named(const QString& name) {
        return [name](QQuickItem* item) { return item->objectName() == name; };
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
        return waitUntilLaidOut(window.get());
    }
    static std::function<bool(QQuickItem*)> listed(const QUrl& folder) {
        return [folder](QQuickItem* item) {
            return item->objectName() == QStringLiteral("folder.entry") &&
                   item->property("file").toUrl() == folder;
        };
    }
    bool clickSearchHere() { return click(named(QStringLiteral("folder.accept"))); }
    // A click chooses a listed folder, a double click opens it.
    bool clickListed(const std::string& relative, bool opens = false) {
        return click(listed(url(relative)), opens);
    }
    // Replaces the path in the field with `text`, typed key by key; Enter after it when asked.
    bool type(const QString& text, bool enter = false) {
        if (!click(named(QStringLiteral("folder.path")))) return false;
        QTest::keyClick(window.get(), Qt::Key_A, Qt::ControlModifier);
        for (const QChar typed : text)
            QTest::sendKeyEvent(QTest::Click, window.get(), Qt::Key_unknown, QString(typed),
                                Qt::NoModifier);
        if (enter) QTest::keyClick(window.get(), Qt::Key_Return);
        return true;
    }
    QString field() {
        QQuickItem* path = await(named(QStringLiteral("folder.path")));
        return path ? path->property("text").toString() : QString();
    }
    void ask() {
        picker.pick({QStringLiteral("Искать здесь"), false},
                    [this](std::optional<QList<QUrl>> urls) {
                        ++answers;
                        answer = std::move(urls);
                    });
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
    QtDispatcher dispatcher;
    FolderDialogPicker picker;
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    int answers = 0;
    std::optional<QList<QUrl>> answer;
};

// Given a start folder, the chooser opens there; without one, in the home folder, never in the
// process's working folder.
TEST_F(FolderDialogInWindow, OpensInTheStartFolderOrHomeWithTheAcceptLabel) {
    tree.folder("work");
    const QString working = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(tree.path("work"))));
    for (const bool given : {true, false}) {
        SCOPED_TRACE(given ? "a start folder" : "none");
        FolderDialogPicker shown(dispatcher, given ? tree.path("home") : std::string());
        ASSERT_TRUE(open(shown));
        shown.pick({QStringLiteral("Искать здесь"), false}, [](std::optional<QList<QUrl>>) {});
        ASSERT_TRUE(sheet());
        QTRY_VERIFY_WITH_TIMEOUT(sheet()->property("visible").toBool(), settleLimitMs);
        EXPECT_EQ(sheet()->property("acceptLabel").toString(), QStringLiteral("Искать здесь"));
        const QString home = given ? QString::fromStdString(tree.path("home")) : QDir::homePath();
        EXPECT_EQ(sheet()->property("currentFolder").toUrl(), QUrl::fromLocalFile(home));
        EXPECT_EQ(field(), home);
        QQuickItem* accept = await(named(QStringLiteral("folder.accept")));
        ASSERT_TRUE(accept);
        EXPECT_EQ(accept->property("title").toString(), QStringLiteral("Искать здесь"));
    }
    QDir::setCurrent(working);
}

TEST_F(FolderDialogInWindow, SearchHereWithNothingChosenTakesTheFolderShown) {
    ASSERT_TRUE(open(picker));
    ask();
    ASSERT_TRUE(clickSearchHere());
    QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), settleLimitMs);
    EXPECT_EQ(answered(), std::vector<std::string>{tree.path("home")});
}

TEST_F(FolderDialogInWindow, SearchHereTakesTheFolderChosenInTheList) {
    ASSERT_TRUE(open(picker));
    ask();
    ASSERT_TRUE(clickListed("home/Music"));
    ASSERT_TRUE(clickSearchHere());
    QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), settleLimitMs);
    EXPECT_EQ(answered(), std::vector<std::string>{tree.path("home/Music")});
}

TEST_F(FolderDialogInWindow, SearchHereInAFolderOpenedFromTheListTakesThatFolder) {
    ASSERT_TRUE(open(picker));
    tree.folder("home/Movies/2019");
    ask();
    ASSERT_TRUE(clickListed("home/Movies", true));
    ASSERT_TRUE(await(listed(url("home/Movies/2019"))));
    ASSERT_TRUE(clickSearchHere());
    QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), settleLimitMs);
    EXPECT_EQ(answered(), std::vector<std::string>{tree.path("home/Movies")});
}

// Up from a folder removed while it is shown goes to its parent, never to the program's own
// working folder.
TEST_F(FolderDialogInWindow, UpFromAFolderRemovedMeanwhileShowsItsParent) {
    ASSERT_TRUE(open(picker));
    ask();
    ASSERT_TRUE(clickListed("home/Movies", true));
    QTRY_COMPARE_WITH_TIMEOUT(sheet()->property("currentFolder").toUrl(), url("home/Movies"),
                              settleLimitMs);
    ASSERT_TRUE(QDir(QString::fromStdString(tree.path("home/Movies"))).removeRecursively());
    ASSERT_TRUE(click(named(QStringLiteral("folder.up"))));
    QTRY_COMPARE_WITH_TIMEOUT(sheet()->property("currentFolder").toUrl(), url("home"),
                              settleLimitMs);
    EXPECT_EQ(field(), QString::fromStdString(tree.path("home")));
}

// A typed path is taken as typed: absolute, from the folder shown or "~", with "Искать
// здесь" straight away or after Enter has opened it. One that names no folder is refused with the
// reason and the text as typed, by "Искать здесь" or by Enter; the field shows the folder listed
// again, the sheet stays open, and nothing is answered. A refusal by Enter is awaited and not
// followed by "Искать здесь": after a refusal that answers the folder shown again, so pressed
// while Enter's question was still out it would refuse or answer by which thread ran first.
TEST_F(FolderDialogInWindow, ATypedPathIsTakenAndOneThatNamesNoFolderIsRefused) {
    tree.folder("elsewhere/Deep");
    tree.file("home/notes.txt", "x");
    struct Case {
        const char* name;
        QString typed;
        bool enter;
        std::optional<std::string> taken;  // none: refused
    };
    const QString elsewhere = QString::fromStdString(tree.path("elsewhere/Deep"));
    const Case cases[] = {
        {"absolute", elsewhere, false, tree.path("elsewhere/Deep")},
        {"absolute, opened", elsewhere + "/", true, tree.path("elsewhere/Deep")},
        {"from the folder shown", QStringLiteral("Movies"), false, tree.path("home/Movies")},
        {"up and over", QStringLiteral("../elsewhere/Deep"), true, tree.path("elsewhere/Deep")},
        {"the home folder", QStringLiteral("~"), false, tree.path("home")},
        {"in the home folder", QStringLiteral("~/Music"), false, tree.path("home/Music")},
        {"no such folder", elsewhere + "/Gone", false, std::nullopt},
        {"no such folder, opened", QStringLiteral("Mvies"), true, std::nullopt},
        {"a file", QStringLiteral("notes.txt"), false, std::nullopt},
    };
    ASSERT_TRUE(open(picker));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answers = 0;
        answer.reset();
        ask();
        QTRY_VERIFY_WITH_TIMEOUT(sheet()->property("visible").toBool(), settleLimitMs);
        ASSERT_TRUE(type(c.typed, c.enter));
        if (c.enter && c.taken) {
            QTRY_COMPARE_WITH_TIMEOUT(sheet()->property("currentFolder").toUrl(),
                                      QUrl::fromLocalFile(QString::fromStdString(*c.taken)),
                                      settleLimitMs);
        }
        if (!c.enter || c.taken) {
            ASSERT_TRUE(clickSearchHere());
        }
        if (c.taken) {
            QTRY_COMPARE_WITH_TIMEOUT(answers, 1, settleLimitMs);
            EXPECT_EQ(answered(), std::vector<std::string>{*c.taken});
            QTRY_VERIFY_WITH_TIMEOUT(!sheet()->property("visible").toBool(), settleLimitMs);
            continue;
        }
        QQuickItem* error = await(named(QStringLiteral("folder.error")));
        ASSERT_TRUE(error);
        QTRY_VERIFY_WITH_TIMEOUT(error->isVisible(), settleLimitMs);
        EXPECT_EQ(error->property("text").toString(),
                  QStringLiteral("Такой папки нет: ") + c.typed);
        EXPECT_EQ(answers, 0);
        EXPECT_TRUE(sheet()->property("visible").toBool());
        EXPECT_EQ(field(), QString::fromStdString(tree.path("home")));
        if (std::string(c.name) == "no such folder") {  // the picture of a refusal
            QDir().mkpath(LUMORA_SCREENS_DIR);
            EXPECT_TRUE(waitUntilEased(window.get()));
            EXPECT_TRUE(
                window->grabWindow().save(LUMORA_SCREENS_DIR "/folder-chooser-refused.png"));
        }
        // Cancelled, it answers none once.
        ASSERT_TRUE(click(named(QStringLiteral("folder.cancel"))));
        QTRY_COMPARE_WITH_TIMEOUT(answers, 1, settleLimitMs);
        EXPECT_FALSE(answer.has_value());
    }
}

// A home folder that holds a network mount whose server went away, and a link into it: the
// chooser lists the home, opens the mount's folder, judges paths typed into it and goes up from
// it, all without the GUI thread asking the mount anything, and still answers a folder
// elsewhere. What it says names the disk: of a path typed into it, with the path (the field
// showing the folder listed), and of the home, the link it could not check.
TEST_F(FolderDialogInWindow, AMountThatStoppedAnsweringHoldsNothingBack) {
    tree.folder("home/Net");
    StalledMount mount(tree.path("home/Net"));
    if (!mount.error().empty()) GTEST_SKIP() << mount.error();
    tree.link("home/Projects", tree.path("home/Net/alpha"));
    ASSERT_TRUE(open(picker));
    ask();
    ASSERT_TRUE(await(listed(url("home/Net"))));
    mount.stopAnswering(::gettid());
    QDir().mkpath(LUMORA_SCREENS_DIR);
    auto says = [&](const QString& text) {
        return await([text](QQuickItem* item) {
                   return item->objectName() == QStringLiteral("folder.error") &&
                          item->property("text").toString() == text;
               }) != nullptr;
    };

    ASSERT_TRUE(clickListed("home/Net", true));
    QTRY_COMPARE_WITH_TIMEOUT(sheet()->property("currentFolder").toUrl(), url("home/Net"),
                              settleLimitMs);
    ASSERT_TRUE(type(QStringLiteral("alpha"), true));
    EXPECT_TRUE(says(QStringLiteral("Диск «Net» не отвечает: alpha")));
    QTRY_COMPARE_WITH_TIMEOUT(field(), QString::fromStdString(tree.path("home/Net")),
                              settleLimitMs);
    EXPECT_TRUE(window->grabWindow().save(LUMORA_SCREENS_DIR "/folder-chooser-disk-silent.png"));
    ASSERT_TRUE(click(named(QStringLiteral("folder.up"))));
    QTRY_COMPARE_WITH_TIMEOUT(sheet()->property("currentFolder").toUrl(), url("home"),
                              settleLimitMs);
    // The home is listed again, the mount's folder among its folders, the link named unchecked.
    ASSERT_TRUE(await(listed(url("home/Music"))));
    EXPECT_TRUE(await(listed(url("home/Net"))));
    EXPECT_TRUE(says(QStringLiteral("Диск «Net» не отвечает, не проверено: Projects")));
    EXPECT_TRUE(
        window->grabWindow().save(LUMORA_SCREENS_DIR "/folder-chooser-links-unchecked.png"));
    ASSERT_TRUE(type(QStringLiteral("~/Net/beta")));
    ASSERT_TRUE(clickSearchHere());
    ASSERT_TRUE(type(QStringLiteral("~/Music")));
    ASSERT_TRUE(clickSearchHere());
    QTRY_COMPARE_WITH_TIMEOUT(answers, 1, settleLimitMs);
    EXPECT_EQ(answered(), std::vector<std::string>{tree.path("home/Music")});

    EXPECT_EQ(mount.sparedAsked(), 0) << mount.unansweredText();
    EXPECT_GE(mount.waiting(), 1);
    // The chooser goes while its questions are out; their late answers touch nothing of it.
    window.reset();
}

// «Искать здесь» on a mount that stopped answering, chosen in the list or opened: the sheet
// stays up and says the disk does not answer; a folder that answers is then taken.
TEST_F(FolderDialogInWindow, SearchHereOnAMountThatStoppedAnsweringSaysSo) {
    tree.folder("home/Net");
    StalledMount mount(tree.path("home/Net"));
    if (!mount.error().empty()) GTEST_SKIP() << mount.error();
    ASSERT_TRUE(open(picker));
    ask();
    ASSERT_TRUE(await(listed(url("home/Net"))));
    mount.stopAnswering(::gettid());
    auto saysNotAnswering = [&] {
        const QString text = "Диск «Net» не отвечает: " + url("home/Net").toLocalFile();
        return await([text](QQuickItem* item) {
                   return item->objectName() == QStringLiteral("folder.error") &&
                          item->property("text").toString() == text;
               }) != nullptr;
    };

    ASSERT_TRUE(clickListed("home/Net"));
    ASSERT_TRUE(clickSearchHere());
    EXPECT_TRUE(saysNotAnswering());
    EXPECT_TRUE(sheet()->property("visible").toBool());
    ASSERT_TRUE(clickListed("home/Net", true));
    QTRY_COMPARE_WITH_TIMEOUT(sheet()->property("currentFolder").toUrl(), url("home/Net"),
                              settleLimitMs);
    ASSERT_TRUE(clickSearchHere());
    EXPECT_TRUE(saysNotAnswering());
    QTest::qWait(200);
    EXPECT_TRUE(sheet()->property("visible").toBool());
    EXPECT_EQ(answers, 0);

    ASSERT_TRUE(type(QStringLiteral("~/Music")));
    ASSERT_TRUE(clickSearchHere());
    QTRY_COMPARE_WITH_TIMEOUT(answers, 1, settleLimitMs);
    EXPECT_EQ(answered(), std::vector<std::string>{tree.path("home/Music")});
    EXPECT_EQ(mount.sparedAsked(), 0) << mount.unansweredText();
    window.reset();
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
