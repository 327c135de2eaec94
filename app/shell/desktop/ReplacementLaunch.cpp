#include "app/shell/desktop/ReplacementLaunch.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QSocketNotifier>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>

#include "platform/FileDescriptor.h"

namespace lumora::app {

bool launchReplacement(const std::string& program, const std::vector<std::string>& arguments,
                       std::function<void(bool shown)> answered) {
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return false;
    platform::FileDescriptor reading(ends[0]);
    platform::FileDescriptor writing(ends[1]);
    // Open across the new program's exec only: closed here as soon as it has started.
    if (::fcntl(writing.get(), F_SETFD, 0) != 0) return false;

    QProcess process;
    process.setProgram(QString::fromStdString(program));
    QStringList list;
    for (const std::string& argument : arguments) list << QString::fromStdString(argument);
    process.setArguments(list);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(replacementReadyVariable),
                       QString::number(writing.get()));
    process.setProcessEnvironment(environment);
    const bool started = process.startDetached();
    writing.reset();
    if (!started) return false;

    auto* notifier = new QSocketNotifier(reading.release(), QSocketNotifier::Read);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier,
                     [notifier, answered = std::move(answered)] {
                         char byte = 0;
                         ssize_t count;
                         do count = ::read(static_cast<int>(notifier->socket()), &byte, 1);
                         while (count < 0 && errno == EINTR);
                         notifier->setEnabled(false);
                         ::close(static_cast<int>(notifier->socket()));
                         notifier->deleteLater();
                         answered(count == 1);
                     });
    return true;
}

std::optional<int> takeReplacementReady() {
    const char* text = std::getenv(replacementReadyVariable);
    if (!text) return std::nullopt;
    int descriptor = -1;
    const char* end = text + std::strlen(text);
    auto [stop, error] = std::from_chars(text, end, descriptor);
    ::unsetenv(replacementReadyVariable);
    if (error != std::errc() || stop != end || descriptor < 3) return std::nullopt;
    // Not a socket handed over: nothing of this process is touched.
    struct stat st;
    if (::fstat(descriptor, &st) != 0 || !S_ISSOCK(st.st_mode)) return std::nullopt;
    ::fcntl(descriptor, F_SETFD, FD_CLOEXEC);
    return descriptor;
}

void tellReplacementShown(int descriptor) {
    const char byte = '1';
    ssize_t count;
    // No SIGPIPE when the starting instance has gone meanwhile.
    do count = ::send(descriptor, &byte, 1, MSG_NOSIGNAL);
    while (count < 0 && errno == EINTR);
    ::close(descriptor);
}

}  // namespace lumora::app
