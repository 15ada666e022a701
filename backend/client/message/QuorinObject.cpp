#include "backend/client/message/QuorinObject.h"

#include "backend/client/json/JSONDecoder.h"
#include "backend/client/json/JSONWriter.h"
#include "backend/client/json/PlatformJSON.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace Corvane::Quorin {

/// An open-addressed hash table of positions in the entry list, kept at most half full.
class QuorinObject::Index {
public:
    explicit Index(const std::vector<Entry>& entries) : _slots(std::bit_ceil(2 * entries.capacity()), Free) {
        for (std::size_t position = 0; position < entries.size(); ++position) {
            Add(entries, position);
        }
    }

    bool HasRoomFor(std::size_t count) const { return 2 * count <= _slots.size(); }

    void Add(const std::vector<Entry>& entries, std::size_t position) {
        _slots[SlotOf(entries, entries[position].key)] = static_cast<std::uint32_t>(position);
    }

    const QuorinValue* Find(const std::vector<Entry>& entries, std::string_view key) const {
        const std::uint32_t position = _slots[SlotOf(entries, key)];
        return position == Free ? nullptr : &entries[position].value;
    }

private:
    static constexpr std::uint32_t Free = ~std::uint32_t{0};

    std::size_t SlotOf(const std::vector<Entry>& entries, std::string_view key) const {
        const std::size_t mask = _slots.size() - 1;
        std::size_t slot = std::hash<std::string_view>{}(key)&mask;
        while (_slots[slot] != Free && entries[_slots[slot]].key != key) {
            slot = (slot + 1) & mask;
        }
        return slot;
    }

    std::vector<std::uint32_t> _slots;
};

void QuorinObject::IndexDeleter::operator()(Index* index) const {
    delete index;
}

QuorinObject::QuorinObject(std::initializer_list<Entry> entries) {
    Reserve(entries.size());
    for (const auto& [key, value] : entries) {
        (*this)[key] = value;
    }
}

QuorinObject::QuorinObject(const QuorinObject& other) : _entries(other._entries) {
    RebuildIndex();
}

QuorinObject& QuorinObject::operator=(const QuorinObject& other) {
    return *this = QuorinObject(other);
}

QuorinObject& QuorinObject::operator=(QuorinObject&& other) noexcept {
    // The other may be nested in this one, so it is taken before anything is released.
    QuorinObject taken(std::move(other));
    _entries.swap(taken._entries);
    _index.swap(taken._index);
    return *this;
}

const QuorinValue& QuorinObject::operator[](std::string_view key) const {
    static const QuorinValue null;
    const QuorinValue* value = Find(key);
    return value ? *value : null;
}

bool QuorinObject::Remove(std::string_view key) {
    const auto entry = std::ranges::find(_entries, key, &Entry::key);
    if (entry == _entries.end()) {
        return false;
    }
    _entries.erase(entry);
    RebuildIndex();
    return true;
}

std::string QuorinObject::SafeGetString(std::string_view key, std::string_view defaultValue) const {
    return SafeGetValue<std::string>(key, std::string(defaultValue));
}

const QuorinObject* QuorinObject::FindObject(std::string_view key) const {
    return (*this)[key].As<QuorinObject>();
}

const QuorinList* QuorinObject::FindList(std::string_view key) const {
    return (*this)[key].As<QuorinList>();
}

bool QuorinObject::ContentEquals(const QuorinObject& first, const QuorinObject& second) {
    const auto inSecond = [&](const Entry& entry) {
        const QuorinValue* value = second.Find(entry.key);
        return value && *value == entry.value;
    };
    return &first == &second || (first.size() == second.size() && std::ranges::all_of(first, inSecond));
}

std::string QuorinObject::ToJSONString() const {
    return WriteJSON(*this);
}

std::string QuorinObject::ConvertToJSONString(const QuorinValue& value) {
    return WriteJSON(value);
}

std::optional<QuorinObject> QuorinObject::FromJSONString(std::string_view text, bool strict) {
    JSONDecoder decoder(text, strict);
    if (QuorinObject* object = decoder.GetValue().As<QuorinObject>()) {
        return std::move(*object);
    }
    if (!decoder.GetValue().IsNull()) {
        throw JSONParseError("Expecting an object", text.size(), text.size());
    }
    return std::nullopt;
}

std::string QuorinObject::ToPlatformJSONString() const {
    return WritePlatformJSON(*this);
}

QuorinObject QuorinObject::FromPlatformJSONString(std::string_view text) {
    QuorinValue value = ParsePlatformJSON(text);
    if (QuorinObject* object = value.As<QuorinObject>()) {
        return std::move(*object);
    }
    QuorinObject wrapper;
    wrapper["data"] = std::move(value);
    return wrapper;
}

const QuorinValue* QuorinObject::FindInIndex(std::string_view key) const {
    return _index->Find(_entries, key);
}

void QuorinObject::IndexLastEntry() {
    if (_index && _index->HasRoomFor(_entries.size())) {
        _index->Add(_entries, _entries.size() - 1);
    } else {
        RebuildIndex();
    }
}

void QuorinObject::RebuildIndex() {
    _index.reset(_entries.size() > LinearSearchLimit ? new Index(_entries) : nullptr);
}

bool QuorinValue::operator==(const QuorinValue& other) const {
    return _value == other._value;
}

} // namespace Corvane::Quorin
