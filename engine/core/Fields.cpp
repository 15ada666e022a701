/*
 * Reads JSON values into C++ members and reports every mismatch with the file and the path of the
 * value. A Field pairs a value with its path, and Elements and Members extend that path as they
 * descend. Fields starts with all members of an object and hands each out once through Take, so
 * what remains at the end is what nobody asked for. The ReadField overloads convert single values
 * and assign only after their checks, so a failed read leaves the target as it was.
 */
#include "engine/core/Fields.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

namespace {

void Expect(const Field& field, bool holds, std::string_view expected) {
    if (!holds) {
        field.Fail(fmt::format("expected {}, found {}", expected, field.Value().type_name()));
    }
}

} // namespace

// Only pointers to the value and the context are kept, so both must outlive the Field and those
// made from it. Pointers also keep it assignable, which erasing from the vector in Take needs.
Field::Field(const Json& value, const FieldContext& context, std::string place)
    : _value(&value), _context(&context), _place(std::move(place)) {}

bool Field::IsNull() const {
    return _value->is_null();
}

std::vector<Field> Field::Elements() const {
    Expect(*this, _value->is_array(), "a list");
    std::vector<Field> elements;
    elements.reserve(_value->size());
    for (const Json& element : *_value) {
        // The size before the insertion is the index of the new element, so the first one in
        // "waves" gets the place "waves[0]".
        elements.emplace_back(element, *_context, fmt::format("{}[{}]", _place, elements.size()));
    }
    return elements;
}

std::vector<std::pair<std::string, Field>> Field::Members() const {
    Expect(*this, _value->is_object(), "an object");
    std::vector<std::pair<std::string, Field>> members;
    members.reserve(_value->size());
    for (const auto& [name, member] : _value->get_ref<const Json::object_t&>()) {
        // The root has an empty place, so its members start without a dot: "waves", then
        // "waves[0].speed".
        members.emplace_back(name, Field(member, *_context, _place.empty() ? name : _place + "." + name));
    }
    return members;
}

void Field::Mention(std::string_view kind, const std::string& name) const {
    // An empty name stands for no asset, and the callback is optional.
    if (_context->onMention && !name.empty()) {
        _context->onMention(*this, kind, name);
    }
}

void Field::Fail(std::string_view cause) const {
    throw DataError(_context->file, _place, cause);
}

Fields& Fields::Asset(std::string_view name, std::string& member, std::string_view kind) {
    // An absent field keeps the member's default, and that default is not mentioned.
    if (const auto field = Take(name)) {
        ReadField(*field, member);
        field->Mention(kind, member);
    }
    return *this;
}

std::optional<Field> Fields::Take(std::string_view name) {
    const auto found = std::ranges::find_if(_unread, [name](const auto& member) { return member.first == name; });
    if (found == _unread.end()) {
        return std::nullopt;
    }
    // Moved out first, because erasing destroys the entry. A second Take of the same name then
    // finds nothing.
    Field field = std::move(found->second);
    _unread.erase(found);
    return field;
}

Field Fields::TakeRequired(std::string_view name) {
    auto field = Take(name);
    if (!field) {
        // The missing field has no place of its own, so the error carries that of the object
        // around it.
        _object.Fail(fmt::format("the field '{}' is missing", name));
    }
    return std::move(*field);
}

void Fields::RejectUnread() const {
    if (!_unread.empty()) {
        // Reports just the first leftover; its place already contains the misspelt name.
        _unread.front().second.Fail("unknown field");
    }
}

void ReadField(const Field& field, bool& value) {
    Expect(field, field.Value().is_boolean(), "true or false");
    value = field.Value().get<bool>();
}

void ReadField(const Field& field, int& value) {
    // Reads through 64 bits, so 3000000000 arrives intact and is refused here and not wrapped to a
    // negative number.
    const auto wide = field.As<std::int64_t>();
    if (!std::in_range<int>(wide)) {
        field.Fail("the number is too large");
    }
    value = static_cast<int>(wide);
}

void ReadField(const Field& field, std::int64_t& value) {
    Expect(field, field.Value().is_number_integer(), "a whole number");
    // The JSON library keeps non-negative numbers as unsigned, so one above 9223372036854775807
    // would turn negative in the conversion below. Signed values fit already.
    if (field.Value().is_number_unsigned() && !std::in_range<std::int64_t>(field.Value().get<std::uint64_t>())) {
        field.Fail("the number is too large");
    }
    value = field.Value().get<std::int64_t>();
}

void ReadField(const Field& field, float& value) {
    const auto wide = field.As<double>();
    // A value such as 1e39 is a valid double but lies beyond the float range of about 3.4e38. Lost
    // digits are accepted.
    if (std::abs(wide) > std::numeric_limits<float>::max()) {
        field.Fail("the number is too large");
    }
    value = static_cast<float>(wide);
}

void ReadField(const Field& field, double& value) {
    // Whole numbers pass too, so 2 and 2.0 read alike here, while the integer overloads refuse
    // 2.0.
    Expect(field, field.Value().is_number(), "a number");
    value = field.Value().get<double>();
}

void ReadField(const Field& field, std::string& value) {
    Expect(field, field.Value().is_string(), "a text");
    value = field.Value().get<std::string>();
}

void ReadField(const Field& field, Seconds& value) {
    value = Seconds(field.As<double>());
}

void ReadField(const Field& field, glm::vec2& value) {
    // One number fills both parts: 0.5 gives (0.5, 0.5). Anything else must be a list of exactly
    // two numbers.
    if (field.Value().is_number()) {
        value = glm::vec2(field.As<float>());
        return;
    }
    const auto pair = field.As<std::vector<float>>();
    if (pair.size() != 2) {
        field.Fail("expected two numbers");
    }
    value = {pair[0], pair[1]};
}

} // namespace Engine
