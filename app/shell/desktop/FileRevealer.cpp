#include "app/shell/desktop/FileRevealer.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include <QObject>

#include <systemd/sd-bus.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <mutex>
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

// As long as a D-Bus call waits by default.
constexpr std::chrono::microseconds answerWithin = std::chrono::seconds(25);

struct BusClosing {
    void operator()(sd_bus* bus) const { sd_bus_flush_close_unref(bus); }
};
struct MessageFreeing {
    void operator()(sd_bus_message* message) const { sd_bus_message_unref(message); }
};
using OwnBus = std::unique_ptr<sd_bus, BusClosing>;
using OwnMessage = std::unique_ptr<sd_bus_message, MessageFreeing>;

// A connection of the calling thread's own to the bus at `address`, empty: the session bus.
OwnBus connectedTo(const std::string& address) {
    sd_bus* opened = nullptr;
    if (address.empty()) return OwnBus(sd_bus_open_user(&opened) >= 0 ? opened : nullptr);
    if (sd_bus_new(&opened) < 0) return nullptr;
    OwnBus bus(opened);
    if (sd_bus_set_address(bus.get(), address.c_str()) < 0 ||
        sd_bus_set_bus_client(bus.get(), 1) < 0 || sd_bus_start(bus.get()) < 0)
        return nullptr;
    return bus;
}

OwnMessage showItemsMessage(sd_bus* bus, const QStringList& uris) {
    sd_bus_message* made = nullptr;
    if (sd_bus_message_new_method_call(bus, &made, "org.freedesktop.FileManager1",
                                       "/org/freedesktop/FileManager1",
                                       "org.freedesktop.FileManager1", "ShowItems") < 0)
        return nullptr;
    OwnMessage call(made);
    if (sd_bus_message_open_container(call.get(), 'a', "s") < 0) return nullptr;
    for (const QString& uri : uris)
        if (sd_bus_message_append_basic(call.get(), 's', uri.toUtf8().constData()) < 0)
            return nullptr;
    if (sd_bus_message_close_container(call.get()) < 0 ||
        sd_bus_message_append(call.get(), "s", "") < 0)
        return nullptr;
    return call;
}

bool showItemsOn(const std::string& address, const QStringList& uris) {
    OwnBus bus = connectedTo(address);
    if (!bus) return false;
    OwnMessage call = showItemsMessage(bus.get(), uris);
    if (!call) return false;
    sd_bus_error error = SD_BUS_ERROR_NULL;
    sd_bus_message* reply = nullptr;
    const int sent = sd_bus_call(bus.get(), call.get(),
                                 static_cast<std::uint64_t>(answerWithin.count()), &error, &reply);
    sd_bus_error_free(&error);
    sd_bus_message_unref(reply);
    return sent >= 0;
}

}  // namespace

// Where a selection's thread reports: the revealer's receiver while the revealer lives. Held
// while a report is posted, so the receiver cannot go meanwhile.
struct FileRevealer::Link {
    std::mutex lock;
    QObject* receiver = nullptr;
};

FileRevealer::FileRevealer(QDBusConnection bus, OpenFolder openFolder, SendOffThread sendOffThread)
    : bus_(std::move(bus)),
      openFolder_(std::move(openFolder)),
      sendOffThread_(std::move(sendOffThread)),
      receiver_(std::make_unique<QObject>()),
      link_(std::make_shared<Link>()) {
    link_->receiver = receiver_.get();
}

FileRevealer::~FileRevealer() {
    {
        std::lock_guard held(link_->lock);
        link_->receiver = nullptr;
    }
    receiver_.reset();  // its answers still queued go with it
}

FileRevealer::SendOffThread FileRevealer::ownConnection(std::string address) {
    return [address = std::move(address)](const QStringList& uris) {
        return showItemsOn(address, uris);
    };
}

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
    const std::uint64_t number = nextReveal_++;
    try {
        // The thread holds its own copies and the link: never the revealer's bus or what it was
        // given, which may all be gone before it ends. The revealer itself is called back only
        // through its receiver, which goes with it.
        std::thread([items, send = sendOffThread_, link = link_, number, self = this]() mutable {
            const QStringList uris = reveal::itemURIs(*items);
            const QUrl parent = folderUrl(reveal::commonParent(*items));
            items.reset();
            const bool taken = send && send(uris);
            std::lock_guard held(link->lock);
            if (!link->receiver) return;
            QMetaObject::invokeMethod(
                link->receiver,
                [self, number, taken, parent] { self->answered(number, taken, parent); },
                Qt::QueuedConnection);
        }).detach();
    } catch (const std::system_error&) {
        paths = std::move(*items);  // no thread to spare: made on this one
        return false;
    }
    waiting_.emplace(number, failed);
    return true;
}

void FileRevealer::answered(std::uint64_t number, bool taken, const QUrl& parent) {
    const auto found = waiting_.find(number);
    if (found == waiting_.end()) return;
    std::function<void()> failed = std::move(found->second);
    waiting_.erase(found);
    if (!taken && !openFolder_(parent, failed) && failed) failed();
}

}  // namespace lumora::app
