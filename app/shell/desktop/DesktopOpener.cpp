#include "app/shell/desktop/DesktopOpener.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

#include <memory>
#include <utility>

namespace lumora::app {

DesktopOpener::DesktopOpener(QString program) : program_(std::move(program)) {}

bool DesktopOpener::open(const QUrl& link, std::function<void(bool opened)> answered) const {
    // A scheme makes the argument start with a letter: it can never read as an option.
    if (!link.isValid() || link.scheme().isEmpty()) return false;
    const QString program = located();
    if (program.isEmpty()) return QDesktopServices::openUrl(link);
    run(program, link, std::move(answered));
    return true;
}

QString DesktopOpener::located() const {
    if (program_.contains(QLatin1Char('/'))) return program_;
    return QStandardPaths::findExecutable(program_);
}

void DesktopOpener::run(const QString& program, const QUrl& link,
                        std::function<void(bool opened)> answered) {
    // No parent: the opener outlives whoever asked, and is not killed when Lumora quits.
    auto* process = new QProcess;
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    auto answer = std::make_shared<std::function<void(bool)>>(std::move(answered));
    auto done = [process, answer](bool opened) {
        if (*answer) std::exchange(*answer, {})(opened);
        process->deleteLater();
    };
    QObject::connect(process, &QProcess::finished, [done](int code, QProcess::ExitStatus status) {
        done(status == QProcess::NormalExit && code == 0);
    });
    // Queued: a start that fails at once is still answered after open() has returned.
    QObject::connect(
        process, &QProcess::errorOccurred, process,
        [done](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart) done(false);
        },
        Qt::QueuedConnection);
    process->start(program, {QString::fromLatin1(link.toEncoded(QUrl::FullyEncoded))});
}

}  // namespace lumora::app
