#include "sim/ProcessMemory.h"

#include <sys/resource.h>

#if defined(__SANITIZE_ADDRESS__)
#define CROWD_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CROWD_ADDRESS_SANITIZER 1
#endif
#endif

#ifdef CROWD_ADDRESS_SANITIZER
#if __has_include(<sanitizer/allocator_interface.h>)
#include <sanitizer/allocator_interface.h>
#else
// GCC does not ship this header of the sanitizer runtime; the function is in the runtime all the same.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif
#else
#include <malloc.h>
#endif

std::size_t ProcessMemory::heapBytesInUse() {
#ifdef CROWD_ADDRESS_SANITIZER
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;  // chunks in the arenas and large blocks mapped on their own
#endif
}

long ProcessMemory::peakResidentKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}
