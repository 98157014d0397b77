#include "support/Allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

thread_local int allocations = 0;
std::atomic<std::size_t> largest = 0;

void Note(std::size_t size) {
    ++allocations;
    // Relaxed, so that the thread sanitizer takes no allocation for a hand-over between threads.
    constexpr auto RELAXED = std::memory_order_relaxed;
    for (std::size_t seen = largest.load(RELAXED); size > seen;) {
        if (largest.compare_exchange_weak(seen, size, RELAXED)) return;
    }
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)

// The sanitizers check every allocation through their own `operator new`, which has to stay in place.
extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t size) {
    Note(size);
}

#else

void* operator new(std::size_t size) {
    Note(size);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

#endif

int kabbit::CountAllocations(const std::function<void()>& run) {
    const int before = allocations;
    run();
    return allocations - before;
}

std::size_t kabbit::TakeLargestAllocation() {
    return largest.exchange(0);
}
