// The toast layer: the toast it mirrors over its lifetime, its padding, and the Trash button.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "shell/ShellFixture.h"
#include "app/shell/window/ToastModel.h"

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
};

TEST_F(ToastModelTest, MirrorsEachToastForItsOwnFourSeconds) {
    ToastModel& t = toast();
    EXPECT_FALSE(t.present());  // the layer takes no clicks
    QSignalSpy changes(&t, &ToastModel::changed);

    model().showToast("Удалено 3 объекта", true);
    EXPECT_TRUE(t.present());
    EXPECT_EQ(t.text(), "Удалено 3 объекта");
    EXPECT_TRUE(t.offersTrash());
    EXPECT_EQ(t.trailingPadding(), 6);
    QString first = t.toastId();

    clock->advance(2);
    model().showToast("Готово", false);  // a new toast, not the old one's text changed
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
    model().showToast("x", false);
    model().select(AppSection::disk);
    EXPECT_FALSE(t.present());
}

TEST_F(ToastModelTest, TheTrashButtonOpensTheHomeTrashAndLeavesTheToast) {
    EXPECT_EQ(ToastModel::trashFolder("/home/ann", ""), "/home/ann/.local/share/Trash/files");
    EXPECT_EQ(ToastModel::trashFolder("/home/ann/", "/data/ann"), "/data/ann/Trash/files");
    ::unsetenv("XDG_DATA_HOME");
    realHome = "/home/ann smith";
    model().showToast("x", true);
    toast().openTrash();
    EXPECT_EQ(workspace.asked,
              std::vector<std::string>{"file:///home/ann smith/.local/share/Trash/files"});
    EXPECT_TRUE(toast().present());
}

}  // namespace
