// Shows files in the desktop's file manager, all of a selection at once: one
// org.freedesktop.FileManager1.ShowItems call on the session bus carrying every item's file URI,
// so the file manager opens each folder once with its items selected, however many there are.
// Where no file manager takes the call (no session bus, no such service, an error), the folder
// holding all of them (their common parent) is opened once instead. The call never blocks: its
// answer arrives on the GUI thread's event loop, and where that folder did not open either (its
// opener refused it at once or answered later that it failed), the caller hears so then. A
// selection of thousands has its addresses made, and the call sent on a connection of its own, on
// a thread of its own, the rest following on the GUI thread; such a reveal says "nothing took it"
// only through `failed`. That thread owns all it uses and quitting waits for none of it: what it
// finds once the revealer is gone is dropped, and nothing the revealer was given runs then.
// GUI thread only; gone before the application is.
#pragma once

#include <QDBusConnection>
#include <QStringList>
#include <QUrl>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class QObject;

namespace lumora::app {

namespace reveal {
// The items' file URIs (percent-encoded), in order, each once.
QStringList itemURIs(const std::vector<std::string>& paths);
// The deepest folder that holds every item: the parent of one item, "/" for items with nothing
// in common.
std::string commonParent(const std::vector<std::string>& paths);
}  // namespace reveal

class FileRevealer {
  public:
    // Opens the folder: false when nothing took it; otherwise `failed` (if any) runs later, on
    // the GUI thread, when it did not open after all.
    using OpenFolder = std::function<bool(const QUrl& folder, std::function<void()> failed)>;
    // Sends one ShowItems call carrying `uris` and waits, bounded, for its answer: true when a file
    // manager took it. Runs on a selection's own thread, and may run on after the revealer and the
    // application are gone: it touches nothing it does not own.
    using SendOffThread = std::function<bool(const QStringList& uris)>;

    // `bus` carries the calls sent from the GUI thread, `sendOffThread` those of thousands.
    FileRevealer(QDBusConnection bus, OpenFolder openFolder, SendOffThread sendOffThread);
    // What its selections' threads report later is dropped.
    ~FileRevealer();
    FileRevealer(const FileRevealer&) = delete;
    FileRevealer& operator=(const FileRevealer&) = delete;

    // A SendOffThread that opens a connection of its own to the bus at the D-Bus address
    // `address` (empty: the user's session bus, as the environment names it) for each call.
    static SendOffThread ownConnection(std::string address);

    // False when there is nothing to show (no items, or no bus and nothing took the folder; for a
    // selection of thousands, no items only). Otherwise `failed` (if any) runs later, on the GUI
    // thread, when no file manager took the call and the folder did not open.
    bool reveal(std::vector<std::string> paths, std::function<void()> failed = {});

  private:
    // The large selection's reveal begun off the GUI thread, taking `paths`; false when it cannot
    // be, `paths` left as they were.
    bool revealOffThread(std::vector<std::string>& paths, const std::function<void()>& failed);
    // The thread of the selection numbered `number` answered: `taken` when a file manager took
    // the call, else its items' common parent `parent` is opened.
    void answered(std::uint64_t number, bool taken, const QUrl& parent);

    struct Link;

    QDBusConnection bus_;
    OpenFolder openFolder_;
    SendOffThread sendOffThread_;
    std::unique_ptr<QObject> receiver_;  // takes the threads' answers on the GUI thread
    std::shared_ptr<Link> link_;         // shared with the threads
    std::unordered_map<std::uint64_t, std::function<void()>> waiting_;  // `failed`, by number
    std::uint64_t nextReveal_ = 0;
};

}  // namespace lumora::app
