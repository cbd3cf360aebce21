// The C++ heap the benchmark process holds (as the allocator sizes the
// blocks), counted by replacing the global operator new and delete: a
// measurement tells the peak above its start.
#ifndef VARIC_BENCH_HEAP_COUNTER_H
#define VARIC_BENCH_HEAP_COUNTER_H

#include <cstddef>

namespace varic::bench {

class HeapPeak {
public:
    HeapPeak();
    // The most held at once since construction, above what was held then.
    std::size_t bytes() const;
};

}  // namespace varic::bench

#endif
