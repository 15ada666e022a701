#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace Corvane::Quorin {

class QuorinValue;
using QuorinList = std::vector<QuorinValue>;
using Bytes = std::vector<std::uint8_t>;

/// What every backend message is made of: values under text keys, in the order of insertion. It is a plain value:
/// a copy shares nothing, so a message moves between threads without a lock.
///
///     QuorinObject request{{"key", "coins"}, {"val", 50}};
///     const int coins = reply.SafeGetValue<int>("val");
class QuorinObject {
public:
    struct Entry;

    QuorinObject();
    QuorinObject(std::initializer_list<Entry> entries);
    QuorinObject(const QuorinObject& other);
    QuorinObject(QuorinObject&& other) noexcept;
    QuorinObject& operator=(const QuorinObject& other);
    QuorinObject& operator=(QuorinObject&& other) noexcept;
    ~QuorinObject();

    /// The value under the key, which is added as null when missing. Adding a key invalidates earlier references.
    QuorinValue& operator[](std::string_view key);
    /// The value under the key, or null when it is missing.
    const QuorinValue& operator[](std::string_view key) const;
    const QuorinValue* Find(std::string_view key) const;
    bool ContainsKey(std::string_view key) const { return Find(key) != nullptr; }
    bool Remove(std::string_view key);
    void Reserve(std::size_t count);

    /// The value converted as QuorinValue::To does; nothing when the key is missing.
    template <class T>
    std::optional<T> TryGetValue(std::string_view key) const;
    template <class T>
    T SafeGetValue(std::string_view key, T defaultValue = {}) const;
    /// The value as text. A stored null gives the empty text, not the default.
    std::string SafeGetString(std::string_view key, std::string_view defaultValue = "") const;
    /// The nested object or list under the key, without a copy; null when there is none of that kind.
    const QuorinObject* FindObject(std::string_view key) const;
    const QuorinList* FindList(std::string_view key) const;

    std::size_t size() const;
    bool empty() const;
    const Entry* begin() const;
    const Entry* end() const;

    /// Whether both hold equal values of the same kinds under the same keys, in any order.
    static bool ContentEquals(const QuorinObject& first, const QuorinObject& second);
    bool operator==(const QuorinObject& other) const { return ContentEquals(*this, other); }

    /// The JSON text that the backend speaks: see JSONWriter.h.
    std::string ToJSONString() const;
    static std::string ConvertToJSONString(const QuorinValue& value);
    /// Gives nothing for the text null. Throws JSONParseError for bad text and for any other value but an object.
    static std::optional<QuorinObject> FromJSONString(std::string_view text, bool strict = true);

    /// Standard JSON through the JSON library, which keeps every key as it is and reads fractions as doubles.
    std::string ToPlatformJSONString() const;
    /// A value other than an object comes back under the key "data". Throws JSONParseError for bad text.
    static QuorinObject FromPlatformJSONString(std::string_view text);

private:
    class Index;
    struct IndexDeleter {
        void operator()(Index* index) const;
    };

    /// Up to this many keys, comparing them all is faster than hashing one.
    static constexpr std::size_t LinearSearchLimit = 16;

    const QuorinValue* FindInIndex(std::string_view key) const;
    void IndexLastEntry();
    void RebuildIndex();

    std::vector<Entry> _entries;
    std::unique_ptr<Index, IndexDeleter> _index;
};

/// A record that can be put into a message: it is stored as the object it converts itself to.
class IQuorinObjectConvertable {
public:
    virtual ~IQuorinObjectConvertable() = default;
    virtual QuorinObject ConvertToQuorinObject() const = 0;
};

/// One value of a message. A number keeps the kind its reader gave it, so read it with To, which converts.
/// There is no constructor for what the wire cannot carry: such a value fails to compile, never to encode.
class QuorinValue {
public:
    using Variant = std::variant<std::monostate, bool, std::int32_t, std::int64_t, std::uint16_t, std::uint32_t,
                                 std::uint64_t, float, double, char16_t, std::string, Bytes, QuorinList, QuorinObject>;

