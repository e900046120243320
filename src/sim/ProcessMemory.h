#pragma once
#include <cstddef>

// How much memory this process uses, for soak runs: the heap in use now and the peak resident set so far.
struct ProcessMemory {
    // Bytes handed out by the allocator and not yet freed: the sanitizer's own count under AddressSanitizer
    // (which replaces malloc), otherwise the C library's, large blocks mapped on their own included.
    static std::size_t heapBytesInUse();
    // The largest resident set of the process so far, in kilobytes.
    static long peakResidentKilobytes();
};
