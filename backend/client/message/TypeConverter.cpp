/*
 * Converts a stored value to a requested type for QuorinValue::To, with an empty optional as the
 * only sign of failure. To visits the stored alternative, and ConvertStored picks one rule at
 * compile time for each pair of stored and requested type. Text is parsed, numbers become integers
 * only when they fit, and pairs without a rule give nothing.
 */
#include "backend/client/message/TypeConverter.h"

#include "backend/client/message/Text.h"
#include "engine/core/Strings.h"

#include <cmath>
#include <limits>

namespace Corvane::Quorin {
namespace {

// char16_t counts as arithmetic in C++, so without the exclusion a stored 'A' would become the
// text 65 instead of a character.
template <class T>
concept Number = std::is_arithmetic_v<T> && !std::same_as<T, char16_t>;

std::optional<bool> ParseFlag(std::string_view text) {
    const std::string word = Engine::ToLower(Engine::Trim(text));
    return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

template <std::floating_point T>
std::optional<T> ParseFraction(std::string_view text) {
    text = Engine::Trim(text);
    if (text == "NaN") {
        return std::numeric_limits<T>::quiet_NaN();
    }
    if (text == "Infinity" || text == "-Infinity") {
        return std::numeric_limits<T>::infinity() * (text.starts_with('-') ? -1 : 1);
    }
    // Only a single plus is dropped; stripping it from "+-5" would turn bad text into a valid -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    if (text.starts_with(',') || text.find_first_not_of("0123456789+-.,eE") != std::string_view::npos) {
        return std::nullopt;
    }
    // Commas are dropped only before the point or exponent: "1,234.5" splits into "1,234" and ".5"
    // and is parsed as 1234.5.
    const std::string_view whole = text.substr(0, text.find_first_of(".eE"));
    std::string plain(whole);
    std::erase(plain, ',');
    return ParseFloat<T>(plain.append(text.substr(whole.size())));
}

template <std::signed_integral T, Number From>
std::optional<T> ToInteger(From number) {
    if constexpr (std::floating_point<From>) {
        // The lowest value is a power of two, so both limits are exact as doubles. NaN fails both comparisons.
        constexpr auto lowest = static_cast<double>(std::numeric_limits<T>::min());
        // In the default rounding mode ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives
        // 4. For a 32-bit T, 2147483647.5 rounds to 2147483648 and gives nothing.
        const double rounded = std::nearbyint(static_cast<double>(number));
        return rounded >= lowest && rounded < -lowest ? std::optional(static_cast<T>(rounded)) : std::nullopt;
    } else {
        // std::in_range does not accept bool, so the plus first promotes it to int.
        return std::in_range<T>(+number) ? std::optional(static_cast<T>(number)) : std::nullopt;
    }
}

template <Number From>
std::string ToText(From number) {
    if constexpr (std::same_as<From, bool>) {
        return number ? "True" : "False";
    } else if constexpr (std::floating_point<From>) {
        return FloatText(number);
    } else {
        return std::to_string(number);
    }
}

template <class T, class From>
std::optional<T> ConvertStored(const From& stored) {
    constexpr bool fromText = std::same_as<From, std::string>;
    if constexpr (std::same_as<T, From>) {
        return stored;
    } else if constexpr (std::same_as<From, std::monostate> && !Number<T>) {
        // Null becomes an empty text, byte array, list or object here; for a number or bool it
        // reaches the last branch and gives nothing.
        return T{};
    } else if constexpr (std::same_as<T, std::string> && Number<From>) {
        return ToText(stored);
    } else if constexpr (std::same_as<T, std::string> && std::same_as<From, char16_t>) {
        std::string text;
        Engine::AppendUtf8(text, stored);
        return text;
    } else if constexpr (std::same_as<T, bool> && fromText) {
        return ParseFlag(stored);
    } else if constexpr (std::signed_integral<T> && fromText) {
        return Engine::ParseNumber<T>(stored);
    } else if constexpr (std::floating_point<T> && fromText) {
        return ParseFraction<T>(stored);
    } else if constexpr (std::signed_integral<T> && Number<From>) {
        return ToInteger<T>(stored);
    } else if constexpr (Number<T> && Number<From>) {
        // Only bool and floating targets get here, since the branch above takes the integers. A
        // nonzero number is true, and a large std::int64_t may lose digits as a float.
        return static_cast<T>(stored);
    } else {
        return std::nullopt;
    }
}

} // namespace

template <class T>
std::optional<T> QuorinValue::To() const {
    if constexpr (std::same_as<T, QuorinValue>) {
        return std::optional<T>(std::in_place, *this);
    } else {
        return Visit([](const auto& stored) { return ConvertStored<T>(stored); });
    }
}

template std::optional<bool> QuorinValue::To() const;
template std::optional<std::int32_t> QuorinValue::To() const;
template std::optional<std::int64_t> QuorinValue::To() const;
template std::optional<float> QuorinValue::To() const;
template std::optional<double> QuorinValue::To() const;
template std::optional<std::string> QuorinValue::To() const;
template std::optional<Bytes> QuorinValue::To() const;
template std::optional<QuorinList> QuorinValue::To() const;
template std::optional<QuorinObject> QuorinValue::To() const;
template std::optional<QuorinValue> QuorinValue::To() const;

} // namespace Corvane::Quorin