    QuorinValue() = default;
    QuorinValue(std::nullptr_t) {}
    template <class T>
        requires std::is_arithmetic_v<T>
    QuorinValue(T number) : _value(Stored(number)) {}
    template <class T>
        requires std::is_enum_v<T>
    QuorinValue(T enumerator) : QuorinValue(static_cast<std::underlying_type_t<T>>(enumerator)) {}
    QuorinValue(const char* text) : _value(std::in_place_type<std::string>, text) {}
    QuorinValue(std::string_view text) : _value(std::in_place_type<std::string>, text) {}
    QuorinValue(std::string text) : _value(std::move(text)) {}
    QuorinValue(Bytes bytes) : _value(std::move(bytes)) {}
    QuorinValue(QuorinList list) : _value(std::move(list)) {}
    QuorinValue(QuorinObject object) : _value(std::move(object)) {}
    QuorinValue(const IQuorinObjectConvertable& record) : _value(record.ConvertToQuorinObject()) {}
    template <class T>
    QuorinValue(const std::vector<T>& items) : _value(std::in_place_type<QuorinList>, items.begin(), items.end()) {}
    template <class T>
    QuorinValue(const std::optional<T>& value) : QuorinValue(value ? QuorinValue(*value) : QuorinValue()) {}

    bool IsNull() const { return _value.index() == 0; }

    /// The stored value when it is of exactly this kind, else null.
    template <class T>
    const T* As() const {
        return std::get_if<T>(&_value);
    }
    template <class T>
    T* As() {
        return std::get_if<T>(&_value);
    }

    /// The value converted to bool, int32, int64, float, double or text, whatever the locale; nothing when it does not
    /// fit or parse. Fractions round half to even. Bytes, lists and objects convert to themselves only. Null gives
    /// nothing as a flag or a number, and an empty one of the other types.
    template <class T>
    std::optional<T> To() const;

    /// Makes a new value in place, which spares the decoders a move for each value they read.
    template <class T, class... Args>
    T& Emplace(Args&&... args) {
        // The variant's own emplace builds texts and lists aside and then moves them in. Null needs no destructor.
        if (!IsNull()) {
            _value = std::monostate();
        }
        try {
            return std::get<T>(*std::construct_at(&_value, std::in_place_type<T>, std::forward<Args>(args)...));
        } catch (...) {
            std::construct_at(&_value);
            throw;
        }
    }

    /// Calls the visitor with the stored value as its own type; null is std::monostate.
    template <class Visitor>
    decltype(auto) Visit(Visitor&& visitor) const {
        return std::visit(std::forward<Visitor>(visitor), _value);
    }

    /// Equal in kind and value: a 32-bit 1 differs from a 64-bit 1.
    bool operator==(const QuorinValue& other) const;

private:
    template <class T>
    static auto Stored(T number) {
        if constexpr (std::same_as<T, char>) {
            return static_cast<char16_t>(static_cast<unsigned char>(number));
        } else if constexpr (std::integral<T> && sizeof(T) == sizeof(std::int64_t)) {
            return static_cast<std::conditional_t<std::is_signed_v<T>, std::int64_t, std::uint64_t>>(number);
        } else if constexpr (std::same_as<T, std::uint8_t>) {
            return std::int32_t{number};
        } else {
            return number;
        }
    }

    Variant _value;
};

struct QuorinObject::Entry {
    explicit Entry(std::string_view name) : key(name) {}
    Entry(std::string_view name, QuorinValue content) : key(name), value(std::move(content)) {}

    std::string key;
    QuorinValue value;
};

// The decoders run these for every value, so they are inline.
inline QuorinObject::QuorinObject() = default;
inline QuorinObject::QuorinObject(QuorinObject&&) noexcept = default;
inline QuorinObject::~QuorinObject() = default;

inline const QuorinValue* QuorinObject::Find(std::string_view key) const {
    if (_index) {
        return FindInIndex(key);
    }
    for (const Entry& entry : _entries) {
        if (entry.key == key) {
            return &entry.value;
        }
    }
    return nullptr;
}

inline QuorinValue& QuorinObject::operator[](std::string_view key) {
    if (const QuorinValue* value = Find(key)) {
        return const_cast<QuorinValue&>(*value);
    }
    Entry& entry = _entries.emplace_back(key);
    if (_entries.size() > LinearSearchLimit) {
        IndexLastEntry();
    }
    return entry.value;
}

inline void QuorinObject::Reserve(std::size_t count) {
    _entries.reserve(count);
}

inline std::size_t QuorinObject::size() const {
    return _entries.size();
}

inline bool QuorinObject::empty() const {
    return _entries.empty();
}

inline const QuorinObject::Entry* QuorinObject::begin() const {
    return _entries.data();
}

inline const QuorinObject::Entry* QuorinObject::end() const {
    return _entries.data() + _entries.size();
}

template <class T>
std::optional<T> QuorinObject::TryGetValue(std::string_view key) const {
    const QuorinValue* value = Find(key);
    return value ? value->To<T>() : std::optional<T>();
}

template <class T>
T QuorinObject::SafeGetValue(std::string_view key, T defaultValue) const {
    std::optional<T> value = TryGetValue<T>(key);
    return value.has_value() ? std::move(*value) : std::move(defaultValue);
}

} // namespace Corvane::Quorin
