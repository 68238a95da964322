#include "platform/memory.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdlib>
#include <memory>

namespace frostfin::platform {
namespace {

// Pictures decoded on another thread come from the one heap too, and go back to it once uploaded: a heap of that
// thread's own would keep a few decodings' worth of memory resident beside it. The number of heaps is fixed when a
// thread first needs one, so this is set before any is started.
[[maybe_unused]] const int kOneHeap = mallopt(M_ARENA_MAX, 1);

}  // namespace

void prepareHeapForPictures() {
    constexpr int kLargePage = 2 << 20, kRoom = 128 << 20;
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, 2 * kRoom);
    // The advice outlasts the block, and none of the room is resident before it is used.
    void* room = std::aligned_alloc(kLargePage, kRoom);
    if (room) madvise(room, kRoom, MADV_HUGEPAGE);
    // Without a block after it, the room would be given back whole, and the advice with it.
    [[maybe_unused]] static const auto fence = std::make_unique_for_overwrite<char[]>(2 * kLargePage);
    std::free(room);
}

void releaseFreeMemory() {
    malloc_trim(0);
}

}  // namespace frostfin::platform
