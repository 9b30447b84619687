#pragma once

#include <cstddef>
#include <optional>

namespace fuzz {

// The largest single allocation made while the watch exists, seen through the sanitizers' allocation
// hooks, so that a target can bound what a reader allocates by what its input holds. Without a
// sanitizer (the replay tests of the default build) there are no hooks and nothing is seen. One watch at a
// time.
class AllocationWatch {
public:
    AllocationWatch();
    ~AllocationWatch();
    AllocationWatch(const AllocationWatch&) = delete;
    AllocationWatch& operator=(const AllocationWatch&) = delete;

    // In bytes; none when no sanitizer runs.
    std::optional<std::size_t> Largest() const;
};

} // namespace fuzz
