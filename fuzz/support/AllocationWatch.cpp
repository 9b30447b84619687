#include "fuzz/support/AllocationWatch.h"

#include <atomic>

// The sanitizers' runtime (clang's and GCC's alike) calls the hooks installed here on every allocation and
// release. Weak: a build without a sanitizer has no such function.
extern "C" __attribute__((weak)) int
__sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, std::size_t),
                                          void (*free_hook)(const volatile void*));

namespace fuzz {

namespace {

std::atomic<bool> sWatching{false};
std::atomic<std::size_t> sLargest{0};

// Called inside the allocator: it must not allocate.
void SeeAllocation(const volatile void*, std::size_t size) {
    if (!sWatching.load(std::memory_order_relaxed))
        return;
    std::size_t largest = sLargest.load(std::memory_order_relaxed);
    while (size > largest && !sLargest.compare_exchange_weak(largest, size, std::memory_order_relaxed)) {
    }
}

void SeeRelease(const volatile void*) {}

// Installed once for the process; the sanitizers keep a few slots for such hooks (libFuzzer takes one).
bool HooksInstalled() {
    static const bool installed = __sanitizer_install_malloc_and_free_hooks != nullptr &&
                                  __sanitizer_install_malloc_and_free_hooks(&SeeAllocation, &SeeRelease) != 0;
    return installed;
}

} // namespace

AllocationWatch::AllocationWatch() {
    HooksInstalled();
    sLargest = 0;
    sWatching = true;
}

AllocationWatch::~AllocationWatch() {
    sWatching = false;
}

std::optional<std::size_t> AllocationWatch::Largest() const {
    if (!HooksInstalled())
        return std::nullopt;
    return sLargest.load();
}

} // namespace fuzz
