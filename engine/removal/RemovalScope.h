// Which path policy a removal answers to: the cleaning policy for items that scans and the
// uninstaller found, the storage-removal policy for items chosen in the storage browser, and for
// what large files lists on every volume the cleaning policy but, for an item on a user's volume
// (a stick, a disk under "/mnt"), the storage browser's judgement there.
#pragma once

namespace lumora::engine {

enum class RemovalScope { cleaning, storage, cleaningAndVolumes };

}  // namespace lumora::engine
