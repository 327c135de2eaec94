// A first start in test mode on a sample without a settings file: onboarding until both
// permissions are granted, then the settings' general tab driven as a user would, with the
// settings file checked value by value and the restart handed the same sandbox.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

#include "WindowFixture.h"
#include "app/sections/settings/SettingsSection.h"
#include "app/shell/settings/JsonSettingsStore.h"
#include "shell/ShellFixture.h"

namespace {

using namespace lumora::app;
using namespace lumora::app::testing;

// Relative to the temporary home. SetUp puts a socket here; swapping it for an ordinary file is
// what makes onboarding show Full Disk Access as granted.
constexpr const char* protectedPlace = "Library/Application Support/com.apple.TCC/TCC.db";

// Something under the protected name that nobody can open, root included: a socket.
bool makeUnopenable(const std::string& path) {
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof(address.sun_path)) return false;
    std::snprintf(address.sun_path, sizeof(address.sun_path), "%s", path.c_str());
    // Binding creates the socket's file, and closing the descriptor does not remove it, so the
    // name stays in place for the test. The parent folder must already exist.
    bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return bound;
}

// Prepares a home without permissions and hands the fakes to the base fixture before a test calls
// start(). The test keeps its own pointers to them, so it can change what the running program
// sees.
class FirstStartTest : public WindowFixture {
  protected:
    void SetUp() override {
        WindowFixture::SetUp();
        settingsFile = JsonSettingsStore::defaultPath(sample() + "/home", "");
        // remove returns 0 only when it deleted something, so this also proves that the sample
        // came with a settings file at this very path.
        ASSERT_EQ(std::remove(settingsFile.c_str()), 0);
        homeTree.folder("Library/Application Support/com.apple.TCC");
        ASSERT_TRUE(makeUnopenable(homeTree.path(protectedPlace)));
        // Two homes are in play: the settings file lies under the sample's, while the protected
        // name lies in this temporary tree.
        home = homeTree.root();
        helperService = fakeService;
        workspace = fakeDesktop;
        // Where the fake helper cannot start, the caller is not set here and the test passes over
        // its outdated-version step.
        if (fakeHelper.start()) helperCaller = HelperCaller(fakeHelper.endpoint(), fakeClock);
    }
    // Scrolls the settings' body to its foot (the access rows) or back to its top.
    void scrollSettings(bool toFoot) {
        QQuickItem* body = find("settings.body");
        ASSERT_TRUE(body);
        // The furthest scroll offset: content 900 high in a view of 600 gives 300. Content of 500
        // gives -100, which the clamp below turns into 0.
        double foot = body->property("contentHeight").toDouble() - body->height();
        body->setProperty("contentY", toFoot ? std::max(0.0, foot) : 0.0);
    }
    bool waitFor(const std::function<bool()>& condition, int ms = settleLimitMs) {
        return waitUntil(condition, ms);
    }
    // A file that is missing or does not parse reads as an empty object, so a poll that comes too
    // early simply fails its comparison and tries again.
    QJsonObject settingsOnDisk() const {
        QFile file(QString::fromStdString(settingsFile));
        if (!file.open(QIODevice::ReadOnly)) return {};
        return QJsonDocument::fromJson(file.readAll()).object();
    }

    std::string settingsFile;
    // Its short root keeps the socket's path within sun_path: 23 characters for the root, a slash
    // and 48 for the protected name make 72.
    lumora::testing::TempTree homeTree;
    std::shared_ptr<FakeHelperService> fakeService = std::make_shared<FakeHelperService>();
    std::shared_ptr<FakeWorkspace> fakeDesktop = std::make_shared<FakeWorkspace>();
    std::shared_ptr<FakeClock> fakeClock = std::make_shared<FakeClock>();
    FakeHelper fakeHelper;
};

