#pragma once

#include <cstddef>
#include <new>

// Memory for arrays of megabytes that are filled once from start to end, such as the nodes of a
// large page's structure. Fresh memory costs one page fault per 4 KB page on first touch, which
// in a virtual machine can cost more than the work done on the page; memory from here is mapped
// with the request for huge pages, so it faults once per 2 MB where the system grants them.
// Blocks under a megabyte come from the usual heap.
namespace BulkMemory {

inline constexpr std::size_t hugePageBytes = std::size_t(2) << 20;

void* allocate(std::size_t bytes);
void release(void* p, std::size_t bytes) noexcept;
// The same request for a block allocated elsewhere (a string's buffer) that is about to be filled
// from its start: huge pages for the whole ones that lie inside it, and the pages before the first
// of them mapped in one call. A block without a whole huge page is left as it is.
void adviseHuge(void* p, std::size_t bytes) noexcept;

// An allocator for std::vector and its kin.
template <class T> struct Allocator {
    using value_type = T;
    Allocator() noexcept = default;
    template <class U> Allocator(const Allocator<U>&) noexcept {}
    T* allocate(std::size_t n) {
        if (n > std::size_t(-1) / sizeof(T))
            throw std::bad_array_new_length();
        return static_cast<T*>(BulkMemory::allocate(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept { BulkMemory::release(p, n * sizeof(T)); }
    template <class U> bool operator==(const Allocator<U>&) const noexcept { return true; }
};

} // namespace BulkMemory
