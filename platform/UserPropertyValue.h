#pragma once

#include "engine/core/Json.h"

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

namespace Platform {

/// A user property that is itself a map of values.
class UserPropertyMap {
public:
    explicit UserPropertyMap(const Engine::Json& values);

    const Engine::Json& Values() const { return *_values; }
    bool operator==(const UserPropertyMap& other) const;

private:
    std::shared_ptr<const Engine::Json> _values;
};

/// What a tracker can remember about the player. `std::monostate` is an absent text, which is not an empty one, and
/// values of different types are never equal.
using UserPropertyValue =
    std::variant<std::monostate, std::string, std::int32_t, std::int64_t, float, double, bool, UserPropertyMap>;

Engine::Json ToJson(const UserPropertyValue& value);

} // namespace Platform
