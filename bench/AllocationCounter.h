#pragma once

#include <cstddef>

namespace bench {

// Counts heap allocations. This binary replaces the global allocation functions (ours)
// and malloc, calloc and realloc (everyone's: SDL, Box2D and the C++ library too).
class AllocationCounter {
public:
    static void Reset();
    // operator new: allocations by our code.
    static size_t Count();
    // Every allocation in the process, ours included.
    static size_t ProcessCount();
};

}  // namespace bench
