#pragma once

#include "engine/core/Json.h"
#include "engine/core/Time.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

class Field;
class GameObject;

/// What the fields of one data file share.
struct FieldContext {
    std::string file;

    /// Hears of each asset that the file names, so that the content check can look for it.
    std::function<void(const Field& field, std::string_view kind, const std::string& name)> onMention;

    /// Finds the object that a path names; set while a scene or template is read.
    std::function<GameObject*(std::string_view path)> findObject;
};

/// One value of a data file, which knows its place and so can say what is wrong with it.
class Field {
public:
    Field(const Json& value, const FieldContext& context, std::string place = "");

    const Json& Value() const { return *_value; }
    const FieldContext& Context() const { return *_context; }
    bool IsNull() const;

    /// The elements of a list, and the members of an object. Each fails on any other value.
    std::vector<Field> Elements() const;
    std::vector<std::pair<std::string, Field>> Members() const;

    /// Tells the content check that this field names an asset of a kind: "template", "picture", "text" and so on.
    void Mention(std::string_view kind, const std::string& name) const;

    /// Throws a DataError with the file and place.
    [[noreturn]] void Fail(std::string_view cause) const;

    template <class T>
    T As() const {
        T value{};
        ReadField(*this, value);
        return value;
    }

    /// The value that this field's text stands for.
    template <class T>
    T OneOf(std::initializer_list<std::pair<std::string_view, T>> choices) const;

private:
    const Json* _value;
    const FieldContext* _context;
    std::string _place;
};

/// Reads the members of a JSON object into the members of whatever describes itself to it. A type is made readable by
/// a `Describe(Fields&)` member, or by an overload of ReadField beside it.
class Fields {
public:
    explicit Fields(const Field& object) : _object(object), _unread(object.Members()) {}

    /// An absent field leaves the member as it is.
    template <class T>
    Fields& operator()(std::string_view name, T& member) {
        if (const auto field = Take(name)) {
            ReadField(*field, member);
        }
        return *this;
    }

    template <class T>
    Fields& Required(std::string_view name, T& member) {
        ReadField(TakeRequired(name), member);
        return *this;
    }

    /// An enumeration, by the names of its values.
    template <class T>
    Fields& OneOf(std::string_view name, T& member, std::initializer_list<std::pair<std::string_view, T>> choices) {
        if (const auto field = Take(name)) {
            member = field->OneOf(choices);
        }
        return *this;
    }

    /// The name of an asset of the given kind.
    Fields& Asset(std::string_view name, std::string& member, std::string_view kind);

    std::optional<Field> Take(std::string_view name);
    Field TakeRequired(std::string_view name);

    /// The object as a whole.
    const Field& Self() const { return _object; }

    /// Fails on a field that nothing has read, which is usually a misspelling.
    void RejectUnread() const;

private:
    Field _object;
    std::vector<std::pair<std::string, Field>> _unread;
};

void ReadField(const Field& field, bool& value);
void ReadField(const Field& field, int& value);
void ReadField(const Field& field, std::int64_t& value);
void ReadField(const Field& field, float& value);
void ReadField(const Field& field, double& value);
void ReadField(const Field& field, std::string& value);
void ReadField(const Field& field, Seconds& value);

/// A pair of numbers, or one number for both.
void ReadField(const Field& field, glm::vec2& value);

template <class T>
    requires requires(T value, Fields& fields) { value.Describe(fields); }
void ReadField(const Field& field, T& value) {
    Fields fields(field);
    value.Describe(fields);
    fields.RejectUnread();
}

template <class T>
void ReadField(const Field& field, std::optional<T>& value) {
    value = field.IsNull() ? std::nullopt : std::optional(field.As<T>());
}

template <class T>
void ReadField(const Field& field, std::vector<T>& values) {
    values.clear();
    for (const Field& element : field.Elements()) {
        values.push_back(element.As<T>());
    }
}

template <class T, class Less>
void ReadField(const Field& field, std::map<std::string, T, Less>& values) {
    values.clear();
    for (const auto& [name, member] : field.Members()) {
        ReadField(member, values[name]);
    }
}

template <class T>
T Field::OneOf(std::initializer_list<std::pair<std::string_view, T>> choices) const {
    const auto text = As<std::string>();
    std::string expected;
    for (const auto& [name, value] : choices) {
        if (name == text) {
            return value;
        }
        expected.append(expected.empty() ? "" : ", ").append(name);
    }
    Fail("'" + text + "' is not one of " + expected);
}

} // namespace Engine
