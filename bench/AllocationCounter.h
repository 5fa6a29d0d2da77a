#pragma once

#include <cstddef>

namespace bench {

// Counts calls of the global allocation functions, which this binary replaces.
class AllocationCounter {
public:
    static void Reset();
    static size_t Count();
};

}  // namespace bench
