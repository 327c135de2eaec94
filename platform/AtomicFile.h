// Replacing a small file so that a reader, or the next start after a crash, sees either the
// old contents or the new ones, never a mixture.
//
// The bytes go to a new file beside the target (same folder, so the same file system), which
// is flushed to the disk and then renamed over the target; the folder is flushed after the
// rename. Missing folders are made with mode 0700. Throws std::system_error naming the step
// that failed; the target is then unchanged and the new file removed.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

namespace lumora::platform {

void writeFileAtomically(const std::string& path, std::string_view bytes, mode_t mode = 0600);

}  // namespace lumora::platform
