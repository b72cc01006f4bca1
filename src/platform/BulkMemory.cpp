#include "platform/BulkMemory.h"

#include <cstdint>
#include <cstdlib>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {
constexpr std::size_t hugePage = BulkMemory::hugePageBytes;
// From here on a block is mapped whole in huge pages: at most half of the last one goes unused.
constexpr std::size_t bulkSize = std::size_t(1) << 20;

#if defined(__linux__)
std::size_t mappedLength(std::size_t bytes) {
    return (bytes + hugePage - 1) & ~(hugePage - 1);
}
#endif
} // namespace

void* BulkMemory::allocate(std::size_t bytes) {
#if defined(__linux__)
    if (bytes >= bulkSize) {
        // Map one huge page more than needed, so the block can start on a huge-page boundary, and
        // give back what lies before and after it.
        const std::size_t length = mappedLength(bytes);
        void* raw =
            mmap(nullptr, length + hugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (raw == MAP_FAILED)
            throw std::bad_alloc();
        const auto start = reinterpret_cast<std::uintptr_t>(raw);
        const std::uintptr_t aligned = (start + hugePage - 1) & ~std::uintptr_t(hugePage - 1);
        if (aligned > start)
            munmap(raw, aligned - start);
        if (const std::size_t tail = start + hugePage - aligned)
            munmap(reinterpret_cast<void*>(aligned + length), tail);
        void* p = reinterpret_cast<void*>(aligned);
        madvise(p, length, MADV_HUGEPAGE); // only a request: without it the memory is still good
        return p;
    }
#endif
    if (void* p = std::malloc(bytes ? bytes : 1))
        return p;
    throw std::bad_alloc();
}

void BulkMemory::release(void* p, std::size_t bytes) noexcept {
    if (!p)
        return;
#if defined(__linux__)
    if (bytes >= bulkSize) {
        munmap(p, mappedLength(bytes));
        return;
    }
#endif
    std::free(p);
}

void BulkMemory::adviseHuge(void* p, std::size_t bytes) noexcept {
#if defined(__linux__)
    const auto start = reinterpret_cast<std::uintptr_t>(p);
    const std::uintptr_t first = (start + hugePage - 1) & ~std::uintptr_t(hugePage - 1);
    const std::uintptr_t last = (start + bytes) & ~std::uintptr_t(hugePage - 1);
    if (last <= first)
        return;
    madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#if defined(MADV_POPULATE_WRITE)
    // The pages before the first huge page come one by one: ask for them in one call instead.
    const std::uintptr_t page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const std::uintptr_t head = (start + page - 1) & ~(page - 1);
    if (first > head)
        madvise(reinterpret_cast<void*>(head), first - head, MADV_POPULATE_WRITE);
#endif
#else
    (void)p;
    (void)bytes;
#endif
}
