#include "app/shell/runtime/HeapPolicy.h"

#ifdef LUMORA_MIMALLOC
#include <mimalloc.h>
#else
#include <malloc.h>
#endif

namespace lumora::app {

void settleHeapPolicy() {
#ifdef LUMORA_MIMALLOC
    // Its defaults; glibc's settings mean nothing to it. Named here so that a linker dropping
    // unused libraries keeps it.
    (void)mi_version();
#else
    // No fast bins: what a pooled thread frees is merged there, never later on the GUI thread.
    ::mallopt(M_MXFAST, 0);
#endif
}

}  // namespace lumora::app
