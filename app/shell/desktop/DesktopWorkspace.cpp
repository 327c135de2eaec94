/*
 * Carries out the shell's desktop requests through an opener program, the session bus, Qt's
 * process launcher and pidfds. Links go straight to the opener, while files go to the revealer,
 * which turns to a copy of the same opener when no file manager takes them. Both have two ways to
 * fail: false at once when nothing took the request, or true and then `failed` later. Those later
 * answers, like the notices of ended processes, arrive through the event loop, so it has to be
 * running.
 */
#include <sys/syscall.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QProcess>
#include <QSocketNotifier>
#include <QUrl>

#include <system_error>
#include <thread>

#include "app/shell/desktop/DesktopOpener.h"
#include "app/shell/desktop/FileRevealer.h"
#include "app/shell/desktop/ReplacementLaunch.h"
#include "app/shell/desktop/Workspace.h"
#include "platform/FileDescriptor.h"
#include "platform/PathRules.h"
#include "platform/PropertyList.h"
#include "platform/RegularFile.h"

namespace lumora::app {
namespace {

// One pidfd per running instance: it turns readable when the process ends.
class TerminationWatch {
  public:
    // Runs `ended` once for each watched process that ends. The connections capture `this`, so the
    // object has to stay at one address while it lives.
    TerminationWatch(const std::vector<platform::RunningApplication>& apps,
                     std::function<void()> ended)
        : ended_(std::move(ended)) {
        for (const platform::RunningApplication& app : apps) {
            platform::FileDescriptor fd(static_cast<int>(::syscall(SYS_pidfd_open, app.pid, 0)));
            // A process that is already gone has no pidfd to open; it is passed over and `ended`
            // does not run for it.
            if (!fd) continue;
            auto notifier = std::make_unique<QSocketNotifier>(fd.get(), QSocketNotifier::Read);
            QSocketNotifier* raw = notifier.get();
            QObject::connect(raw, &QSocketNotifier::activated, [this, raw] {
                // A pidfd stays readable once its process has ended, so a notifier left enabled
                // would fire again on every turn of the event loop.
                raw->setEnabled(false);
                ended_();
            });
            watches_.push_back({std::move(fd), std::move(notifier)});
        }
    }

  private:
    // The order matters: members are destroyed in reverse, so the notifier goes before the
    // descriptor it listens on is closed.
    struct Watch {
        platform::FileDescriptor fd;
        std::unique_ptr<QSocketNotifier> notifier;
    };
    std::function<void()> ended_;
    std::vector<Watch> watches_;
};

// The bundle's program: Contents/MacOS/<CFBundleExecutable>.
std::optional<std::string> bundleProgram(const std::string& bundlePath) {
    std::optional<std::string> bytes = platform::readRegularFile(
        platform::path::appending(bundlePath, "Contents/Info.plist"), {.sizeLimit = 1 << 20});
    std::optional<platform::PropertyList> info =
        bytes ? platform::PropertyList::parse(*bytes) : std::nullopt;
    const platform::PropertyList* name = info ? info->value("CFBundleExecutable") : nullptr;
    const std::string* text = name ? name->string() : nullptr;
    // A name with a slash could lead out of Contents/MacOS, as "../../tool" would, so it counts as
    // no program, like a missing or empty one.
    if (!text || text->empty() || text->find('/') != std::string::npos) return std::nullopt;
    return platform::path::appending(bundlePath, "Contents/MacOS/" + *text);
}

// Opens the link, `failed` running when the opener answers later that it did not.
bool openWith(const DesktopOpener& opener, const QUrl& link, std::function<void()> failed) {
    // `failed` is for the later answer only: when open() itself returns false it does not run, and
    // the caller acts on the result instead.
    return opener.open(link, [failed = std::move(failed)](bool opened) {
        if (!opened && failed) failed();
    });
}

}  // namespace

DesktopWorkspace::DesktopWorkspace()
    : DesktopWorkspace(QDBusConnection::sessionBus(), "", "xdg-open") {}

// `bus` and `busAddress` should name the same bus, since large selections are sent over a
// connection of their own to that address. The revealer's callback copies `*opener_`, so `opener_`
// must be initialized first, which the order of declaration in the class decides.
DesktopWorkspace::DesktopWorkspace(const QDBusConnection& bus, const std::string& busAddress,
                                   const std::string& opener)
    : opener_(std::make_unique<DesktopOpener>(QString::fromStdString(opener))),
      revealer_(std::make_unique<FileRevealer>(
          bus,
          [opener = *opener_](const QUrl& folder, std::function<void()> failed) {
              return openWith(opener, folder, std::move(failed));
          },
          FileRevealer::ownConnection(busAddress))) {}

DesktopWorkspace::~DesktopWorkspace() = default;

std::vector<platform::RunningApplication> DesktopWorkspace::runningApplications() const {
    return platform::RunningApplications::list(::getuid());
}

bool DesktopWorkspace::quit(const platform::RunningApplication& app, bool force) {
    return force ? platform::RunningApplications::forceQuit(app, ::getuid())
                 : platform::RunningApplications::quit(app, ::getuid());
}

// True means only that the thread started: an unreadable bundle or a program that does not start
// is not reported.
bool DesktopWorkspace::openApplication(const std::string& bundlePath) {
    // The bundle's Info.plist is read, and its program started, on a thread of its own: the
    // bundle may lie on a file system that does not answer, and nothing waits for it.
    try {
        std::thread([bundlePath] {
            if (std::optional<std::string> program = bundleProgram(bundlePath))
                QProcess::startDetached(QString::fromStdString(*program), {});
        }).detach();
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

// The watch covers the applications running at this moment, not those started later, and ends when
// the last copy of the returned pointer is dropped.
std::shared_ptr<void> DesktopWorkspace::observeTerminations(std::function<void()> ended) {
    return std::make_shared<TerminationWatch>(runningApplications(), std::move(ended));
}

bool DesktopWorkspace::openURL(const std::string& url, std::function<void()> failed) {
    if (url.starts_with("x-apple.systempreferences:")) return false;
    QUrl link(QString::fromStdString(url), QUrl::StrictMode);
    // A link without a scheme, such as "example.org/page", passes isValid() but is refused by the
    // opener, so the answer is still false.
    return link.isValid() && openWith(*opener_, link, std::move(failed));
}

bool DesktopWorkspace::reveal(std::vector<std::string> paths, std::function<void()> failed) {
    return revealer_->reveal(std::move(paths), std::move(failed));
}

bool DesktopWorkspace::launchDetached(const std::string& program,
                                      const std::vector<std::string>& arguments) {
    QStringList list;
    for (const std::string& argument : arguments) list << QString::fromStdString(argument);
    return QProcess::startDetached(QString::fromStdString(program), list);
}

bool DesktopWorkspace::launchReplacement(const std::string& program,
                                         const std::vector<std::string>& arguments,
                                         std::function<void(bool shown)> answered) {
    // The qualifier is needed: unqualified, the name would find this member first and the call
    // would recurse without end.
    return app::launchReplacement(program, arguments, std::move(answered));
}

void DesktopWorkspace::terminate() {
    QCoreApplication::quit();
}

}  // namespace lumora::app
