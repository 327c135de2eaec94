// Whether a system call's errno says the file system itself no longer answers: its server went
// away (a FUSE server that died, a network share whose host is gone) or its device was pulled.
// Such a file system fails every question at once where a stopped one holds the asker; a user
// is told alike of both: the disk does not answer.
#pragma once

namespace lumora::platform {

bool isUnreachableFileSystem(int errnoCode);

}  // namespace lumora::platform
