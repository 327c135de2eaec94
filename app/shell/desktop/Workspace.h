// What the shell asks of the desktop: the running applications (listing, quitting, reopening
// and noticing their end), opening links and folders, starting a program that outlives this
// one, and ending this one.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/RunningApplications.h"

class QDBusConnection;

namespace lumora::app {

class DesktopOpener;
class FileRevealer;

class Workspace {
  public:
    virtual ~Workspace() = default;

    // The current user's running applications.
    virtual std::vector<platform::RunningApplication> runningApplications() const = 0;
    // Asks the application to quit, or ends it at once (`force`); false when it was not
    // signalled (gone, or not the current user's).
    virtual bool quit(const platform::RunningApplication& app, bool force) = 0;
    // Starts the application bundle again without bringing it to the front; false when it
    // could not be started. The bundle may lie on a file system that does not answer: where it
    // is read off the calling thread, false only when that could not be asked.
    virtual bool openApplication(const std::string& bundlePath) = 0;
    // Calls `ended` on the GUI thread each time an application that runs now ends, for as long
    // as the returned token is kept.
    virtual std::shared_ptr<void> observeTerminations(std::function<void()> ended) = 0;
    // False when nothing opened the link. Where that is known only later (the opener answers
    // on the event loop), `failed` (if any) runs then, on the GUI thread, when it did not open.
    virtual bool openURL(const std::string& url, std::function<void()> failed) = 0;
    // Shows the items, selected, in the file manager, all of them at once (one window per
    // folder, not per item); false when there is nothing to show or nothing could show it.
    // Where that is known only later (the file manager answers on the event loop), `failed`
    // (if any) runs then, on the GUI thread, when nothing showed them. The paths are taken, so that
    // a large selection's go with the work off the GUI thread, not copied on it.
    virtual bool reveal(std::vector<std::string> paths, std::function<void()> failed) = 0;
    // Starts a program that goes on after this process ends; false when it did not start.
    virtual bool launchDetached(const std::string& program,
                                const std::vector<std::string>& arguments) = 0;
    // Starts this program again beside this process (ReplacementLaunch): `answered` runs once
    // on the GUI thread with whether the new instance's window has shown; false, and no answer,
    // when it did not start.
    virtual bool launchReplacement(const std::string& program,
                                   const std::vector<std::string>& arguments,
                                   std::function<void(bool shown)> answered) = 0;
    // Ends this application through its event loop.
    virtual void terminate() = 0;
};

// The Linux desktop: the process table, the desktop's opener (DesktopOpener) and Qt's process
// launcher. There is no System Settings: its links ("x-apple.systempreferences:") open nothing
// and answer false, and nothing is started for them. Quitting sends SIGTERM, forcing SIGKILL;
// reopening starts the bundle's program (CFBundleExecutable in Contents/MacOS) on a thread of
// its own, which nothing waits for; the end of an application is seen on a pidfd of each
// instance running when the observation began. Items are revealed through the desktop's file
// manager (FileRevealer), their folder opened through the same opener where none takes them.
class DesktopWorkspace : public Workspace {
  public:
    // The session bus and xdg-open.
    DesktopWorkspace();
    // `busAddress`: the D-Bus address of `bus` (empty: the session bus's), for the connections a
    // reveal of thousands makes of its own; `opener`: the opener program, a name looked up on
    // PATH or a path.
    DesktopWorkspace(const QDBusConnection& bus, const std::string& busAddress,
                     const std::string& opener);
    ~DesktopWorkspace() override;
    std::vector<platform::RunningApplication> runningApplications() const override;
    bool quit(const platform::RunningApplication& app, bool force) override;
    bool openApplication(const std::string& bundlePath) override;
    std::shared_ptr<void> observeTerminations(std::function<void()> ended) override;
    bool openURL(const std::string& url, std::function<void()> failed) override;
    bool reveal(std::vector<std::string> paths, std::function<void()> failed) override;
    bool launchDetached(const std::string& program,
                        const std::vector<std::string>& arguments) override;
    bool launchReplacement(const std::string& program, const std::vector<std::string>& arguments,
                           std::function<void(bool shown)> answered) override;
    void terminate() override;

  private:
    std::unique_ptr<DesktopOpener> opener_;
    std::unique_ptr<FileRevealer> revealer_;
};

}  // namespace lumora::app
