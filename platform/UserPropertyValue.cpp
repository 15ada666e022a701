/*
 * Wraps JSON as a user property, compares such maps by content, and turns a property of whichever
 * type back into JSON.
 */
#include "platform/UserPropertyValue.h"

#include <nlohmann/json.hpp>

namespace Platform {
namespace {

struct JsonOf {
    Engine::Json operator()(std::monostate) const { return nullptr; }
    Engine::Json operator()(const UserPropertyMap& map) const { return map.Values(); }
    // Takes the texts, numbers and booleans; for the other two alternatives the non-template
    // overloads above win.
    Engine::Json operator()(const auto& scalar) const { return scalar; }
};

} // namespace

UserPropertyMap::UserPropertyMap(const Engine::Json& values) : _values(std::make_shared<Engine::Json>(values)) {}

bool UserPropertyMap::operator==(const UserPropertyMap& other) const {
    // Compares the JSON itself, so separately built maps with the same content are equal.
    return Values() == other.Values();
}

Engine::Json ToJson(const UserPropertyValue& value) {
    return std::visit(JsonOf(), value);
}

} // namespace Platform
