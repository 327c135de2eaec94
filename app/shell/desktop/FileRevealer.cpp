#include "app/shell/desktop/FileRevealer.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include <algorithm>
#include <set>

#include "platform/PathRules.h"

namespace lumora::app {

namespace reveal {

QStringList itemURIs(const std::vector<std::string>& paths) {
    QStringList uris;
    std::set<std::string> seen;
    for (const std::string& path : paths) {
        if (path.empty() || !seen.insert(path).second) continue;
        uris << QString::fromLatin1(
            QUrl::fromLocalFile(QString::fromStdString(path)).toEncoded(QUrl::FullyEncoded));
    }
    return uris;
}

std::string commonParent(const std::vector<std::string>& paths) {
    std::vector<std::string> common;
    bool first = true;
    for (const std::string& path : paths) {
        if (path.empty()) continue;
        const std::vector<std::string> parts =
            platform::path::components(platform::path::parent(path));
        if (first) {
            common = parts;
            first = false;
            continue;
        }
        const auto mismatch =
            std::mismatch(common.begin(), common.end(), parts.begin(), parts.end());
        common.erase(mismatch.first, common.end());
    }
    std::string folder;
    for (const std::string& part : common) folder += "/" + part;
    return folder.empty() ? "/" : folder;
}

}  // namespace reveal

FileRevealer::FileRevealer(QDBusConnection bus, OpenFolder openFolder)
    : bus_(std::move(bus)), openFolder_(std::move(openFolder)) {}

bool FileRevealer::reveal(const std::vector<std::string>& paths, std::function<void()> failed) {
    const QStringList uris = reveal::itemURIs(paths);
    if (uris.isEmpty()) return false;
    if (!bus_.isConnected()) return openFolder_(parentFolder(paths), std::move(failed));
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"),
        QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << uris << QString();
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call));
    const QUrl parent = parentFolder(paths);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished,
                     [open = openFolder_, parent, watcher, failed = std::move(failed)] {
                         if (watcher->isError() && !open(parent, failed) && failed) failed();
                         watcher->deleteLater();
                     });
    return true;
}

QUrl FileRevealer::parentFolder(const std::vector<std::string>& paths) {
    return QUrl::fromLocalFile(QString::fromStdString(reveal::commonParent(paths)));
}

}  // namespace lumora::app
