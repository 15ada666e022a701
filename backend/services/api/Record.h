#pragma once

#include "backend/client/message/QuorinObject.h"
#include "backend/client/message/TypeConverter.h"

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Quorin {

class RecordFields;

/// A plain struct that names its fields once, for reading and for writing:
///
///     struct GameVariable {
///         std::string key;
///         QuorinValue val;
///
///         void Describe(RecordFields& fields) { fields("key", key)("val", val); }
///     };
///
/// A field is a number, a flag, a text, a QuorinValue, optional Bytes, a record, or a vector of records or of objects.
template <class T>
concept Record = requires(T record, RecordFields& fields) { record.Describe(fields); };

/// A field that is missing, or holds something it cannot be converted from, reads as empty. Only a list with an element
/// that is neither an object nor null throws ConversionError.
template <class T>
T ReadField(const QuorinObject& data, std::string_view key);

template <class T>
QuorinValue WriteField(const T& field);

/// What a record describes itself to: either the reader of an object or its writer.
class RecordFields {
public:
    static RecordFields Reading(const QuorinObject& source) { return {&source, nullptr}; }
    static RecordFields Writing(QuorinObject& target) { return {nullptr, &target}; }

    template <class T>
    RecordFields& operator()(std::string_view key, T& field) {
        if (_source) {
            field = ReadField<T>(*_source, key);
        } else {
            (*_target)[key] = WriteField(field);
        }
        return *this;
    }

private:
    RecordFields(const QuorinObject* source, QuorinObject* target) : _source(source), _target(target) {}

    const QuorinObject* _source;
    QuorinObject* _target;
};

template <Record T>
T ReadRecord(const QuorinObject& data) {
    T record{};
    RecordFields reader = RecordFields::Reading(data);
    record.Describe(reader);
    return record;
}

/// Every field, in the order of the description.
template <Record T>
QuorinObject ConvertToQuorinObject(T record) {
    QuorinObject data;
    RecordFields writer = RecordFields::Writing(data);
    record.Describe(writer);
    return data;
}

namespace Detail {

template <class T>
T ReadElement(const QuorinValue& element) {
    const QuorinObject* object = element.As<QuorinObject>();
    if (!object && !element.IsNull()) {
        throw ConversionError();
    }
    if constexpr (Record<T>) {
        return object ? ReadRecord<T>(*object) : T{};
    } else {
        return object ? *object : T{};
    }
}

} // namespace Detail

template <class T>
T ReadField(const QuorinObject& data, std::string_view key) {
    if constexpr (std::same_as<T, QuorinValue>) {
        return data[key];
    } else if constexpr (std::same_as<T, std::string>) {
        return data.SafeGetString(key);
    } else if constexpr (std::same_as<T, std::optional<Bytes>>) {
        const Bytes* bytes = data[key].As<Bytes>();
        return bytes ? T(*bytes) : std::nullopt;
    } else if constexpr (Record<T>) {
        const QuorinObject* object = data.FindObject(key);
        return object ? ReadRecord<T>(*object) : T{};
    } else if constexpr (TypeConverter::IsTypedList<T>) {
        T elements;
        if (const QuorinList* list = data.FindList(key)) {
            for (const QuorinValue& element : *list) {
                elements.push_back(Detail::ReadElement<typename T::value_type>(element));
            }
        }
        return elements;
    } else {
        return data.SafeGetValue<T>(key);
    }
}

template <class T>
QuorinValue WriteField(const T& field) {
    if constexpr (Record<T>) {
        return ConvertToQuorinObject(field);
    } else if constexpr (TypeConverter::IsTypedList<T>) {
        QuorinList list;
        for (const auto& element : field) {
            list.push_back(WriteField(element));
        }
        return list;
    } else {
        return field;
    }
}

} // namespace Corvane::Quorin
