#include "platform/page_heap.h"

#include <cstdlib>  // says which C library this is

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tarvelo {

void Keep_Heap_For_Pages() {
#if defined(__GLIBC__)
    static const bool kept = [] {
        // Set both: a threshold set by hand also stops glibc from moving them itself.
        mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
        mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
        return true;
    }();
    (void)kept;
#endif
}

void Return_Free_Heap() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace tarvelo
