#include "app/shell/window/LumoraApp.h"

#include <pwd.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QQmlComponent>

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "app/kit/art/WasherIcon.h"
#include "app/kit/text/Lumora.h"
#include "app/kit/theme/IconCache.h"
#include "app/kit/theme/ReduceMotion.h"
#include "app/kit/theme/SceneGraphChoice.h"
#include "app/kit/theme/UiSetup.h"
#include "app/shell/desktop/ReplacementLaunch.h"
#include "app/shell/helper/HelperService.h"
#include "app/shell/helper/SystemdHelperService.h"
#include "app/shell/model/AppModel.h"
#include "app/shell/model/LaunchLanguage.h"
#include "app/shell/model/ShellEnvironment.h"
#include "app/shell/runtime/HeapPolicy.h"
#include "app/shell/runtime/PlayerSound.h"
#include "app/shell/runtime/WorkerNiceness.h"
#include "app/shell/settings/JsonSettingsStore.h"
#include "app/shell/window/Alert.h"
#include "app/shell/window/InterfaceTranslations.h"
#include "app/shell/window/LaunchOptions.h"
#include "app/shell/window/MoveToApplications.h"
#include "app/shell/window/RootModel.h"
#include "app/shell/window/WindowCommands.h"

namespace lumora::app {
namespace {

// How long quitting waits for stopped work to end (a cancelled walk ends within moments); what
// runs longer is held by a file system.
constexpr int quitGrace = 3000;

std::string userHome() {
    if (const char* home = std::getenv("HOME"); home && *home == '/') return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return "/";
}

std::vector<std::string> desktopLanguages() {
    std::vector<std::string> languages;
    for (const QString& language : QLocale::system().uiLanguages())
        languages.push_back(language.toStdString());
    return languages;
}

// The settings file: in test mode below the sandbox's home, whatever the environment says.
std::string settingsPath(const std::optional<Sandbox>& sandbox, const std::string& realHome) {
    if (sandbox) return JsonSettingsStore::defaultPath(sandbox->home, "");
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    return JsonSettingsStore::defaultPath(realHome, configHome ? configHome : "");
}

}  // namespace

LumoraApp::LumoraApp(LaunchSetup setup, QObject* parent)
    : QObject(parent),
      setup_(std::move(setup)),
      realHome_(setup_.home.empty() ? userHome() : setup_.home),
      workspace_(setup_.workspace ? setup_.workspace : std::make_shared<DesktopWorkspace>()) {
    if (!setup_.volumes) setup_.volumes = systemVolumeReader();
    // The configuration folder may sit on a mount that stops answering: the settings are written
    // on threads of their own, never on the GUI thread.
    settings_ = std::make_unique<JsonSettingsStore>(
        settingsPath(setup_.sandbox, realHome_),
        [this](std::function<void()> write) { dispatcher_.detached(std::move(write)); });
    // The language is chosen before any text is made, the database failure's included.
    translations_ = std::make_unique<InterfaceTranslations>(
        launchLanguage(settings_->strings("AppleLanguages").value_or(std::vector<std::string>{}),
                       setup_.desktopLanguages.value_or(desktopLanguages())));
    database_ = loadBundledDatabase(setup_.bundle);
    if (!database_.database) return;

    std::shared_ptr<HelperService> helperService = setup_.helperService;
    if (!helperService && setup_.sandbox) helperService = std::make_shared<NoHelperService>();
    if (!helperService) helperService = std::make_shared<SystemdHelperService>();
    ShellEnvironment environment{*settings_,
                                 clock_,
                                 dispatcher_,
                                 log_,
                                 *workspace_,
                                 std::make_shared<PlayerSound>(player_),
                                 std::move(helperService),
                                 setup_.helperCaller.value_or(HelperCaller::installed()),
                                 setup_.bundle,
                                 realHome_,
                                 setup_.sandbox,
                                 setup_.arguments,
                                 {translations_->code()},
                                 setup_.sections,
                                 RulesConfiguration::fromBundle(setup_.bundle, realHome_),
                                 updaterRulesCheck(),
                                 engineInventoryScan(),
                                 {},
                                 {},
                                 setup_.volumes};
    model_ = std::make_unique<AppModel>(database_.database, std::move(environment));
    model_->observeApplicationState();
    root_ = std::make_unique<RootModel>(*model_, systemReduceMotion());
    root_->setSound(player_.get());
}

LumoraApp::~LumoraApp() {
    close(-1);
}

bool LumoraApp::close(int milliseconds) {
    // The window and its views go before the models they show, and the models before the work
    // they started is waited for: going, they stop it.
    delete std::exchange(window_, nullptr);
    engine_.reset();
    root_.reset();
    model_.reset();
    const bool settled = dispatcher_.settleWithin(milliseconds);
    return settings_->finishWrites(JsonSettingsStore::writeGrace) && settled;
}

bool LumoraApp::show() {
    setUpInterface(*engine_);
    engine_->setInitialProperties({{"root", QVariant::fromValue(root_.get())},
                                   {"failure", QString::fromStdString(database_.failureReason())},
                                   {"quitKeys", WindowCommands::quitKeys()}});
    engine_->load(QUrl(QStringLiteral("qrc:/qt/qml/Lumora/Shell/MainWindow.qml")));
    window_ = qobject_cast<QQuickWindow*>(engine_->rootObjects().value(0));
    if (icon_.valid()) QGuiApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon_.get())));
    if (!window_) return false;
    connect(window_, &QQuickWindow::frameSwapped, this, &LumoraApp::firstFrame,
            Qt::SingleShotConnection);
    if (model_) QMetaObject::invokeMethod(this, &LumoraApp::offerMove, Qt::QueuedConnection);
    return true;
}

