// Opens a link with the desktop's opener and learns whether it opened, without blocking.
//
// Where the opener program (xdg-open) is found, it runs as a child with the link as its only
// argument, fully percent-encoded and never an option: `answered` then runs once, on the GUI
// thread, false when the opener could not start, crashed or exited non-zero, true when it
// exited zero. An opener may stay running as long as the program it opened; it is not ended when
// the caller goes away or this process quits. Where no opener is found, the desktop services
// open the link as they can, and nothing more is known than whether they took it. GUI thread
// only.
#pragma once

#include <QString>
#include <QUrl>

#include <functional>

namespace lumora::app {

class DesktopOpener {
  public:
    // `program`: a name looked up on PATH, or a path run as it is.
    explicit DesktopOpener(QString program = QStringLiteral("xdg-open"));

    // False, and no answer, when the link is not absolute or nothing took it. Otherwise true,
    // and `answered` (if any) runs later with whether it opened, as far as can be known.
    bool open(const QUrl& link, std::function<void(bool opened)> answered = {}) const;

  private:
    QString located() const;
    static void run(const QString& program, const QUrl& link,
                    std::function<void(bool opened)> answered);

    QString program_;
};

}  // namespace lumora::app
