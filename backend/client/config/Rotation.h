#pragma once

#include <atomic>
#include <optional>
#include <vector>

namespace Corvane::Quorin {

/// A position in a list of addresses that are tried in turn. For any thread.
class Rotation {
public:
    explicit Rotation(int index = 0) : _index(index) {}

    int Index() const { return _index; }
    void SetIndex(int index) { _index = index; }

    /// The address at the position, which is corrected to the first when it lies outside the list.
    template <class T>
    std::optional<T> Current(const std::vector<T>& list) {
        const int index = _index = GetValidIndex(list.size(), _index);
        return index < 0 ? std::nullopt : std::optional(list[index]);
    }

    /// Moves to the next address; false when that wraps round to the first.
    template <class T>
    bool Advance(const std::vector<T>& list) {
        const int old = _index;
        return old < (_index = GetValidIndex(list.size(), old + 1LL));
    }

private:
    static int GetValidIndex(std::size_t count, long long index) {
        if (count == 0) {
            return -1;
        }
        return index >= 0 && static_cast<std::size_t>(index) < count ? static_cast<int>(index) : 0;
    }

    std::atomic<int> _index;
};

} // namespace Corvane::Quorin
