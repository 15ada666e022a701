#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// A small map from text that keeps the order of insertion, for keys whose order reaches a file, the wire or an event.
/// Look-up is linear.
template <class T>
class OrderedMap {
public:
    using Entry = std::pair<std::string, T>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const auto& [key, value] : entries) {
            Set(key, value);
        }
    }

    T* Find(std::string_view key) { return const_cast<T*>(std::as_const(*this).Find(key)); }
    const T* Find(std::string_view key) const {
        const auto found = std::ranges::find(_entries, key, &Entry::first);
        return found == _entries.end() ? nullptr : &found->second;
    }
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    /// A key that is already there keeps its place.
    T& Set(std::string_view key, T value) {
        if (T* existing = Find(key)) {
            return *existing = std::move(value);
        }
        return _entries.emplace_back(key, std::move(value)).second;
    }

    T& operator[](std::string_view key) {
        T* existing = Find(key);
        return existing ? *existing : _entries.emplace_back(key, T()).second;
    }

    bool Remove(std::string_view key) {
        return std::erase_if(_entries, [key](const Entry& entry) { return entry.first == key; }) > 0;
    }

    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() { _entries.clear(); }

    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> _entries;
};

} // namespace Engine
