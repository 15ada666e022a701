#pragma once

#include "engine/core/Json.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

/// Typed reads from a dictionary, which is a JSON object. T is bool, int, std::int64_t, float, double or std::string.
/// A value of another type is converted: text is parsed, and a fraction rounds to the nearest whole number, ties to
/// even. One that cannot be converted throws std::invalid_argument.
namespace Corvane::Framework::DictionaryUtility {

/// None for an absent key and for a null.
template <class T>
std::optional<T> TryGetValue(const Engine::Json& dictionary, std::string_view key);

template <class T>
T SafeGetValue(const Engine::Json& dictionary, std::string_view key, T defaultValue) {
    return TryGetValue<T>(dictionary, key).value_or(std::move(defaultValue));
}

template <class T>
T GetValue(const Engine::Json& dictionary, std::string_view key, T defaultValue) {
    return SafeGetValue(dictionary, key, std::move(defaultValue));
}

/// A flag may also be written as the text of a number, and an empty text leaves it at its default.
template <>
bool GetValue(const Engine::Json& dictionary, std::string_view key, bool defaultValue);

/// Writes every pair of the source into the destination.
void Merge(Engine::Json& destination, const Engine::Json& source);

} // namespace Corvane::Framework::DictionaryUtility
