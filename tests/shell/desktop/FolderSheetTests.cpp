// The folder chooser's sheet: a typed path names the folder the user meant, is judged off the GUI
// thread, and only the latest question is acted on.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QSignalSpy>

#include <unistd.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/shell/desktop/FolderSheet.h"
#include "app/shell/runtime/Dispatcher.h"
#include "app/shell/window/InterfaceTranslations.h"
#include "platform/MountResponsiveness.h"
#include "support/DeadMount.h"
#include "support/StalledMount.h"
#include "support/TempTree.h"

namespace lumora::app {
namespace {

TEST(TypedFolderPath, NamesTheFolderAsTheUserMeansIt) {
    struct Case {
        const char* typed;
        const char* path;
    };
    const Case cases[] = {
        {"", ""},
        {"/srv/data/", "/srv/data"},
        {"/srv//data/./x/..", "/srv/data"},
        {"Music", "/home/ann/Movies/Music"},
        {"../Music", "/home/ann/Music"},
        {"..", "/home/ann"},
        {"~", "/sandbox/home"},
        {"~/Music", "/sandbox/home/Music"},
        {"~ann", "/home/ann/Movies/~ann"},  // another user's home is not looked up
        {"/..", "/"},
        {"/../../srv", "/srv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(typedFolderPath(QString::fromUtf8(c.typed), "/home/ann/Movies", "/sandbox/home"),
                  QString::fromUtf8(c.path));
    }
}

// The names the sheet lists, in order.
QStringList listedNames(FolderSheet& sheet) {
    QStringList names;
    for (const FolderEntryRow& row : sheet.listing().rows().rows()) names.push_back(row.fileName);
    return names;
}

class FolderSheetTest : public ::testing::Test {
  protected:
    FolderSheetTest() {
        tree.folder("home/Movies/2019");
        tree.folder("home/Music");
        tree.folder("home/.cache");
        tree.file("home/notes.txt", "x");
        sheet.show(url("home"));
        settle();
    }
    ~FolderSheetTest() override { dispatcher.settle(); }

    // Lets every question out answer.
    void settle() {
        dispatcher.settle();
        QCoreApplication::processEvents();
    }
    QUrl url(const std::string& relative) const {
        return QUrl::fromLocalFile(QDir::cleanPath(path(relative)));
    }
    QString path(const std::string& relative) const {
        return QString::fromStdString(tree.path(relative));
    }
    QStringList listed() { return listedNames(sheet); }

