/*
 * Finds the block device mounted at a path, unmounts it together with the other mounted devices of
 * its drive, then ejects the drive or powers it off. Every request to the service goes through the
 * blocking `call`, and the small readers above `ejectNow` turn a failed reply into an empty answer
 * instead of an error. `eject` therefore runs the whole sequence in the dispatcher's background
 * and passes the outcome back through its main side.
 */
#include "app/sections/storage/UDisksEjector.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QVariantMap>

#include "app/kit/text/Lumora.h"
#include "app/shell/runtime/Dispatcher.h"

namespace lumora::app {

namespace {

const QString service = QStringLiteral("org.freedesktop.UDisks2");
const QString blockInterface = QStringLiteral("org.freedesktop.UDisks2.Block");
const QString filesystemInterface = QStringLiteral("org.freedesktop.UDisks2.Filesystem");
const QString driveInterface = QStringLiteral("org.freedesktop.UDisks2.Drive");
// Long enough for the user to answer polkit's password dialog.
constexpr int interactiveTimeout = 120'000;

struct Reply {
    QDBusMessage message;
    // QtDBus reports a timeout or a refusal as an error message, so checking the type covers those
    // cases as well as errors sent by the service.
    bool ok() const { return message.type() == QDBusMessage::ReplyMessage; }
    std::string error() const { return message.errorMessage().toStdString(); }
};

// Blocks the calling thread until the reply or the timeout; -1 leaves the wait to QtDBus's
// default. Requests that may wait for a password pass `interactiveTimeout` instead.
Reply call(const QString& path, const QString& interface, const QString& method,
           const QVariantList& arguments, int timeout = -1) {
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    // Without this flag the service is told not to start an interactive authorization, so an
    // action that needs a password would be refused without a dialog.
    message.setInteractiveAuthorizationAllowed(true);
    return {QDBusConnection::systemBus().call(message, QDBus::Block, timeout)};
}

std::optional<QVariant> property(const QString& path, const QString& interface,
                                 const QString& name) {
    Reply reply = call(path, QStringLiteral("org.freedesktop.DBus.Properties"),
                       QStringLiteral("Get"), {interface, name});
    if (!reply.ok() || reply.message.arguments().isEmpty()) return std::nullopt;
    // `Get` wraps its answer in a D-Bus variant, so the value has to be taken out of it before
    // callers can convert it.
    return qvariant_cast<QDBusVariant>(reply.message.arguments().front()).variant();
}

QList<QByteArray> mountPoints(const QString& block) {
    auto value = property(block, filesystemInterface, QStringLiteral("MountPoints"));
    if (!value) return {};
    QList<QByteArray> points;
    // QtDBus hands over an array of byte arrays still marshalled, so it is read out by hand; a
    // value of another kind leaves the list empty.
    if (value->canConvert<QDBusArgument>()) {
        const QDBusArgument argument = value->value<QDBusArgument>();
        argument >> points;
    }
    // The service ends each path with a zero byte. "/media/usb" arrives as 11 bytes and is cut to
    // 10, without which it would never equal the path that `ejectNow` compares.
    for (QByteArray& point : points)
        if (point.endsWith('\0')) point.chop(1);
    return points;
}

// Empty when the property cannot be read. The service answers "/" for a block without a drive, so
// callers test for both.
QString driveOf(const QString& block) {
    auto value = property(block, blockInterface, QStringLiteral("Drive"));
    return value ? value->value<QDBusObjectPath>().path() : QString();
}

QStringList blockDevices() {
    Reply reply = call(QStringLiteral("/org/freedesktop/UDisks2/Manager"),
                       QStringLiteral("org.freedesktop.UDisks2.Manager"),
                       QStringLiteral("GetBlockDevices"), {QVariantMap()});
    QStringList out;
    if (!reply.ok() || reply.message.arguments().isEmpty()) return out;
    const QDBusArgument argument = reply.message.arguments().front().value<QDBusArgument>();
    QList<QDBusObjectPath> paths;
    argument >> paths;
    for (const QDBusObjectPath& p : paths) out.append(p.path());
    return out;
}

}  // namespace

// Takes one snapshot of the block devices and uses it for both searches. If a drive has two
// mounted partitions and `mountPath` names the second, the second is unmounted first and the other
// follows.
std::optional<std::string> UDisksEjector::ejectNow(const std::string& mountPath) {
    const QByteArray wanted = QByteArray::fromStdString(mountPath);
    const QStringList blocks = blockDevices();
    QString found;
    for (const QString& block : blocks)
        if (mountPoints(block).contains(wanted)) found = block;
    // An unreachable service also ends here, because `blockDevices` then returns an empty list.
    if (found.isEmpty()) return Lumora::tr("диск не найден в системе").toStdString();
    const QString drive = driveOf(found);
    QStringList toUnmount{found};
    // Blocks without a drive all report "/", so comparing them would join unrelated devices; such
    // a volume is unmounted alone.
    if (!drive.isEmpty() && drive != QStringLiteral("/"))
        for (const QString& block : blocks)
            if (block != found && driveOf(block) == drive && !mountPoints(block).isEmpty())
                toUnmount.append(block);
    for (const QString& block : toUnmount) {
        Reply reply = call(block, filesystemInterface, QStringLiteral("Unmount"), {QVariantMap()},
                           interactiveTimeout);
        // The first refusal ends the run before the drive is touched; file systems unmounted
        // earlier in the loop stay unmounted.
        if (!reply.ok()) return reply.error();
    }
    if (drive.isEmpty() || drive == QStringLiteral("/")) return std::nullopt;
    // With its file systems unmounted the drive is safe to pull out; a drive that can be
    // neither ejected nor powered off is left as it is.
    if (property(drive, driveInterface, QStringLiteral("Ejectable")).value_or(false).toBool())
        call(drive, driveInterface, QStringLiteral("Eject"), {QVariantMap()}, interactiveTimeout);
    else if (property(drive, driveInterface, QStringLiteral("CanPowerOff"))
                 .value_or(false)
                 .toBool())
        call(drive, driveInterface, QStringLiteral("PowerOff"), {QVariantMap()},
             interactiveTimeout);
    return std::nullopt;
}

void UDisksEjector::eject(const engine::Volume& volume,
                          std::function<void(std::optional<std::string> error)> done) {
    Dispatcher& dispatcher = dispatcher_;
    // The lambda holds the dispatcher and its own copy of the path, not `this` or `volume`, so
    // neither of those needs to outlive the call. The dispatcher must.
    dispatcher.background([&dispatcher, mountPath = volume.id(), done = std::move(done)] {
        std::optional<std::string> error = ejectNow(mountPath);
        dispatcher.main([done, error] { done(error); });
    });
}

}  // namespace lumora::app
