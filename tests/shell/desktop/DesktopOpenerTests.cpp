// Opening links with the desktop's opener: its end says whether the link opened, and the link
// reaches it whole, as one encoded argument that no opener reads as an option.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QCoreApplication>
#include <QTest>

#include <optional>

#include "app/shell/desktop/DesktopOpener.h"
#include "support/TempTree.h"

namespace {

using lumora::app::DesktopOpener;
using lumora::testing::TempTree;

// Opens the link and waits for the opener's answer; the finished opener is deleted with it.
std::optional<bool> answerOf(const DesktopOpener& opener, const QUrl& link) {
    std::optional<bool> answer;
    if (!opener.open(link, [&](bool opened) { answer = opened; })) return std::nullopt;
    EXPECT_FALSE(answer) << "answered before open() returned";
    EXPECT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 30000));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return answer;
}

TEST(DesktopOpener, TheOpenersEndSaysWhetherTheLinkOpened) {
    TempTree tree;
    const std::string notExecutable = tree.file("plain", "#!/bin/sh\nexit 0\n");
    ::chmod(notExecutable.c_str(), 0644);
    struct Case {
        const char* what;
        std::string program;
        bool opened;
    };
    const std::vector<Case> cases = {
        {"exits zero", tree.tool("zero", "exit 0"), true},
        {"no handler for the link (exits 3)", tree.tool("three", "exit 3"), false},
        {"no such file (exits 4)", tree.tool("four", "exit 4"), false},
        {"crashes", tree.tool("crash", "kill -SEGV $$"), false},
        {"not executable", notExecutable, false},
        {"missing", tree.path("missing"), false},
    };
    const QUrl link = QUrl::fromLocalFile("/home/ann/a.txt");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(answerOf(DesktopOpener(QString::fromStdString(c.program)), link), c.opened);
    }
}

// PATH for the length of a test.
class SearchPath {
  public:
    explicit SearchPath(const std::string& folder) : saved_(qgetenv("PATH")) {
        qputenv("PATH", QByteArray::fromStdString(folder));
    }
    ~SearchPath() { qputenv("PATH", saved_); }

  private:
    QByteArray saved_;
};

// The default opener is found on PATH by its name.
TEST(DesktopOpener, TheLinkIsOneEncodedArgument) {
    TempTree tree;
    tree.tool("xdg-open", "printf '%s\\n' \"$#\" \"$@\" > \"${0%/*}/arguments\"; exit 3");
    SearchPath path(tree.root());
    const DesktopOpener opener;
    EXPECT_EQ(answerOf(opener, QUrl::fromLocalFile("/home/ann/-rf a#1 %Д.txt")), false);
    EXPECT_EQ(tree.read("arguments"), "1\nfile:///home/ann/-rf%20a%231%20%25%D0%94.txt\n");
    // A link without a scheme could read as an option: it is not passed on.
    EXPECT_FALSE(opener.open(QUrl("--help"), [](bool) { ADD_FAILURE() << "answered"; }));
}

// The opener is left running when whoever asked goes away, and still answers.
TEST(DesktopOpener, AnOpenerOutlivesItsCaller) {
    TempTree tree;
    const std::string program =
        tree.tool("waits", "while [ ! -e \"${0%/*}/go\" ]; do sleep 0.01; done; exit 3");
    std::optional<bool> answer;
    {
        const DesktopOpener opener(QString::fromStdString(program));
        ASSERT_TRUE(opener.open(QUrl::fromLocalFile("/home/ann/a.txt"),
                                [&](bool opened) { answer = opened; }));
    }
    tree.file("go");
    ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 30000));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(answer, false);
}

}  // namespace