TEST_F(FirstStartTest, OnboardingLeadsToTheSettingsWhichStoreExactlyWhatWasChosen) {
    start({{AppSection::settings, settingsSectionFactory()}});
    AppModel& model = *app->model();
    ASSERT_TRUE(model.showOnboarding());
    QQuickItem* startButton = find("onboarding.start");
    ASSERT_TRUE(startButton);
    EXPECT_FALSE(startButton->isEnabled());
    ASSERT_TRUE(find("onboarding.startHint"));
    EXPECT_TRUE(find("onboarding.startHint")->isVisible());
    EXPECT_TRUE(find("onboarding.helper")->isVisible());
    EXPECT_EQ(find("onboarding.helper")->property("title"), "Установить");
    save("onboarding-first");

    // Both granted outside the program: the next beat sees them.
    ASSERT_EQ(std::remove(homeTree.path(protectedPlace).c_str()), 0);
    // The socket has to be gone by now, as an output stream cannot open a socket's path to write
    // over it.
    homeTree.file(protectedPlace, "SQLite format 3");
    fakeService->setState(HelperService::State::enabled);
    EXPECT_TRUE(waitFor([&] { return startButton->isEnabled(); }));
    EXPECT_TRUE(waitFor([&] { return !find("onboarding.startHint")->isVisible(); }));
    EXPECT_EQ(find("onboarding.fullDiskAccess.done")->property("opacity"), 1.0);
    EXPECT_EQ(find("onboarding.helper.done")->property("opacity"), 1.0);
    save("onboarding-done");
    click(startButton);
    EXPECT_FALSE(model.showOnboarding());
    // Polled, since the file may be written some time after the click returns.
    EXPECT_TRUE(waitFor([&] { return settingsOnDisk().value("onboarded") == true; }));
    EXPECT_EQ(settingsOnDisk().value("onboarded"), true);
    EXPECT_TRUE(
        waitFor([&] { return find("sidebar.settings") && find("sidebar.settings")->isVisible(); }));

    click(find("sidebar.settings"));
    ASSERT_EQ(model.section(), AppSection::settings);
    ASSERT_TRUE(waitFor([&] { return find("settings.helper.status") != nullptr; }));
    EXPECT_TRUE(find("settings.helper.status")->isVisible());
    EXPECT_TRUE(find("settings.fullDiskAccess.status")->isVisible());
    scrollSettings(true);
    save("settings-helper-current");

    if (helperCaller) {
        // The reply is scripted before the refresh that asks for it. Answering 1.5 makes the row
        // offer an update instead of an installation.
        fakeHelper.script(lumora::helper_protocol::HelperOperation::version,
                          lumora::helper_protocol::HelperReplyValue(std::string("1.5")));
        model.helper().refresh();
        EXPECT_TRUE(waitFor([&] { return find("settings.helper")->isVisible(); }));
        EXPECT_EQ(find("settings.helper")->property("title"), "Обновить");
        save("settings-helper-outdated");
    }
    // Withdrawing the registration outweighs the version answered before: the row goes back to
    // offering installation.
    fakeService->setState(HelperService::State::notRegistered);
    EXPECT_TRUE(waitFor([&] {
        return model.helper().status() == HelperStatus::of(HelperStatus::Kind::notInstalled);
    }));
    EXPECT_EQ(find("settings.helper")->property("title"), "Установить");
    save("settings-helper-missing");
    // The access rows are at the foot; the controls clicked next are reached from the top.
    scrollSettings(false);

    click(find("settings.junkRemoval.1"));
    click(find("settings.confirm"));
    click(find("settings.sound"));
    click(find("settings.language"));
    // The language entries are looked up only after the menu has been opened, hence the wait for
    // one to exist.
    ASSERT_TRUE(waitFor([&] { return find("settings.language.de") != nullptr; }));
    save("settings-language-menu");
    click(find("settings.language.de"));
    EXPECT_TRUE(waitFor([&] { return find("settings.restart")->isVisible(); }));
    save("settings-language-chosen");

    // The build launched is recorded at every start; the rest is what was chosen.
    QString build = QString::fromStdString(
        model.environment().bundle.infoString("CFBundleVersion").value_or(""));
    // The whole object is compared, so a setting stored without being chosen fails the test just
    // as a missing one does. The second junk removal choice, index 1, is stored as "trash", and
    // the language as a list of one code.
    QJsonObject expected{{"launchedBuild", build}, {"onboarded", true},
                         {"junkRemoval", "trash"}, {"confirm", false},
                         {"sound", false},         {"AppleLanguages", QJsonArray{"de"}}};
    EXPECT_EQ(settingsOnDisk(), expected) << QJsonDocument(settingsOnDisk()).toJson().toStdString();

    click(find("settings.restart"));
    ASSERT_EQ(fakeDesktop->asked.size(), 1u);
    // The flag and the sample's path must stand next to each other as separate arguments, so that
    // the new instance opens the same sandbox.
    EXPECT_NE(fakeDesktop->asked[0].find("[--sandbox] [" + sample() + "]"), std::string::npos)
        << fakeDesktop->asked[0];
    // One launch request and one termination: the restart starts a successor and ends the running
    // program.
    EXPECT_EQ(fakeDesktop->terminations, 1);
}

}  // namespace
