/*
 * Runs `stat` on a path within a bounded question to its mount and folds both kinds of silence
 * into one empty `isFolder`: no answer in time, or a file system that is gone.
 */
#include "app/shell/desktop/FolderQuestion.h"

#include <QFile>

#include <sys/stat.h>

#include <cerrno>
#include <string>

#include "platform/MountResponsiveness.h"
#include "platform/UnreachableFileSystem.h"

namespace lumora::app {

FolderAnswer leadsToFolder(const QByteArray& path) {
    std::string mount;
    std::optional<std::optional<bool>> answer =
        platform::MountResponsiveness::shared().ask<std::optional<bool>>(
            path.toStdString(),
            [path]() -> std::optional<bool> {
                struct stat st {};
                if (::stat(path.constData(), &st) == 0) return S_ISDIR(st.st_mode);
                if (platform::isUnreachableFileSystem(errno)) return std::nullopt;
                // Other failures, such as a missing path or a dangling link, are a definite no.
                return false;
            },
            platform::MountResponsiveness::LastLink::followed, &mount);
    return {answer ? *answer : std::nullopt, QFile::decodeName(QByteArray::fromStdString(mount))};
}

}  // namespace lumora::app
