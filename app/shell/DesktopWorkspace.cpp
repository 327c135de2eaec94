/*
 * Answers each desktop request with one direct call into the platform layer or Qt and holds no
 * state, so a result tells only what was known when the call returned; no later failure is
 * reported.
 */
#include <unistd.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

#include "app/shell/Workspace.h"
#include "platform/PathRules.h"

namespace lumora::app {

std::vector<platform::RunningApplication> DesktopWorkspace::runningApplications() const {
    return platform::RunningApplications::list(::getuid());
}

bool DesktopWorkspace::openURL(const std::string& url) {
    if (url.starts_with("x-apple.systempreferences:")) return false;
    // Strict parsing leaves a malformed link invalid instead of repairing it, so it ends in false
    // before the desktop is asked.
    QUrl link(QString::fromStdString(url), QUrl::StrictMode);
    return link.isValid() && QDesktopServices::openUrl(link);
}

bool DesktopWorkspace::reveal(const std::string& path) {
    // The file managers of Linux desktops open the folder; few can select an item in it.
    return QDesktopServices::openUrl(
        QUrl::fromLocalFile(QString::fromStdString(platform::path::parent(path))));
}

bool DesktopWorkspace::launchDetached(const std::string& program,
                                      const std::vector<std::string>& arguments) {
    // Passed as a list and through no shell: spaces and quotes in an argument need no escaping.
    QStringList list;
    for (const std::string& argument : arguments) list << QString::fromStdString(argument);
    return QProcess::startDetached(QString::fromStdString(program), list);
}

void DesktopWorkspace::terminate() {
    QCoreApplication::quit();
}

}  // namespace lumora::app
