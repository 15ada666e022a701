#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Corvane::Quorin {

/// A map from the backend's ids that keeps the order of insertion, which decides every "first match".
template <class T>
class IdMap {
public:
    using Entry = std::pair<int, T>;

    const T* Find(int id) const {
        const auto place = _places.find(id);
        return place == _places.end() ? nullptr : &_entries[place->second].second;
    }
    bool ContainsKey(int id) const { return _places.contains(id); }

    /// The first value that the predicate accepts, or an empty one.
    T FirstOrEmpty(const auto& accepts) const {
        for (const auto& [id, value] : _entries) {
            if (accepts(value)) {
                return value;
            }
        }
        return {};
    }

    /// An id that is already there keeps its place.
    void Set(int id, T value) {
        if (const auto [place, added] = _places.try_emplace(id, _entries.size()); added) {
            _entries.emplace_back(id, std::move(value));
        } else {
            _entries[place->second].second = std::move(value);
        }
    }

    void KeepIds(const auto& wanted) {
        _places.clear();
        for (auto& [id, value] : std::exchange(_entries, {})) {
            if (wanted(id)) {
                Set(id, std::move(value));
            }
        }
    }

    void Clear() { *this = {}; }

    std::size_t Count() const { return _entries.size(); }
    std::vector<int> Keys() const { return Column(&Entry::first); }
    std::vector<T> Values() const { return Column(&Entry::second); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    template <class Cell>
    std::vector<Cell> Column(Cell Entry::* cell) const {
        std::vector<Cell> column;
        column.reserve(_entries.size());
        for (const Entry& entry : _entries) {
            column.push_back(entry.*cell);
        }
        return column;
    }

    std::vector<Entry> _entries;
    std::unordered_map<int, std::size_t> _places;
};

} // namespace Corvane::Quorin
