#include "app/shell/desktop/FileRevealer.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include <QCoreApplication>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <system_error>
#include <thread>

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

namespace {

// Beyond this many items their addresses are made, and the call sent, off the GUI thread: at
// 300 000 the addresses alone take it about a second, sending them a tenth more.
constexpr std::size_t inlineItems = 3000;

QDBusMessage showItemsCall(const QStringList& uris) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"),
        QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << uris << QString();
    return call;
}

// Opens `parent` where the file manager's answer is an error; `failed` when that fails too.
void watch(const QDBusPendingCall& pending, const FileRevealer::OpenFolder& open,
           const QUrl& parent, std::function<void()> failed) {
    auto* watcher = new QDBusPendingCallWatcher(pending);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished,
                     [open, parent, watcher, failed = std::move(failed)] {
                         if (watcher->isError() && !open(parent, failed) && failed) failed();
                         watcher->deleteLater();
                     });
}

QUrl folderUrl(const std::string& folder) {
    return QUrl::fromLocalFile(QString::fromStdString(folder));
}

}  // namespace

FileRevealer::FileRevealer(QDBusConnection bus, OpenFolder openFolder)
    : bus_(std::move(bus)), openFolder_(std::move(openFolder)) {}

bool FileRevealer::reveal(std::vector<std::string> paths, std::function<void()> failed) {
    if (paths.size() > inlineItems && revealOffThread(paths, failed)) return true;
    const QStringList uris = reveal::itemURIs(paths);
    if (uris.isEmpty()) return false;
    const QUrl parent = folderUrl(reveal::commonParent(paths));
    if (!bus_.isConnected()) return openFolder_(parent, std::move(failed));
    watch(bus_.asyncCall(showItemsCall(uris)), openFolder_, parent, std::move(failed));
    return true;
}

bool FileRevealer::revealOffThread(std::vector<std::string>& paths,
                                   const std::function<void()>& failed) {
    if (std::all_of(paths.begin(), paths.end(), [](const std::string& p) { return p.empty(); }))
        return false;
    // Shared, so that the paths come back should no thread be had; freed where the work ends.
    auto items = std::make_shared<std::vector<std::string>>(std::move(paths));
    try {
        std::thread([bus = bus_, open = openFolder_, items, failed]() mutable {
            const QStringList uris = reveal::itemURIs(*items);
            const QUrl parent = folderUrl(reveal::commonParent(*items));
            items.reset();
            std::optional<QDBusPendingCall> pending;
            if (bus.isConnected()) pending = bus.asyncCall(showItemsCall(uris));
            QCoreApplication* application = QCoreApplication::instance();
            if (!application) return;  // the program is ending
            QMetaObject::invokeMethod(
                application,
                [pending = std::move(pending), open = std::move(open), parent,
                 failed = std::move(failed)]() mutable {
                    if (pending) return watch(*pending, open, parent, std::move(failed));
                    if (!open(parent, failed) && failed) failed();
                },
                Qt::QueuedConnection);
        }).detach();
    } catch (const std::system_error&) {
        paths = std::move(*items);  // no thread to spare: made on this one
        return false;
    }
    return true;
}

}  // namespace lumora::app
