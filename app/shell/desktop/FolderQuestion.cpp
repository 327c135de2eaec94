#include "app/shell/desktop/FolderQuestion.h"

#include <sys/stat.h>

#include <cerrno>

#include "platform/MountResponsiveness.h"
#include "platform/UnreachableFileSystem.h"

namespace lumora::app {

std::optional<bool> leadsToFolder(const QByteArray& path) {
    std::optional<std::optional<bool>> answer =
        platform::MountResponsiveness::shared().ask<std::optional<bool>>(
            path.toStdString(), [path]() -> std::optional<bool> {
                struct stat st {};
                if (::stat(path.constData(), &st) == 0) return S_ISDIR(st.st_mode);
                if (platform::isUnreachableFileSystem(errno)) return std::nullopt;
                return false;
            });
    return answer ? *answer : std::nullopt;
}

}  // namespace lumora::app
