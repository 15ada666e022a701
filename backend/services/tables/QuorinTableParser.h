#pragma once

#include "backend/client/message/TypeConverter.h"

#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Quorin {

/// The base of every table row. A row lists its fields in Describe, as the API's records do.
struct QuorinTableItem {
    /// A row type that sets this takes null as a field's default, anything but an array as an empty list, and any
    /// value as text. For the others, each of these spoils the file.
    static constexpr bool Lenient = false;

    int id = 0;
};

/// Turns the content of a table file into rows. Unlike a reply, a table is all or nothing: a value that cannot be
/// converted throws, so that the loader tries the next source.
class QuorinTableParser {
public:
    /// The rows under "list", in file order.
    template <class TItem>
    static std::vector<TItem> FromTableData(const QuorinObject& tableData) {
        std::vector<TItem> list;
        QuorinTableParser(tableData, TItem::Lenient)("list", list);
        return list;
    }

    /// Reads one field, which a missing key leaves as it is.
    template <class T>
    const QuorinTableParser& operator()(std::string_view key, T& field) const {
        if (const QuorinValue* value = _object.Find(key)) {
            field = ParseValue<T>(*value);
        }
        return *this;
    }

private:
    QuorinTableParser(const QuorinObject& object, bool lenient) : _object(object), _lenient(lenient) {}

    template <class T>
    T ParseValue(const QuorinValue& value) const {
        if constexpr (std::same_as<T, QuorinValue>) {
            return value;
        } else if constexpr (TypeConverter::IsTypedList<T>) {
            return ParseList<T>(value);
        } else if constexpr (requires(T row) { row.Describe(*this); }) {
            return ParseInternal<T>(value);
        } else {
            return ParseScalar<T>(value);
        }
    }

    template <class TList>
    TList ParseList(const QuorinValue& value) const {
        TList list;
        if (const QuorinList* elements = value.As<QuorinList>()) {
            for (const QuorinValue& element : *elements) {
                list.push_back(ParseValue<typename TList::value_type>(element));
            }
        } else if (!_lenient) {
            throw ConversionError();
        }
        return list;
    }

    template <class T>
    T ParseInternal(const QuorinValue& value) const {
        const QuorinObject* object = value.As<QuorinObject>();
        if (!object) {
            throw ConversionError();
        }
        T row;
        row.Describe(QuorinTableParser(*object, _lenient));
        return row;
    }

    template <class T>
    T ParseScalar(const QuorinValue& value) const {
        if (_lenient) {
            if constexpr (std::same_as<T, std::string>) {
                const auto text = value.To<T>();
                return text ? *text : QuorinObject::ConvertToJSONString(value);
            } else if constexpr (std::same_as<T, QuorinObject>) {
                return value.To<T>().value_or(T());
            }
        } else if (value.IsNull()) {
            throw ConversionError();
        }
        return TypeConverter::Convert<T>(value);
    }

    const QuorinObject& _object;
    bool _lenient;
};

} // namespace Corvane::Quorin
