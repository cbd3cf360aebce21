/*
 * Replaces the global allocation operators so that C++ heap use can be counted. The operators go
 * through one allocating and one releasing helper, which keep a running total and its high-water
 * mark in shared variables. A HeapPeak notes the total when it is built and later reports how far
 * the mark rose above it. This state is global, so building another HeapPeak restarts the
 * measurement of the one before. Blocks taken with malloc directly are not counted.
 */
#include "heap_counter.h"

#include <malloc.h>

#include <cstdlib>
#include <new>

namespace varic::bench {
namespace {

// The benchmark is single-threaded; Google Benchmark runs it on the main
// thread.
std::size_t in_use = 0;
std::size_t peak = 0;

void* counted(std::size_t size, std::size_t alignment) {
    // malloc(0) may return null, which counted_or_throw would report as memory running out.
    if (size == 0) size = 1;
    // aligned_alloc is given a multiple of the alignment: 100 bytes at 64 become 163 / 64 * 64 =
    // 128. The plain operators pass 0 and take the malloc branch.
    void* p = alignment <= alignof(std::max_align_t)
                  ? std::malloc(size)
                  : std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
    if (!p) return nullptr;
    // The usable size can be asked for again in release, so both sides of the count agree with no
    // size stored.
    in_use += malloc_usable_size(p);
    if (in_use > peak) peak = in_use;
    return p;
}

void release(void* p) {
    if (!p) return;
    // Has to come before the free, after which the block's size can no longer be asked for.
    in_use -= malloc_usable_size(p);
    std::free(p);
}

void* counted_or_throw(std::size_t size, std::size_t alignment) {
    void* p = counted(size, alignment);
    if (!p) throw std::bad_alloc();
    return p;
}

std::size_t baseline = 0;

}  // namespace

HeapPeak::HeapPeak() {
    baseline = in_use;
    peak = in_use;
}

// A total of 500 at construction that rises to 900 and drops to 600 gives 900 - 500 = 400.
std::size_t HeapPeak::bytes() const { return peak - baseline; }

}  // namespace varic::bench

using varic::bench::counted;
using varic::bench::counted_or_throw;
using varic::bench::release;

void* operator new(std::size_t size) { return counted_or_throw(size, 0); }
void* operator new[](std::size_t size) { return counted_or_throw(size, 0); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return counted(size, 0); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return counted(size, 0); }
void* operator new(std::size_t size, std::align_val_t a) { return counted_or_throw(size, static_cast<std::size_t>(a)); }
void* operator new[](std::size_t size, std::align_val_t a) {
    return counted_or_throw(size, static_cast<std::size_t>(a));
}
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return counted(size, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return counted(size, static_cast<std::size_t>(a));
}

void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t) noexcept { release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { release(p); }
void operator delete(void* p, std::align_val_t) noexcept { release(p); }
void operator delete[](void* p, std::align_val_t) noexcept { release(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { release(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { release(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { release(p); }
