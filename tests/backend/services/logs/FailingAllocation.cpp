/*
 * Replaces the global operator new with one over malloc that a thread can arm to throw once, at
 * its next request of a given size or more.
 */
#include "tests/backend/services/logs/FailingAllocation.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

constinit thread_local bool armed = false;
constinit thread_local std::size_t smallestFailing = 0;

} // namespace

void Testing::FailNextAllocation(std::size_t bytes) {
    smallestFailing = bytes;
    armed = true;
}

void* operator new(std::size_t size) {
    if (armed && size >= smallestFailing) {
        // Disarmed before the throw, so handling the exception can allocate again.
        armed = false;
        throw std::bad_alloc();
    }
    // malloc may return null for 0 bytes.
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1))) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
