// Who may remove an item the user picked in the storage browser: the user's own process, or
// the privileged helper.
#pragma once

namespace lumora::engine {

enum class DiskRemoval { user, privileged };

}  // namespace lumora::engine
