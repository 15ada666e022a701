#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Engine {

/// A queue with random access whose slots are never destroyed, so that the buffers they own serve again. A slot
/// comes back as its last user left it.
template <typename T>
class Ring {
public:
    std::size_t Size() const { return _size; }
    T& operator[](std::size_t index) { return _slots[(_head + index) & (_slots.size() - 1)]; }
    const T& operator[](std::size_t index) const { return _slots[(_head + index) & (_slots.size() - 1)]; }

    T& PushBack() {
        if (_size == _slots.size()) {
            std::ranges::rotate(_slots, _slots.begin() + static_cast<std::ptrdiff_t>(_head));
            _head = 0;
            _slots.resize(std::max<std::size_t>(8, 2 * _size));
        }
        return (*this)[_size++];
    }
    void PopFront() {
        _head = (_head + 1) & (_slots.size() - 1);
        --_size;
    }
    void Truncate(std::size_t size) { _size = std::min(_size, size); }

private:
    std::vector<T> _slots; ///< Always a power of two of them.
    std::size_t _head = 0;
    std::size_t _size = 0;
};

} // namespace Engine
