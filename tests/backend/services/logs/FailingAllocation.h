#pragma once

#include <cstddef>

namespace Testing {

/// Makes the next allocation on this thread of at least `bytes` throw std::bad_alloc, as when memory runs out. The
/// program that links it allocates through an operator new of its own.
void FailNextAllocation(std::size_t bytes = 0);

} // namespace Testing
