// The toast layer: the toast it mirrors over its lifetime, its mark and padding, and the Trash
// button.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "app/shell/window/ToastModel.h"
#include "shell/ShellFixture.h"
#include "support/TempTree.h"

namespace {

using namespace lumora::app;
using namespace lumora::app::testing;

class ToastModelTest : public ShellFixture {
  protected:
    ToastModel& toast() {
        if (!toast_) toast_ = std::make_unique<ToastModel>(model());
        return *toast_;
    }
    std::unique_ptr<ToastModel> toast_;
    lumora::testing::TempTree tree;
};

TEST_F(ToastModelTest, MirrorsEachToastForItsOwnFourSeconds) {
    ToastModel& t = toast();
    EXPECT_FALSE(t.present());  // the layer takes no clicks
    QSignalSpy changes(&t, &ToastModel::changed);

    model().showToast("Удалено 3 объекта", ToastKind::done, {"/home/ann/docs"});
    EXPECT_TRUE(t.present());
    EXPECT_EQ(t.text(), "Удалено 3 объекта");
    EXPECT_TRUE(t.offersTrash());
    EXPECT_EQ(t.trailingPadding(), 6);
    QString first = t.toastId();

    clock->advance(2);
    model().showToast("Готово", ToastKind::done);  // a new toast, not the old one's text changed
    EXPECT_NE(t.toastId(), first);
    EXPECT_FALSE(t.offersTrash());
    EXPECT_EQ(t.trailingPadding(), 18);
    clock->advance(2.5);  // the first one's clearing does not touch the second
    EXPECT_EQ(t.text(), "Готово");
    clock->advance(1.5);
    EXPECT_FALSE(t.present());
    EXPECT_EQ(t.text(), "");
    EXPECT_EQ(changes.count(), 3);
}

TEST_F(ToastModelTest, ASectionSwitchClearsTheToastAtOnce) {
    ToastModel& t = toast();
    model().showToast("x", ToastKind::information);
    model().select(AppSection::disk);
    EXPECT_FALSE(t.present());
}

// Each kind has a mark of its own: a failure never reads as a success.
TEST_F(ToastModelTest, EachKindHasItsOwnMark) {
    const QColor accent(130, 182, 255);
    struct Case {
        ToastKind kind;
        QString mark;
        QColor colour;
    } cases[] = {
        {ToastKind::done, "checkmark", accent},
        {ToastKind::information, "info.circle", QColor(243, 244, 246, 163)},
        {ToastKind::failure, "exclamationmark.triangle.fill", QColor(255, 201, 138)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mark.toStdString());
        model().showToast("x", c.kind);
        EXPECT_EQ(toast().mark(), c.mark);
        EXPECT_EQ(toast().markColor(accent).rgba(), c.colour.rgba());
        EXPECT_FALSE(toast().offersTrash());
    }
}

// A toast keeps 20 points from each edge of the content area: a text too long for one line there
// folds onto what is left beside the mark (16 + 12 + 10 points before it) and the Trash button
// (10 points before it and 6 after) or the plain end (18 points), and the toast grows with it.
TEST_F(ToastModelTest, ALongTextFoldsInsideTheContentArea) {
    struct Case {
        const char* what;
        double area, line, button, width;
    } cases[] = {
        {"one line that fits", 784, 300.2, 0, 301},
        {"one line that fits beside the button", 784, 300, 120, 300},
        {"folded, plain", 784, 900, 0, 784 - 40 - 38 - 18},
        {"folded beside the button", 784, 900, 120, 784 - 40 - 38 - 136},
        {"exactly the room", 824, 728, 0, 728},
        {"no room at all", 100, 900, 120, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(toast().textWidth(c.area, c.line, c.button), c.width);
    }
    // One line sits in the capsule's 44 points; folded lines keep 12 points above and below.
    EXPECT_EQ(toast().height(16), 44);
    EXPECT_EQ(toast().height(20), 44);
    EXPECT_EQ(toast().height(47.5), 72);
}

// In a window 680 points high a toast 44 high rests with its top at 524. While a sheet is up it
// keeps 12 points from the card: where it rests when the card leaves that room, else below the
// card, else above it, else at the window's top; never over the card's foot, where its buttons
// are.
TEST_F(ToastModelTest, AToastKeepsClearOfASheetsCard) {
    struct Case {
        const char* what;
        double resting, height;
        bool sheetUp;
        double sheetTop, sheetBottom, top;
    } cases[] = {
        {"no sheet", 524, 44, false, 100, 600, 524},
        {"a card ending above it", 524, 44, true, 200, 512, 524},
        {"a card 1 point too low", 524, 44, true, 200, 513, 525},
        {"a card reaching it, room below", 524, 44, true, 150, 530, 542},
        {"a folded toast, room below", 468, 100, true, 150, 530, 542},
        {"a tall card, room above", 524, 44, true, 130, 640, 74},
        {"a card the window's height", 524, 44, true, 40, 640, 12},
        {"a card below the toast", 100, 44, true, 156, 500, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(toast().top(c.resting, c.height, 680, c.sheetUp, c.sheetTop, c.sheetBottom),
                  c.top);
    }
}

TEST_F(ToastModelTest, TheTrashButtonOpensTheTrashTheItemsWentToAndLeavesTheToast) {
    EXPECT_EQ(ToastModel::homeTrash("/home/ann", ""), "/home/ann/.local/share/Trash");
    EXPECT_EQ(ToastModel::homeTrash("/home/ann/", "/data/ann"), "/data/ann/Trash");
    ::unsetenv("XDG_DATA_HOME");
    realHome = tree.folder("ann smith");
    tree.folder("ann smith/docs");
    const std::string trash = realHome + "/.local/share/Trash/files";
    workspace.opens = {"file://" + trash};
    model().showToast("x", ToastKind::done, {realHome + "/docs", realHome + "/docs/gone"});
    const std::string id = model().toast()->id;
    toast().openTrash();
    // Which Trash that is is asked of the file systems off the GUI thread; the file manager is
    // asked once the answer has come.
    EXPECT_TRUE(workspace.asked.empty());
    dispatcher.joinBackground();
    dispatcher.runMain();
    // Both folders lie on the home's file system: its Trash, once.
    EXPECT_EQ(workspace.asked, std::vector<std::string>{"file://" + trash});
    EXPECT_EQ(model().toast()->id, id);
}

// With no file manager to open it, the Trash button says so instead of doing nothing.
TEST_F(ToastModelTest, ATrashNothingCanOpenIsSaid) {
    ::unsetenv("XDG_DATA_HOME");
    realHome = tree.folder("ann");
    model().showToast("x", ToastKind::done, {realHome});
    toast().openTrash();
    dispatcher.joinBackground();
    dispatcher.runMain();
    ASSERT_TRUE(model().toast());
    EXPECT_EQ(model().toast()->text, "Не удалось открыть Корзину: нет файлового менеджера");
    EXPECT_EQ(model().toast()->kind, ToastKind::failure);
    EXPECT_FALSE(model().toast()->offersTrash());
}

}  // namespace
