// The uninstaller over the engine in test mode: a sandbox Mac whose bundles the measuring lane
// measures, whose related files the finder finds, and from which the cleaner removes an
// application with its files while the other application keeps its own. The removed one lies in
// the home's Applications; the section's end-to-end test removes from the sandbox root's.
#include <sys/stat.h>

#include "UninstallerFixture.h"
#include "support/MacTree.h"

namespace lumora::app::testing {
namespace {

using lumora::testing::MacTree;

class UninstallerEngine : public UninstallerFixture {
  public:
    void SetUp() override {
        mac.app(MacTree::home, "Applications/Acme.app")
            .id("com.acme.editor")
            .name("Acme")
            .executable("Acme", 64 * 1024);
        mac.app(MacTree::system, "Applications/Other.app")
            .id("org.other.viewer")
            .name("Other")
            .executable("Other", 8 * 1024);
        mac.libraries()
            .file(MacTree::home, "Library/Caches/com.acme.editor/cache.db", 4096)
            .file(MacTree::home, "Library/Preferences/com.acme.editor.plist", 100)
            .file(MacTree::home, "Library/Preferences/org.other.viewer.plist", 100);
        sandbox = Sandbox{mac.homeFolder(), mac.root()};
        realHome = mac.homeFolder();
        inventoryScan = engineInventoryScan();
    }
    UninstallerModel& engineModel() {
        if (!model_) {
            ShellEnvironment env = environment();
            env.sections[AppSection::uninstaller] = [this](AppModel& app) {
                return std::make_unique<UninstallerModel>(app,
                                                          UninstallerServices::engine(dispatcher));
            };
            model_ = std::make_unique<AppModel>(bundled, std::move(env));
        }
        return *uninstallerModel(*model_);
    }
    bool exists(MacTree::Side side, const std::string& relative) {
        struct stat st;
        return ::lstat(mac.path(side, relative).c_str(), &st) == 0;
    }

    MacTree mac;
};

TEST_F(UninstallerEngine, RemovesAnApplicationWithItsFiles) {
    UninstallerModel& u = engineModel();
    u.load();
    runUntil([&u] { return u.currentPhase() == UninstallerModel::Phase::list; });
    ASSERT_EQ(names(u.apps()), (std::vector<std::string>{"Acme", "Other"}));
    EXPECT_GE(u.apps()[0].size.value_or(0), 64 * 1024);
    EXPECT_GE(u.apps()[1].size.value_or(0), 8 * 1024);

    const std::string acme = mac.path(MacTree::home, "Applications/Acme.app");
    ASSERT_EQ(u.focusedID(), acme);
    runUntil([&u, &acme] { return u.related().contains(acme); });
    std::vector<std::string> found;
    for (const engine::RelatedItem& item : u.related().at(acme)) found.push_back(item.id());
    EXPECT_EQ(found.front(), acme);  // the bundle first
    EXPECT_NE(std::find(found.begin(), found.end(),
                        mac.path(MacTree::home, "Library/Caches/com.acme.editor")),
              found.end());

    u.toggleApp(acme);
    uninstallThrough();
    EXPECT_FALSE(exists(MacTree::home, "Applications/Acme.app"));
    EXPECT_FALSE(exists(MacTree::home, "Library/Caches/com.acme.editor"));
    EXPECT_FALSE(exists(MacTree::home, "Library/Preferences/com.acme.editor.plist"));
    EXPECT_TRUE(exists(MacTree::system, "Applications/Other.app"));
    EXPECT_TRUE(exists(MacTree::home, "Library/Preferences/org.other.viewer.plist"));
    EXPECT_EQ(names(u.apps()), std::vector<std::string>{"Other"});
    EXPECT_TRUE(toastText().starts_with("Удалено · "))
        << toastText();  // test mode deletes for good
}

// One more fixture for a case of a table.
class UninstallerEngineCase : public UninstallerEngine {
  public:
    void TestBody() override {}
    using UninstallerEngine::SetUp;
};

// An item replaced outside the program after the application's items were found, the
// preferences file replaced by a folder of its name holding files or by another file, is not
// what was listed: it is left where it is and the toast counts it apart, while the application
// and its other files go.
TEST(UninstallerEngineChanged, AnItemReplacedSinceItWasFoundIsLeftAndCountedApart) {
    for (bool byFolder : {true, false}) {
        SCOPED_TRACE(byFolder ? "by a folder" : "by another file");
        UninstallerEngineCase t;
        t.SetUp();
        UninstallerModel& u = t.engineModel();
        u.load();
        t.runUntil([&u] { return u.currentPhase() == UninstallerModel::Phase::list; });
        const std::string acme = t.mac.path(MacTree::home, "Applications/Acme.app");
        t.runUntil([&u, &acme] { return u.related().contains(acme); });
        const std::string prefs =
            t.mac.path(MacTree::home, "Library/Preferences/com.acme.editor.plist");
        if (byFolder) {
            ::unlink(prefs.c_str());
            t.mac.file(MacTree::home, "Library/Preferences/com.acme.editor.plist/a.plist", 60)
                .file(MacTree::home, "Library/Preferences/com.acme.editor.plist/note.txt", 10);
        } else {
            t.mac.file(MacTree::home, "Library/Preferences/other.plist", 300);
            ::rename(t.mac.path(MacTree::home, "Library/Preferences/other.plist").c_str(),
                     prefs.c_str());
        }
        u.toggleApp(acme);
        t.uninstallThrough();
        EXPECT_FALSE(t.exists(MacTree::home, "Applications/Acme.app"));
        EXPECT_FALSE(t.exists(MacTree::home, "Library/Caches/com.acme.editor"));
        EXPECT_TRUE(t.exists(MacTree::home, "Library/Preferences/com.acme.editor.plist"));
        if (byFolder) {
            EXPECT_TRUE(
                t.exists(MacTree::home, "Library/Preferences/com.acme.editor.plist/a.plist"));
        }
        EXPECT_TRUE(t.toastText().starts_with("Удалено · ")) << t.toastText();
        EXPECT_TRUE(t.toastText().ends_with(" · Изменилось после составления списка: 1"))
            << t.toastText();
    }
}

}  // namespace
}  // namespace lumora::app::testing
