// How the C library's allocator serves the large blocks of a large knowledge base.
#pragma once

namespace qorm::platform {

// Serves blocks of up to 32 MiB from the heap, not each from pages of its own. The tables of a
// large base grow by doubling (rows, indexes, lists): served from fresh pages, every growth
// costs the kernel a page fault and zeroing for each page, and gives the pages back when the
// old block goes; from the heap, a freed block is used again. At 150,000 rules that saves nine
// page faults in ten and a sixth of the run. Blocks above 32 MiB still get pages of
// their own, so one very large table does not stay in the heap after it goes.
void keep_large_blocks_on_heap();

}  // namespace qorm::platform
