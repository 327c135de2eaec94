// Which path policy a removal answers to: the cleaning policy for items that scans and the
// uninstaller found, the storage-removal policy for items chosen in the storage browser.
#pragma once

namespace lumora::engine {

enum class RemovalScope { cleaning, storage };

}  // namespace lumora::engine