    lumora::testing::TempTree tree;
    QtDispatcher dispatcher;
    FolderSheet sheet{dispatcher, path("home")};
};

TEST_F(FolderSheetTest, ListsTheFoldersShownButNotHiddenOnesNorFiles) {
    EXPECT_EQ(listed(), (QStringList{"Movies", "Music"}));
    EXPECT_FALSE(sheet.listing().loading());
    EXPECT_EQ(sheet.listing().rows().rows().at(0).fileUrl, url("home/Movies"));
}

// Names come in the order the other lists show them: by letters as the language reads them, not
// by code point («İ» is a capital I, «Ё» an Е), numbers by value.
TEST_F(FolderSheetTest, ListsNamesAsTheOtherListsOrderThem) {
    const QStringList rows[] = {
        {"Belgeler", "İndirilenler", "İş", "Masaüstü", "Müzik", "Resimler", "Videolar"},
        {"Альбомы", "Ёлка", "Журналы"},
        {"Фото 2", "Фото 10", "Фото 100"},
    };
    for (const QStringList& row : rows) {
        SCOPED_TRACE(row.join(' ').toStdString());
        const lumora::testing::TempTree folder;
        for (auto name = row.crbegin(); name != row.crend(); ++name)
            folder.folder(name->toStdString());
        sheet.show(QUrl::fromLocalFile(QString::fromStdString(folder.root())));
        settle();
        EXPECT_EQ(listed(), row);
    }
}

// Enter, the up button and the accept button act once the answer comes; a path that names no
// folder is refused with the text as typed, nothing shown or answered, and the path field shows
// the folder listed again, the caption naming the path refused.
TEST_F(FolderSheetTest, ATypedPathIsActedOnOnceJudged) {
    enum class Action { open, up, accept };
    struct Case {
        const char* name;
        Action action;
        QString typed;
        std::optional<std::string> shown;     // the folder shown after
        std::optional<std::string> accepted;  // the folder answered
        bool refused;
    };
    const Case cases[] = {
        {"opened", Action::open, "Movies/2019", "home/Movies/2019", std::nullopt, false},
        {"a file, opened", Action::open, "notes.txt", "home", std::nullopt, true},
        {"up", Action::up, "", "", std::nullopt, false},
        {"accepted as typed", Action::accept, "~/Music", "home", "home/Music", false},
        {"no such folder, accepted", Action::accept, "Mvies", "home", std::nullopt, true},
        {"nothing typed, accepted", Action::accept, "", "home", std::nullopt, true},
        {"the path shown, accepted", Action::accept, path("home"), "home", "home", false},
        {"a path of a million characters", Action::open, QString(1 << 20, u'x'), "home",
         std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sheet.show(url("home"));
        QSignalSpy accepted(&sheet, &FolderSheet::accepted);
        QString field = c.typed;  // what the path field shows, as the view sets it
        const QMetaObject::Connection showing =
            QObject::connect(&sheet, &FolderSheet::shown, [&] { field = sheet.shownPath(); });
        if (c.action == Action::open) sheet.open(c.typed);
        if (c.action == Action::up) sheet.up();
        if (c.action == Action::accept) sheet.accept(c.typed);
        settle();
        EXPECT_EQ(sheet.folder(), url(*c.shown));
        ASSERT_EQ(accepted.count(), c.accepted ? 1 : 0);
        if (c.accepted) {
            EXPECT_EQ(accepted.at(0).at(0).toUrl(), url(*c.accepted));
        }
        EXPECT_EQ(sheet.refusing(), c.refused);
        if (c.refused) {
            EXPECT_EQ(sheet.refused(), c.typed);
            EXPECT_EQ(field, sheet.shownPath());
            EXPECT_EQ(sheet.refusal(), "Такой папки нет: " + c.typed);
        }
        QObject::disconnect(showing);
    }
}

TEST_F(FolderSheetTest, TheAcceptButtonTakesTheFolderChosenElseTheOneShown) {
    QSignalSpy accepted(&sheet, &FolderSheet::accepted);
    sheet.accept(path("home"));
    settle();
    sheet.choose(url("home/Music"));
    sheet.accept(path("home"));
    settle();
    ASSERT_EQ(accepted.count(), 2);
    EXPECT_EQ(accepted.at(0).at(0).toUrl(), url("home"));
    EXPECT_EQ(accepted.at(1).at(0).toUrl(), url("home/Music"));
}

// A question whose answer has not come yet is dropped by a newer one, by an edit of the path and
// by the sheet's closing: its late answer shows nothing and answers nothing.
TEST_F(FolderSheetTest, OnlyTheLatestQuestionIsActedOn) {
    QSignalSpy accepted(&sheet, &FolderSheet::accepted);
    sheet.open("Movies");
    sheet.open("Music");
    settle();
    EXPECT_EQ(sheet.folder(), url("home/Music"));

    sheet.open("..");
    sheet.edited();
    settle();
    EXPECT_EQ(sheet.folder(), url("home/Music"));

    sheet.accept("..");
    sheet.close();
    settle();
    EXPECT_EQ(accepted.count(), 0);
    EXPECT_EQ(listed(), QStringList());

    // An edit takes back a refusal.
    sheet.open("Gone");
    settle();
    EXPECT_TRUE(sheet.refusing());
    sheet.edited();
    EXPECT_FALSE(sheet.refusing());
}

// Waits, answering the GUI thread's queue, until `done` holds; false past a minute (a hang).
bool answersWithin(const std::function<bool()>& done) {
    for (int i = 0; i < 6000 && !done(); ++i) {
        QCoreApplication::processEvents();
        ::usleep(10'000);
    }
    QCoreApplication::processEvents();
    return done();
}

// A home holding "Music/Jazz" and the mount "Remote", which stops answering once the test has
// set it up (`stop`). Every read and question of the chooser ends before the mount goes, so that
// none sleeps in it.
class FolderSheetOverAStoppedMount : public ::testing::Test {
  protected:
    void SetUp() override {
        tree.folder("home/Music/Jazz");
        tree.folder("home/Remote");
        mount = std::make_unique<lumora::testing::StalledMount>(tree.path("home/Remote"));
        if (!mount->error().empty()) GTEST_SKIP() << mount->error();
    }
    void TearDown() override {
        EXPECT_TRUE(dispatcher.settleWithin(60'000));
        mount.reset();
        dispatcher.settle();
    }
    void stop() { mount->stopAnswering(::gettid()); }
    // Shows the home and waits for its listing.
    bool showHome() {
        sheet.show(QUrl::fromLocalFile(home));
        return answersWithin([&] { return !sheet.listing().loading(); });
    }
    // The threads asleep in the mount stay within its cap, and the GUI thread asked it nothing.
    void expectTheMountSpared() {
        EXPECT_LE(mount->waiting(), lumora::platform::MountResponsiveness::Limits{}.threadsPerMount)
            << mount->unansweredText();
        EXPECT_EQ(mount->sparedAsked(), 0) << "the GUI thread asked the mount";
    }

    lumora::testing::TempTree tree;
    const QString home = QString::fromStdString(tree.path("home"));
    QtDispatcher dispatcher;
    FolderSheet sheet{dispatcher, home};
    std::unique_ptr<lumora::testing::StalledMount> mount;
};

// A home holding a mount that stopped answering, and links in the home into it: the home lists
// and is not refused, and its caption names the disk and the links that could not be checked;
// once the links are gone, it says nothing. Paths typed into the mount are refused with the
// disk's name and the path, and however many are typed, the threads asleep in the mount stay as
// few as the mount's own cap.
TEST_F(FolderSheetOverAStoppedMount, ListsTheHomeAndSaysWhatDoesNotAnswer) {
    const std::string links[] = {tree.link("home/Work", tree.path("home/Projects")),
                                 tree.link("home/Projects", tree.path("home/Remote/alpha"))};
    stop();

    ASSERT_TRUE(showHome());
    EXPECT_EQ(listedNames(sheet), (QStringList{"Music", "Remote"}));
    EXPECT_FALSE(sheet.refusing());
    EXPECT_EQ(sheet.refusal(),
              QStringLiteral("Диск «Remote» не отвечает, не проверено: Projects, Work"));
    {
        // In Japanese, with Japanese separators.
        InterfaceTranslations japanese("ja");
        EXPECT_EQ(sheet.refusal(),
                  QStringLiteral("ディスク「Remote」が応答しないため未確認：Projects、Work"));
    }
    InterfaceTranslations russian("ru");

    for (const std::string& link : links) ASSERT_EQ(std::remove(link.c_str()), 0);
    ASSERT_TRUE(showHome());
    EXPECT_EQ(listedNames(sheet), (QStringList{"Music", "Remote"}));
    EXPECT_FALSE(sheet.refusing());
    EXPECT_EQ(sheet.refusal(), QString());

    for (int typed = 0; typed < 12; ++typed) {
        SCOPED_TRACE(typed);
        const QString path = QStringLiteral("Remote/folder %1").arg(typed);
        sheet.open(path);
        ASSERT_TRUE(answersWithin([&] { return sheet.refusing(); }));
        EXPECT_EQ(sheet.refusal(), "Диск «Remote» не отвечает: " + path);
        sheet.edited();
    }
    EXPECT_EQ(sheet.folder(), QUrl::fromLocalFile(home));
    expectTheMountSpared();
}

// Links into two disks that stopped answering: one line per disk, the disks in the order of
// their names as every list ("Çevrim" before "Remote", though its mount point's code points
// come after).
TEST_F(FolderSheetOverAStoppedMount, NamesTheDisksThatDoNotAnswerInListOrder) {
    tree.folder("home/Çevrim");
    lumora::testing::StalledMount second(tree.path("home/Çevrim"));
    ASSERT_TRUE(second.error().empty()) << second.error();
    tree.link("home/Work", tree.path("home/Remote/alpha"));
    tree.link("home/Notes", tree.path("home/Çevrim/beta"));
    stop();
    second.stopAnswering(::gettid());

    ASSERT_TRUE(showHome());
    EXPECT_EQ(sheet.refusal(), QStringLiteral("Диск «Çevrim» не отвечает, не проверено: Notes\n"
                                              "Диск «Remote» не отвечает, не проверено: Work"));
    EXPECT_TRUE(dispatcher.settleWithin(60'000));
    EXPECT_EQ(second.sparedAsked(), 0) << "the GUI thread asked the mount";
}

// The accept button on a mount that stopped answering, chosen in the list or shown: nothing is
// answered, and the sheet says why.
TEST_F(FolderSheetOverAStoppedMount, AcceptingAFolderThatDoesNotAnswerSaysSo) {
    const QUrl remote = QUrl::fromLocalFile(QString::fromStdString(tree.path("home/Remote")));
    QSignalSpy accepted(&sheet, &FolderSheet::accepted);
    stop();
    ASSERT_TRUE(showHome());
    ASSERT_FALSE(sheet.refusing());

    sheet.choose(remote);
    sheet.accept(home);
    ASSERT_TRUE(answersWithin([&] { return sheet.refusing(); }));
    EXPECT_EQ(sheet.refusal(), "Диск «Remote» не отвечает: " + remote.toLocalFile());
    EXPECT_EQ(accepted.count(), 0);
    sheet.edited();

    sheet.show(remote);
    ASSERT_TRUE(answersWithin([&] { return !sheet.listing().loading(); }));
    sheet.accept(sheet.shownPath());
    ASSERT_TRUE(answersWithin([&] { return sheet.refused() == sheet.shownPath(); }));
    EXPECT_TRUE(sheet.refusing());
    EXPECT_EQ(sheet.refusal(), "Диск «Remote» не отвечает: " + remote.toLocalFile());
    EXPECT_EQ(accepted.count(), 0);
    EXPECT_EQ(mount->sparedAsked(), 0) << "the GUI thread asked the mount";

    // A folder that answers is still answered.
    sheet.show(QUrl::fromLocalFile(home));
    sheet.choose(QUrl::fromLocalFile(home + "/Music"));
    sheet.accept(home);
    ASSERT_TRUE(answersWithin([&] { return accepted.count() == 1; }));
    EXPECT_EQ(accepted.at(0).at(0).toUrl(), QUrl::fromLocalFile(home + "/Music"));
}

// Paths typed through a link to a link into a mount that stopped answering are refused with
// the word for it, and leave the home's own disk answering: the home and a folder of it are
// listed in full afterwards.
TEST_F(FolderSheetOverAStoppedMount, PathsTypedThroughLinksLeaveTheHomeListed) {
    tree.link("home/Projects", tree.path("home/Remote/alpha"));
    tree.link("home/Work", tree.path("home/Projects"));
    stop();

    for (const QString& typed :
         {QStringLiteral("~/Work/2024"), QStringLiteral("~/Projects/2024")}) {
        SCOPED_TRACE(typed.toStdString());
        ASSERT_TRUE(showHome());
        sheet.open(typed);
        ASSERT_TRUE(answersWithin([&] { return sheet.refused() == typed; }));
        EXPECT_EQ(sheet.refusal(), "Диск «Remote» не отвечает: " + typed);
        sheet.edited();
    }

    ASSERT_TRUE(showHome());
    EXPECT_EQ(listedNames(sheet), (QStringList{"Music", "Remote"}));
    sheet.open(QStringLiteral("Music"));
    const QUrl music = QUrl::fromLocalFile(home + "/Music");
    ASSERT_TRUE(
        answersWithin([&] { return sheet.folder() == music && !sheet.listing().loading(); }));
    EXPECT_EQ(listedNames(sheet), QStringList{"Jazz"});
    EXPECT_FALSE(sheet.refusing());
    expectTheMountSpared();
}

// A mount whose server went away fails every question at once: a path typed into it, the mount
// itself and a listing of it are told as a disk that does not answer, not as no folder.
TEST(FolderSheetOverAGoneMount, IsToldNotAnswering) {
    lumora::testing::TempTree tree;
    tree.folder("home/Music");
    tree.folder("home/Gone");
    lumora::testing::DeadMount gone(tree.path("home/Gone"));
    if (!gone.error().empty()) GTEST_SKIP() << gone.error();
    const QString home = QString::fromStdString(tree.path("home"));
    QtDispatcher dispatcher;
    FolderSheet sheet{dispatcher, home};
    sheet.show(QUrl::fromLocalFile(home));
    ASSERT_TRUE(answersWithin([&] { return !sheet.listing().loading(); }));
    EXPECT_EQ(listedNames(sheet), (QStringList{"Gone", "Music"}));
    EXPECT_FALSE(sheet.refusing());

    for (const QString& typed : {QStringLiteral("~/Gone"), QStringLiteral("~/Gone/2024")}) {
        SCOPED_TRACE(typed.toStdString());
        sheet.open(typed);
        ASSERT_TRUE(answersWithin([&] { return sheet.refused() == typed; }));
        EXPECT_EQ(sheet.refusal(), "Диск «Gone» не отвечает: " + typed);
        sheet.edited();
    }
    sheet.show(QUrl::fromLocalFile(home + "/Gone"));
    ASSERT_TRUE(answersWithin([&] { return !sheet.listing().loading(); }));
    EXPECT_TRUE(sheet.listing().notAnswering());
    EXPECT_EQ(sheet.refusal(), QStringLiteral("Диск «Gone» не отвечает"));
    EXPECT_TRUE(dispatcher.settleWithin(60'000));
}

}  // namespace
}  // namespace lumora::app
