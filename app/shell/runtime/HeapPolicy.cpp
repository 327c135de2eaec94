#include "app/shell/runtime/HeapPolicy.h"

#include <malloc.h>

namespace lumora::app {

bool settleHeapPolicy() {
    // No fast bins: what a pooled thread frees is merged there, never later on the GUI thread.
    return ::mallopt(M_MXFAST, 0) == 1;
}

}  // namespace lumora::app
