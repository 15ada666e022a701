#pragma once

#include "backend/client/message/QuorinObject.h"

#include <stdexcept>

namespace Corvane::Quorin {

class ConversionError : public std::runtime_error {
public:
    ConversionError() : runtime_error("The value cannot be converted to the requested type") {}
};

/// The conversions of QuorinValue::To for callers that must not go on with a wrong value: they throw ConversionError.
namespace TypeConverter {

template <class T>
inline constexpr bool IsTypedList = false;
template <class T>
inline constexpr bool IsTypedList<std::vector<T>> = !std::same_as<std::vector<T>, Bytes>;

template <class TList>
TList ConvertToList(const QuorinList& collection);

/// Null gives T's default, and a list converts to a std::vector of any type that its elements convert to.
template <class T>
T Convert(const QuorinValue& value) {
    if (value.IsNull()) {
        return T{};
    }
    if constexpr (IsTypedList<T>) {
        if (const QuorinList* list = value.As<QuorinList>()) {
            return ConvertToList<T>(*list);
        }
    } else if (std::optional<T> converted = value.To<T>(); converted.has_value()) {
        return std::move(*converted);
    }
    throw ConversionError();
}

template <class TList>
TList ConvertToList(const QuorinList& collection) {
    TList list;
    list.reserve(collection.size());
    for (const QuorinValue& element : collection) {
        list.push_back(Convert<typename TList::value_type>(element));
    }
    return list;
}

} // namespace TypeConverter
} // namespace Corvane::Quorin
