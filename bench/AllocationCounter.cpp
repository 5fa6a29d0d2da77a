#include "bench/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<size_t> ours{0};
std::atomic<size_t> everyone{0};
}  // namespace

namespace bench {
void AllocationCounter::Reset() {
    ours = 0;
    everyone = 0;
}
size_t AllocationCounter::Count() {
    return ours;
}
size_t AllocationCounter::ProcessCount() {
    return everyone;
}
}  // namespace bench

// glibc's own entry points, which its malloc family forwards to; the aligned
// variants are left to glibc, and what they return is still freed by free().
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* p, size_t size);
void __libc_free(void* p);

void* malloc(size_t size) noexcept {
    ++everyone;
    return __libc_malloc(size);
}
void* calloc(size_t count, size_t size) noexcept {
    ++everyone;
    return __libc_calloc(count, size);
}
void* realloc(void* p, size_t size) noexcept {
    ++everyone;
    return __libc_realloc(p, size);
}
void free(void* p) noexcept {
    __libc_free(p);
}
}

void* operator new(std::size_t size) {
    ++ours;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
