// What the shell asks of the desktop: the running applications, opening links and folders,
// starting a program that outlives this one, and ending this one.
#pragma once

#include <string>
#include <vector>

#include "platform/RunningApplications.h"

namespace lumora::app {

class Workspace {
  public:
    virtual ~Workspace() = default;

    // The current user's running applications.
    virtual std::vector<platform::RunningApplication> runningApplications() const = 0;
    // False when nothing opened the link.
    virtual bool openURL(const std::string& url) = 0;
    // Shows the item in the file manager; false when nothing could show it.
    virtual bool reveal(const std::string& path) = 0;
    // Starts a program that goes on after this process ends; false when it did not start.
    virtual bool launchDetached(const std::string& program,
                                const std::vector<std::string>& arguments) = 0;
    // Ends this application through its event loop.
    virtual void terminate() = 0;
};

// The Linux desktop: the process table, the desktop's URL handlers and Qt's process launcher.
// There is no System Settings: its links ("x-apple.systempreferences:") open nothing and
// answer false, and nothing is started for them.
class DesktopWorkspace : public Workspace {
  public:
    std::vector<platform::RunningApplication> runningApplications() const override;
    bool openURL(const std::string& url) override;
    bool reveal(const std::string& path) override;
    bool launchDetached(const std::string& program,
                        const std::vector<std::string>& arguments) override;
    void terminate() override;
};

}  // namespace lumora::app
