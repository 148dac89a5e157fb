/*
 * Hands out the blocks behind Large_Page_Allocator: on Linux, a request of at least one large page
 * comes from aligned_alloc, rounded up to whole 2 MB pages and marked for huge pages; smaller
 * requests, other systems or a failed aligned_alloc fall back to malloc.
 */
#include "platform/large_pages.h"

#include <cstdlib>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace tarvelo {

namespace {

constexpr std::size_t Large_Page = std::size_t{2} << 20;

}  // namespace

void* Allocate_Large(std::size_t size) {
    // A zero-byte request would let malloc return null, which the code below would treat as
    // failure and throw.
    if (size == 0) size = 1;
    void* p = nullptr;
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    // The upper bound keeps the round-up from overflowing: 3 MB becomes 4 MB.
    if (size >= Large_Page && size <= static_cast<std::size_t>(-1) - Large_Page) {
        // Whole large pages; the system may still give small ones.
        const std::size_t whole = (size + Large_Page - 1) / Large_Page * Large_Page;
        p = std::aligned_alloc(Large_Page, whole);
        if (p) madvise(p, whole, MADV_HUGEPAGE);
    }
#endif
    if (!p) p = std::malloc(size);
    if (!p) throw std::bad_alloc();
    return p;
}

void Free_Large(void* p) noexcept { std::free(p); }

}  // namespace tarvelo