QImage LumoraApp::windowIcon() {
    constexpr int points = 512;
    constexpr qreal scale = 2;
    QImage image(points * scale, points * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        art::paintWasherIcon(painter, QSizeF(points, points), 0, 0.1, 1.0);
    }
    image.setDevicePixelRatio(scale);
    return image;
}

void LumoraApp::offerMove() {
    MoveToApplications::System system{realHome_,
                                      [] { return ::access("/Applications", W_OK) == 0; }};
    system.processID = static_cast<int>(::getpid());
    auto mover = std::make_shared<MoveToApplications>(setup_.bundle.executablePath, system,
                                                      *workspace_, log_);
    std::optional<MoveToApplications::Offer> offer = mover->offer();
    if (!offer) return;
    window_->raise();
    window_->requestActivate();
    auto text = [](const char* source) { return Lumora::tr(source); };
    Alert* alert =
        showAlert(text(MoveToApplications::offerMessage), text(MoveToApplications::offerText),
                  {text(MoveToApplications::moveButton), text(MoveToApplications::stayButton)});
    connect(alert, &Alert::chosen, this, [this, alert, mover, offer, text](int button) {
        alert->deleteLater();
        if (button != 0 || mover->accept(*offer)) return;
        Alert* failure = showAlert(text(MoveToApplications::failureMessage),
                                   text(MoveToApplications::failureText), {QStringLiteral("OK")});
        connect(failure, &Alert::chosen, failure, &QObject::deleteLater);
    });
}

Alert* LumoraApp::showAlert(QString message, QString informativeText, QStringList buttons) {
    auto* alert =
        new Alert(std::move(message), std::move(informativeText), std::move(buttons), this);
    QQmlComponent component(engine_.get(),
                            QUrl(QStringLiteral("qrc:/qt/qml/Lumora/Shell/Alert.qml")));
    QObject* view = component.createWithInitialProperties(
        {{"alert", QVariant::fromValue(alert)},
         {"transientParent", QVariant::fromValue(static_cast<QWindow*>(window_))}});
    if (view) view->setParent(alert);
    return alert;
}

void LumoraApp::prepareProcess() {
    settleHeapPolicy();
    settleEngineLanes();
    // Shared with the X server, the window's image may not be painted where the server may still
    // be reading it: each frame would wait for the server's answer, read by Qt's X event thread,
    // so for the scheduler to run that thread. Copied to the server, a frame waits for nothing.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
    // The offscreen platform has no GPU: Qt Quick draws in software there.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen")
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

void LumoraApp::prepareApplication() {
    QGuiApplication::setApplicationName(QStringLiteral("Lumora"));
    QGuiApplication::setDesktopFileName(QStringLiteral("com.zelto.Lumora"));
    chooseSceneGraph();
}

int LumoraApp::main(int argc, char** argv, SectionFactories sections) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    LaunchOptions options = parseLaunchArguments(arguments);
    if (options.error) {
        std::fprintf(stderr, "lumora: %s\n", options.error->c_str());
        return 2;
    }
    // Before anything is started, so that no child holds the relaunching instance's end.
    std::optional<int> replacing = takeReplacementReady();
    prepareProcess();
    QGuiApplication application(argc, argv);
    prepareApplication();

    LumoraApp app({MainBundle::current(),
                   options.sandbox,
                   arguments,
                   {},
                   std::move(sections),
                   {},
                   {},
                   {},
                   {},
                   std::nullopt});
    if (!app.show()) return 1;
    if (replacing)
        connect(&app, &LumoraApp::firstFrame, &app,
                [descriptor = *replacing] { tellReplacementShown(descriptor); });
    if (options.firstFrame) {
        QString file = QString::fromStdString(*options.firstFrame);
        connect(&app, &LumoraApp::firstFrame, &app, [&app, file] {
            bool saved = app.window()->grabWindow().save(file);
            if (!saved) std::fprintf(stderr, "lumora: could not save %s\n", qPrintable(file));
            QCoreApplication::exit(saved ? 0 : 1);
        });
    }
    const int status = application.exec();
    // Work held by a file system that stopped answering would hold the quit for good: the
    // process ends without it once the rest has stopped. An icon read still out is not waited
    // for either; it draws with Qt's icon theme, which must not go from under it.
    if (!app.close(quitGrace) || iconCache().fetching() > 0) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}

}  // namespace lumora::app
