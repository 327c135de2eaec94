// The application: opens the shipped rules database before any window exists, makes the one
// application model with everything it takes from the system (or nothing but the failure text
// when the database did not open), shows the one window, sets the window icon from the washer
// icon, and, once the window is up, offers the move to Applications independently of the root
// view's launch tasks.
//
// In test mode (a sandbox, which only a development build's `--sandbox DIR` gives) the settings
// live in the sandbox's home and no helper is used. `main` is the program's entry.
#pragma once

#include <QObject>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QStringList>

#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/kit/sound/SoundPlayer.h"
#include "app/shell/desktop/Workspace.h"
#include "app/shell/helper/HelperCaller.h"
#include "app/shell/model/Sandbox.h"
#include "app/shell/model/SectionModel.h"
#include "app/shell/model/VolumeSpace.h"
#include "app/shell/runtime/Dispatcher.h"
#include "app/shell/runtime/ShellLog.h"
#include "app/shell/runtime/SystemClock.h"
#include "app/shell/sidebar/SidebarModel.h"
#include "app/shell/updates/BundledDatabase.h"
#include "app/shell/window/InterfaceTranslations.h"
#include "app/shell/window/MainBundle.h"

class QImage;

namespace lumora::app {

class Alert;
class AppModel;
class HelperService;
class JsonSettingsStore;
class RootModel;

struct LaunchSetup {
    MainBundle bundle;
    std::optional<Sandbox> sandbox;
    // The arguments of this process (without its name), kept by a relaunch.
    std::vector<std::string> arguments;
    // The volumes every free-space figure reads; by default the mounted ones.
    VolumeSpace::Reader volumes;
    // The sections' models, as the sections come.
    SectionFactories sections;
    // Stand-ins for tests; by default the user's home folder (from the environment), the
    // helper's systemd service (none in test mode), the installed helper and the desktop.
    std::string home;
    std::shared_ptr<HelperService> helperService;
    std::optional<HelperCaller> helperCaller;
    std::shared_ptr<Workspace> workspace;
    // The desktop's languages, most wanted first; by default the system's.
    std::optional<std::vector<std::string>> desktopLanguages;
};

class LumoraApp : public QObject {
    Q_OBJECT

  public:
    explicit LumoraApp(LaunchSetup setup, QObject* parent = nullptr);
    ~LumoraApp() override;

    // Shows the window; false when it could not be made.
    bool show();
    // Closes the window and stops the models' work, then waits at most `milliseconds` for what
    // is still running and at most the settings' own grace for their last write; false when a
    // file system that stopped answering holds some of it.
    bool close(int milliseconds);
    QQuickWindow* window() const { return window_; }
    // None when the shipped database did not open.
    AppModel* model() const { return model_.get(); }
    RootModel* root() const { return root_.get(); }
    const BundledDatabase& bundledDatabase() const { return database_; }

    // The window icon: the washer icon at time 0, margin 0.1 and height 1, 512 points at scale 2.
    static QImage windowIcon();
    // Shows a modal alert over the window; it goes once a button is chosen.
    Alert* showAlert(QString message, QString informativeText, QStringList buttons);

    // The program: parses the arguments, runs the application with these sections' models,
    // answers the exit status.
    static int main(int argc, char** argv, SectionFactories sections);
    // What the program does around making its QGuiApplication, for programs that start the
    // application as `main` does (benchmarks): before it (the allocator's policy, the engine's
    // lanes made below the GUI thread, the offscreen renderer, a window on X copied to the
    // server rather than shared with it, unless the environment says otherwise), and after it
    // (the application's names, the scene graph's renderer).
    static void prepareProcess();
    static void prepareApplication();

  signals:
    // The window's first frame has been drawn.
    void firstFrame();

  private:
    void offerMove();

    // The window icon is painted beside the start-up's other work, from its very beginning, and
    // set before the window's first frame.
    std::future<QImage> icon_ =
        std::async(std::launch::async | std::launch::deferred, &LumoraApp::windowIcon);
    LaunchSetup setup_;
    std::string realHome_;
    // Before the settings, whose writes run on its threads.
    QtDispatcher dispatcher_;
    std::unique_ptr<JsonSettingsStore> settings_;
    std::unique_ptr<InterfaceTranslations> translations_;
    // The one sound engine: the shell's cues and the confirm overlay's play on it.
    std::shared_ptr<SoundPlayer> player_ = std::make_shared<SoundPlayer>();
    SystemClock clock_;
    JournalLog log_;
    std::shared_ptr<Workspace> workspace_;
    BundledDatabase database_;
    std::unique_ptr<AppModel> model_;
    std::unique_ptr<RootModel> root_;
    std::unique_ptr<QQmlApplicationEngine> engine_ = std::make_unique<QQmlApplicationEngine>();
    QQuickWindow* window_ = nullptr;
};

}  // namespace lumora::app
