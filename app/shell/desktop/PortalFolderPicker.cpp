/*
 * Asks the desktop portal over D-Bus for folders, and hands the request to the base class's dialog
 * when the bus is not connected or the call fails. A portal pick gets two messages: the method's
 * reply, which names the request object, and that object's `Response` signal, which carries the
 * choice. `portalPending_` holds the callback until `finish` or the fallback takes it, and
 * `listening_` is the one object path subscribed to.
 */
#include "app/shell/desktop/PortalFolderPicker.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>

namespace lumora::app {
namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");

}  // namespace

PortalFolderPicker::PortalFolderPicker(Dispatcher& dispatcher, QDBusConnection bus,
                                       std::string startFolder, QObject* parent)
    : FolderDialogPicker(dispatcher, std::move(startFolder), parent), bus_(std::move(bus)) {}

std::shared_ptr<PortalFolderPicker> PortalFolderPicker::session(Dispatcher& dispatcher,
                                                                std::string startFolder) {
    return std::make_shared<PortalFolderPicker>(dispatcher, QDBusConnection::sessionBus(),
                                                std::move(startFolder));
}

void PortalFolderPicker::pick(const FolderRequest& request, Answer answer) {
    // The earlier portal request is answered before `portalPending_` is overwritten below;
    // otherwise its caller would never hear back.
    finish(std::nullopt);
    cancelled();  // a dialog still open for an earlier request
    if (!bus_.isConnected()) return FolderDialogPicker::pick(request, std::move(answer));
    portalPending_ = std::move(answer);
    // The number makes each token of this object distinct and lets the reply handler below
    // recognise a request that was replaced.
    const int number = ++requests_;
    const QString token = QStringLiteral("lumora_folders_%1").arg(number);
    // Listening before the call, so an answer that comes before the call returns is not lost.
    listen(requestPath(token));
    QDBusMessage call = QDBusMessage::createMethodCall(
        portalService, portalPath, QStringLiteral("org.freedesktop.portal.FileChooser"),
        QStringLiteral("OpenFile"));
    QVariantMap options{{QStringLiteral("handle_token"), token},
                        {QStringLiteral("accept_label"), request.acceptLabel},
                        {QStringLiteral("directory"), true},
                        {QStringLiteral("multiple"), request.multiple},
                        {QStringLiteral("modal"), true}};
    // A byte string ending in NUL, as the portal takes paths.
    if (!startFolder().isEmpty())
        options.insert(QStringLiteral("current_folder"),
                       startFolder().toLocalFile().toUtf8().append('\0'));
    call << QString() << QString() << options;
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, number, request] {
        watcher->deleteLater();
        // If request 2 started while the reply to request 1 was out, `number` is 1 and `requests_`
        // is 2; going on would move the subscription to the old request's path. The `Response` may
        // also come before this reply, and `finish` has then emptied `portalPending_`.
        if (number != requests_ || !portalPending_) return;  // replaced or answered
        QDBusPendingReply<QDBusObjectPath> reply = *watcher;
        if (reply.isError()) {
            stopListening();
            // The callback moves to the dialog's own pending slot, so it is held in one place and
            // answered once.
            return FolderDialogPicker::pick(request, std::exchange(portalPending_, {}));
        }
        // Older portals choose the request object's path themselves.
        const QString path = reply.value().path();
        if (path != listening_) listen(path);
    });
}

// The request path the portal derives from the caller's bus name and token: ":1.42" with
// "lumora_folders_1" gives "/org/freedesktop/portal/desktop/request/1_42/lumora_folders_1".
QString PortalFolderPicker::requestPath(const QString& token) const {
    QString sender = bus_.baseService();
    if (sender.startsWith(QLatin1Char(':'))) sender.remove(0, 1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return portalPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
}

void PortalFolderPicker::listen(const QString& path) {
    // `portalAnswered` is not told which request a signal belongs to, so the old path is dropped
    // before a new one is heard.
    stopListening();
    listening_ = path;
    bus_.connect(portalService, path, QStringLiteral("org.freedesktop.portal.Request"),
                 QStringLiteral("Response"), this, SLOT(portalAnswered(uint, QVariantMap)));
}

void PortalFolderPicker::stopListening() {
    if (listening_.isEmpty()) return;
    bus_.disconnect(portalService, listening_, QStringLiteral("org.freedesktop.portal.Request"),
                    QStringLiteral("Response"), this, SLOT(portalAnswered(uint, QVariantMap)));
    listening_.clear();
}

void PortalFolderPicker::portalAnswered(uint response, const QVariantMap& results) {
    // The portal sends 0 for a completed choice; other codes, a cancel among them, are answered
    // with none.
    if (response != 0) return finish(std::nullopt);
    QList<QUrl> folders;
    for (const QString& uri : results.value(QStringLiteral("uris")).toStringList())
        folders.append(QUrl(uri, QUrl::StrictMode));
    finish(std::move(folders));
}

void PortalFolderPicker::finish(std::optional<QList<QUrl>> folders) {
    stopListening();
    // Emptied before the call, as the callback may start a new `pick`, whose answer must stay
    // pending. With nothing pending, as on the first `pick`, nothing is called.
    Answer pending = std::exchange(portalPending_, {});
    if (pending) pending(std::move(folders));
}

}  // namespace lumora::app
