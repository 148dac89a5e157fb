#pragma once
// The heap while documents are written.
//
// Qt's PDF writer (behind QPdfWriter and behind every QPrinter here) compresses
// each finished page through two 10 MB buffers that it takes and gives back
// for every page. Under glibc's own policy those blocks leave the heap again
// at once, so every page costs fresh memory from the system: page faults and
// page-table work that take longer than drawing the page.

namespace tarvelo {

// From now on the heap serves blocks of up to 32 MB itself and keeps up to
// 64 MB free at its top, so that the page buffers are used again from page to
// page. Done once; does nothing where the C library is not glibc.
void Keep_Heap_For_Pages();

// Gives the memory left free at the heap's top back to the system (when a
// document is finished).
void Return_Free_Heap();

}  // namespace tarvelo
