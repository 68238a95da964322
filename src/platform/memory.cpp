#include "platform/memory.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdlib>

namespace frostfin::platform {

void prepareHeapForPictures() {
    constexpr int kLargePage = 2 << 20, kRoom = 128 << 20;
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, 2 * kRoom);
    // The advice outlasts the block, and none of the room is resident before it is used.
    void* room = std::aligned_alloc(kLargePage, kRoom);
    if (room) madvise(room, kRoom, MADV_HUGEPAGE);
    std::free(room);
}

}  // namespace frostfin::platform
