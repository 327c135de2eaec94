#pragma once
// Whether a path leads to a folder, its links followed: asked of the mount the path leads to, on a
// thread of that mount's and bounded, so that a path into a mount that stopped answering holds
// nothing else. None when that mount does not answer, or its file system is gone (a server that
// went away fails at once): both are told as a disk that does not answer, not as no folder, and
// the answer names that disk by its mount point.
#include <QByteArray>
#include <QString>

#include <optional>

namespace lumora::app {

struct FolderAnswer {
    std::optional<bool> isFolder;  // none: the disk did not answer
    QString mount;                 // the mount point the question came to last
};

FolderAnswer leadsToFolder(const QByteArray& path);

}  // namespace lumora::app
