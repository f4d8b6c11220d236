// The allocator's threshold for blocks with pages of their own.
#include "platform/heap_settings.h"

#include <malloc.h>

namespace qorm::platform {

void keep_large_blocks_on_heap() { mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024); }

}  // namespace qorm::platform
