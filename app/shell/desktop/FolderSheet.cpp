#include "app/shell/desktop/FolderSheet.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <utility>

#include "app/kit/text/ListText.h"
#include "app/kit/text/Lumora.h"
#include "app/shell/desktop/FolderQuestion.h"
#include "platform/PathRules.h"

namespace lumora::app {

namespace {

// A disk as the storage browser names a mount's row: its mount point's last component ("/" for
// the root). The disk does not answer, so its label cannot be read.
QString diskName(const QString& mount) {
    return QString::fromStdString(platform::path::lastComponent(mount.toStdString()));
}

}  // namespace

QString typedFolderPath(const QString& typed, const QString& shown, const QString& start) {
    if (typed.isEmpty()) return {};
    QString path = typed;
    // "~" is the home the chooser starts in (the sandbox's in test mode), not the process's.
    if (path == QLatin1String("~") || path.startsWith(QLatin1String("~/")))
        path = start + path.mid(1);
    else if (QDir::isRelativePath(path))
        path = QDir(shown).filePath(path);
    // Cleaned before anything is asked, so that ".." from a folder removed meanwhile still names
    // its parent.
    path = QDir::cleanPath(path);
    // Above the root is the root, as the system takes it; cleaning keeps those "..".
    while (path == QLatin1String("/..") || path.startsWith(QLatin1String("/../")))
        path = QDir::cleanPath(QLatin1Char('/') + path.mid(4));
    return path;
}

FolderSheet::FolderSheet(Dispatcher& dispatcher, QString start, QObject* parent)
    : QObject(parent), start_(std::move(start)), reads_(dispatcher), listing_(dispatcher) {
    connect(&listing_, &FolderListing::notAnsweringChanged, this, &FolderSheet::refusedChanged);
}

void FolderSheet::show(const QUrl& folder) {
    question_.reset();
    setChosen({});
    setRefused(std::nullopt);
    listing_.show(folder.toLocalFile());
    if (folder_ != folder) {
        folder_ = folder;
        emit folderChanged();
    }
    emit shown();
}

void FolderSheet::choose(const QUrl& folder) {
    setChosen(folder);
}

void FolderSheet::open(const QString& typed) {
    judge(typed, Purpose::open);
}

void FolderSheet::up() {
    judge(QStringLiteral(".."), Purpose::up);
}

void FolderSheet::accept(const QString& typed) {
    // The folder chosen or shown is judged as a typed one: its mount may have stopped answering,
    // and then the sheet stays and says so.
    if (typed == shownPath())
        return judge((chosen_.isEmpty() ? folder_ : chosen_).toLocalFile(), Purpose::accept);
    judge(typed, Purpose::accept);
}

void FolderSheet::edited() {
    question_.reset();
    setRefused(std::nullopt);
}

void FolderSheet::close() {
    question_.reset();
    setChosen({});
    setRefused(std::nullopt);
    listing_.clear();
}

void FolderSheet::judge(const QString& typed, Purpose purpose) {
    const QString path = typedFolderPath(typed, shownPath(), start_);
    if (path.isEmpty()) {
        question_.reset();
        if (purpose != Purpose::up) refuse(typed);
        return;
    }
    question_ = Question{path, typed, purpose};
    // A question about this path still out answers this one too; the path's mount is asked
    // bounded, so that paths typed into a mount that stopped answering hold no thread each.
    reads_.ask<FolderAnswer>(
        path.toStdString(), [path = QFile::encodeName(path)] { return leadsToFolder(path); },
        [this, path](const FolderAnswer& answer) { judged(path, answer); });
}

void FolderSheet::judged(const QString& path, const FolderAnswer& answer) {
    if (!question_ || question_->path != path) return;
    const Question question = *std::exchange(question_, std::nullopt);
    if (!answer.isFolder.value_or(false)) {
        if (question.purpose != Purpose::up)
            refuse(question.typed, answer.isFolder ? QString() : answer.mount);
        return;
    }
    const QUrl folder = QUrl::fromLocalFile(path);
    if (question.purpose == Purpose::accept)
        emit accepted(folder);
    else
        show(folder);
}

void FolderSheet::setChosen(const QUrl& folder) {
    if (chosen_ == folder) return;
    chosen_ = folder;
    emit chosenChanged();
}

void FolderSheet::setRefused(std::optional<QString> typed, const QString& silentMount) {
    if (refused_ == typed && refusedMount_ == silentMount) return;
    refused_ = std::move(typed);
    refusedMount_ = silentMount;
    emit refusedChanged();
}

void FolderSheet::refuse(const QString& typed, const QString& silentMount) {
    setRefused(typed, silentMount);
    // The field would otherwise show the path refused above the list of another folder.
    emit shown();
}

bool FolderSheet::refusing() const {
    return refused_.has_value() || listing_.notAnswering();
}

QString FolderSheet::refusal() const {
    if (refused_ && refusedMount_.isEmpty())
        return Lumora::tr("Такой папки нет: %1").arg(*refused_);
    if (refused_)
        return Lumora::tr("Диск «%1» не отвечает: %2").arg(diskName(refusedMount_), *refused_);
    if (listing_.notAnswering())
        return Lumora::tr("Диск «%1» не отвечает").arg(diskName(listing_.silentMount()));
    QStringList lines;
    for (const FolderListing::Unchecked& links : listing_.unchecked())
        lines << Lumora::tr("Диск «%1» не отвечает, не проверено: %2")
                     .arg(diskName(links.mount), listText(links.names));
    return lines.join(QLatin1Char('\n'));
}

}  // namespace lumora::app
