#include "shell/ProcessMemory.hpp"

#include <malloc.h>

namespace shell {

namespace {

// Pictures are blocks of megabytes that come and go with the screens (decoded pixels, and in a window the
// graphics driver's copies of textures, which it allocates itself). glibc raises its threshold for
// mapping a block on its own to the size of each such block freed, then keeps blocks below it in its
// heaps, where freed pictures stay resident: a tour of the levels keeps the memory of every picture it
// showed. With the threshold fixed here each goes back to the system when freed. Measured on the windowed
// ten-level tour (bench tourMemory/1, the game's own memory at its peak): 113 to 121 MB without it, 71 to
// 74 MB with it.
constexpr int kMappedBlockBytes = 256 * 1024;

} // namespace

void useGameMemorySettings() {
#ifdef M_MMAP_THRESHOLD
    mallopt(M_MMAP_THRESHOLD, kMappedBlockBytes);
#endif
}

} // namespace shell
