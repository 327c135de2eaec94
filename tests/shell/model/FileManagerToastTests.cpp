// Showing items in the file manager where there is none says so, in the toast every section
// shows, and asks nothing when there is nothing to show.
#include <gtest/gtest.h>

#include "app/shell/model/FileManagerToast.h"
#include "shell/ShellFixture.h"

namespace lumora::app::testing {
namespace {

class FileManagerToastTest : public ShellFixture {};

TEST_F(FileManagerToastTest, ItemsNothingCanShowAreSaid) {
    const std::string notShown = "Не удалось показать в папке: нет файлового менеджера";
    struct Case {
        const char* what;
        bool reveals;
        bool failsLater;  // the file manager answers after the call: nothing showed them
        std::vector<std::string> paths;
        bool shown;
        std::optional<std::string> toast;
    } cases[] = {
        {"shown", true, false, {"/home/ann/a", "/home/ann/b"}, true, std::nullopt},
        {"no file manager", false, false, {"/home/ann/a"}, false, notShown},
        {"none answers on the bus, and the folder did not open",
         true,
         true,
         {"/home/ann/a"},
         true,
         notShown},
        {"nothing to show", false, false, {}, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        workspace.reveals = c.reveals;
        workspace.revealFailsLater = c.failsLater;
        workspace.asked.clear();
        model().showToast("before", ToastKind::done);
        EXPECT_EQ(revealInFileManager(model(), c.paths), c.shown);
        EXPECT_EQ(workspace.asked.size(), c.paths.empty() ? 0u : 1u);
        ASSERT_TRUE(model().toast());
        if (c.failsLater) {
            EXPECT_EQ(model().toast()->text, "before");
        }
        workspace.revealAnswered();
        EXPECT_EQ(model().toast()->text, c.toast.value_or("before"));
        EXPECT_EQ(model().toast()->kind, c.toast ? ToastKind::failure : ToastKind::done);
    }
}

}  // namespace
}  // namespace lumora::app::testing
