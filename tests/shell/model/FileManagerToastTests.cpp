// Showing items in the file manager, or opening the Trash, where there is none says so, in the
// toast every section shows, and asks nothing when there is nothing to show.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "app/shell/model/FileManagerToast.h"
#include "shell/ShellFixture.h"

namespace lumora::app::testing {
namespace {

// Both tests walk a table of cases over one fixture, so the model and the workspace carry over
// from case to case and each turn first sets the workspace's answers anew. A marker toast goes up
// before the call, which tells an untouched toast from a replaced one. The result and toast are
// checked right after the call, then again once the workspace has delivered its late answer.
class FileManagerToastTest : public ShellFixture {};

TEST_F(FileManagerToastTest, ItemsNothingCanShowAreSaid) {
    const std::string notShown = "Не удалось показать в папке: нет файлового менеджера";
    struct Case {
        const char* what;
        bool reveals;
        bool failsLater;  // the file manager answers after the call: nothing showed them
        std::vector<std::string> paths;
        // What the call returns at once: true also when the failure only comes later.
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
        // Emptied each turn, since the count below is of this case's requests alone.
        workspace.asked.clear();
        model().showToast("before", ToastKind::done);
        EXPECT_EQ(revealInFileManager(model(), c.paths), c.shown);
        // One request carries the whole list, so two paths still count 1; an empty list never
        // reaches the workspace.
        EXPECT_EQ(workspace.asked.size(), c.paths.empty() ? 0u : 1u);
        ASSERT_TRUE(model().toast());
        if (c.failsLater) {
            EXPECT_EQ(model().toast()->text, "before");
        }
        // Run for every case: where no late failure is due, it must leave the toast as it was.
        workspace.revealAnswered();
        EXPECT_EQ(model().toast()->text, c.toast.value_or("before"));
        EXPECT_EQ(model().toast()->kind, c.toast ? ToastKind::failure : ToastKind::done);
    }
}

TEST_F(FileManagerToastTest, ATrashNothingOpensIsSaidOnce) {
    const std::string notOpened = "Не удалось открыть Корзину: нет файлового менеджера";
    const std::vector<std::string> folders = {"/home/ann/.local/share/Trash/files",
                                              "/media/ann/USB/.Trash-1000/files"};
    const std::vector<std::string> links = {"file:///home/ann/.local/share/Trash/files",
                                            "file:///media/ann/USB/.Trash-1000/files"};
    struct Case {
        const char* what;
        // The links the opener accepts; with only links[1] listed, the first folder is refused at
        // once.
        std::vector<std::string> opens;
        bool failsLater;  // the opener takes the folder, then fails
        bool opened;
        std::optional<std::string> toast;
    } cases[] = {
        {"opened", links, false, true, std::nullopt},
        {"one refused at once", {links[0]}, false, false, notOpened},
        {"both taken, both failing later", links, true, true, notOpened},
        {"one refused at once, the other failing later", {links[1]}, true, false, notOpened},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        workspace.opens = c.opens;
        workspace.openFailsLater = c.failsLater;
        workspace.asked.clear();
        model().showToast("before", ToastKind::done);
        EXPECT_EQ(openTrashFolders(model(), folders), c.opened);
        // Both folders are asked for in order, so a refusal of the first does not keep the second
        // from being tried.
        EXPECT_EQ(workspace.asked, links);
        EXPECT_EQ(model().toast()->text, c.opened ? "before" : notOpened);
        // Said once: whatever was said at once is not said again when the openers fail.
        model().showToast("between", ToastKind::done);
        // Made after the "between" toast, whose own change would otherwise be counted.
        QSignalSpy shown(&model(), &AppModel::toastChanged);
        workspace.openAnswered();
        // With links[1] alone failing later, opened is false and the toast came at once, so no
        // signal follows; with both failing later, two failures give one signal.
        const bool saidLater = c.opened && c.toast;
        EXPECT_EQ(shown.count(), saidLater ? 1 : 0);
        EXPECT_EQ(model().toast()->text, saidLater ? *c.toast : "between");
    }
}

}  // namespace
}  // namespace lumora::app::testing
