#include "framework/services/runtime/DictionaryUtility.h"

#include "engine/core/Strings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <concepts>
#include <limits>
#include <stdexcept>

namespace Corvane::Framework::DictionaryUtility {

using Engine::Json;

namespace {

template <class T>
std::optional<T> FromText(const std::string& text) {
    if constexpr (std::same_as<T, std::string>) {
        return text;
    } else if constexpr (std::same_as<T, bool>) {
        const std::string word = Engine::ToLower(Engine::Trim(text));
        return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
    } else {
        return Engine::ParseNumber<T>(text);
    }
}

template <class T, class Number>
std::optional<T> FromNumber(Number number) {
    if constexpr (std::same_as<T, std::string>) {
        return fmt::to_string(number);
    } else if constexpr (std::same_as<T, bool> || std::floating_point<T>) {
        return static_cast<T>(number);
    } else if constexpr (std::floating_point<Number>) {
        const double whole = std::nearbyint(number);
        constexpr auto Lowest = static_cast<double>(std::numeric_limits<T>::min());
        return whole >= Lowest && whole < -Lowest ? std::optional(static_cast<T>(whole)) : std::nullopt;
    } else {
        return std::in_range<T>(number) ? std::optional(static_cast<T>(number)) : std::nullopt;
    }
}

template <class T>
std::optional<T> Convert(const Json& value) {
    switch (value.type()) {
    case Json::value_t::string: return FromText<T>(value.get<std::string>());
    case Json::value_t::number_integer: return FromNumber<T>(value.get<std::int64_t>());
    case Json::value_t::number_unsigned: return FromNumber<T>(value.get<std::uint64_t>());
    case Json::value_t::number_float: return FromNumber<T>(value.get<double>());
    case Json::value_t::boolean:
        return std::same_as<T, std::string> ? FromText<T>(value.get<bool>() ? "True" : "False")
                                            : FromNumber<T>(value.get<bool>() ? 1 : 0);
    default: return std::nullopt;
    }
}

} // namespace

template <class T>
std::optional<T> TryGetValue(const Json& dictionary, std::string_view key) {
    const auto found = dictionary.find(std::string(key));
    if (found == dictionary.end() || found->is_null()) {
        return std::nullopt;
    }
    if (auto converted = Convert<T>(*found)) {
        return converted;
    }
    throw std::invalid_argument(fmt::format("The {} under '{}' has the wrong form", found->type_name(), key));
}

template std::optional<bool> TryGetValue(const Json&, std::string_view);
template std::optional<int> TryGetValue(const Json&, std::string_view);
template std::optional<std::int64_t> TryGetValue(const Json&, std::string_view);
template std::optional<float> TryGetValue(const Json&, std::string_view);
template std::optional<double> TryGetValue(const Json&, std::string_view);
template std::optional<std::string> TryGetValue(const Json&, std::string_view);

template <>
bool GetValue(const Json& dictionary, std::string_view key, bool defaultValue) {
    const std::string text = SafeGetValue<std::string>(dictionary, key, "");
    if (text.empty()) {
        return defaultValue;
    }
    const auto number = Engine::ParseNumber<double>(text);
    return number ? *number != 0 : SafeGetValue(dictionary, key, defaultValue);
}

void Merge(Json& destination, const Json& source) {
    destination.update(source);
}

} // namespace Corvane::Framework::DictionaryUtility
