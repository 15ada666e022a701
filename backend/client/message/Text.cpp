#include "backend/client/message/Text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace Corvane::Quorin {
namespace {

/// Whether a number that no float can hold is too small rather than too large.
bool IsTiny(std::string_view text) {
    const std::size_t exponentStart = std::min(text.find_first_of("eE"), text.size());
    const std::string_view mantissa = text.substr(0, exponentStart);
    const auto point = static_cast<std::ptrdiff_t>(std::min(mantissa.find('.'), mantissa.size()));
    const auto firstDigit = static_cast<std::ptrdiff_t>(mantissa.find_first_of("123456789"));
    double exponent = 0;
    for (const char digit : text.substr(exponentStart)) {
        if (digit >= '0' && digit <= '9') {
            exponent = exponent * 10 + (digit - '0');
        }
    }
    const bool negative = text.find('-', exponentStart) != std::string_view::npos;
    return static_cast<double>(point - firstDigit) + (negative ? -exponent : exponent) < 0;
}

} // namespace

template <std::floating_point T>
std::string FloatText(T number) {
    if (std::isnan(number)) {
        return "NaN";
    }
    if (std::isinf(number)) {
        return number > 0 ? "Infinity" : "-Infinity";
    }
    constexpr int significantDigits = std::same_as<T, float> ? 7 : 15;
    std::array<char, 32> buffer{};
    char* const first = buffer.data();
    char* const last =
        std::to_chars(first, first + buffer.size(), number, std::chars_format::general, significantDigits).ptr;
    std::replace(first, last, 'e', 'E');
    return {first, last};
}

template std::string FloatText(float);
template std::string FloatText(double);

template <std::floating_point T>
std::optional<T> ParseFloat(std::string_view text) {
    T number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const bool valid = error == std::errc() || (error == std::errc::result_out_of_range && IsTiny(text));
    return valid && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

template std::optional<float> ParseFloat(std::string_view);
template std::optional<double> ParseFloat(std::string_view);

} // namespace Corvane::Quorin
