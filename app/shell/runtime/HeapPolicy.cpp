#include "app/shell/runtime/HeapPolicy.h"

#include <malloc.h>

namespace lumora::app {

void settleHeapPolicy() {
    // No fast bins: what a pooled thread frees is merged there, never later on the GUI thread.
    ::mallopt(M_MXFAST, 0);
}

}  // namespace lumora::app
