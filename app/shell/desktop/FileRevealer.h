// Shows files in the desktop's file manager, all of a selection at once: one
// org.freedesktop.FileManager1.ShowItems call on the session bus carrying every item's file URI,
// so the file manager opens each folder once with its items selected, however many there are.
// Where no file manager takes the call (no session bus, no such service, an error), the folder
// holding all of them (their common parent) is opened once instead. The call never blocks: its
// answer arrives on the GUI thread's event loop, and where that folder did not open either (its
// opener refused it at once or answered later that it failed), the caller hears so then. A
// selection of thousands has its addresses made, and the call sent, on a thread of its own, the
// rest following on the GUI thread; such a reveal says "nothing took it" only through `failed`.
// GUI thread only.
#pragma once

#include <QDBusConnection>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <string>
#include <vector>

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
    FileRevealer(QDBusConnection bus, OpenFolder openFolder);

    // False when there is nothing to show (no items, or no bus and nothing took the folder; for a
    // selection of thousands, no items only). Otherwise `failed` (if any) runs later, on the GUI
    // thread, when no file manager took the call and the folder did not open.
    bool reveal(std::vector<std::string> paths, std::function<void()> failed = {});

  private:
    // The large selection's reveal begun off the GUI thread, taking `paths`; false when it cannot
    // be, `paths` left as they were.
    bool revealOffThread(std::vector<std::string>& paths, const std::function<void()>& failed);

    QDBusConnection bus_;
    OpenFolder openFolder_;
};

}  // namespace lumora::app
