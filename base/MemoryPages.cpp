// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/MemoryPages.h"

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <cstdint>

namespace lesson {

#if defined(__linux__)
namespace {

// Only the pages wholly inside: the ones at the ends may hold someone
// else's bytes.
void adviseWholePages(const void* begin, std::size_t bytes, int advice)
{
    static const std::uintptr_t pageSize = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(begin);
    const std::uintptr_t first = (start + pageSize - 1) & ~(pageSize - 1);
    const std::uintptr_t end = (start + bytes) & ~(pageSize - 1);
    if (end > first)
        madvise(reinterpret_cast<void*>(first), end - first, advice);
}

}  // namespace
#endif

void bringInPages(void* begin, std::size_t bytes)
{
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    // A write faults the pages at the ends in anyway.
    adviseWholePages(begin, bytes, MADV_POPULATE_WRITE);
#else
    (void)begin;
    (void)bytes;
#endif
}

void letProgramPagesGo(const void* begin, std::size_t bytes)
{
#if defined(__linux__)
    // Bytes of the program file, never written: dropping them from this
    // process loses nothing, and a read brings them back from the file.
    adviseWholePages(begin, bytes, MADV_DONTNEED);
#else
    (void)begin;
    (void)bytes;
#endif
}

}  // namespace lesson
