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

void AppendUtf8(std::string& text, char32_t character) {
    if (character < 0x80) {
        text += static_cast<char>(character);
        return;
    }
    if (character >= 0xd800 && character <= 0xdfff) {
        character = ReplacementCharacter;
    }
    int trailing = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    text += static_cast<char>((0xff80 >> trailing) | (character >> (6 * trailing)));
    while (trailing-- > 0) {
        text += static_cast<char>(0x80 | ((character >> (6 * trailing)) & 0x3f));
    }
}

char32_t TakeUtf8(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) {
        return lead;
    }
    if (lead < 0xc2 || lead > 0xf4) {
        return ReplacementCharacter;
    }
    int trailing = lead < 0xe0 ? 1 : lead < 0xf0 ? 2 : 3;
    char32_t character = lead & (0x3f >> trailing);
    // The range of the second byte rules out overlong forms, surrogates and what lies past U+10FFFF.
    unsigned lowest = lead == 0xe0 ? 0xa0 : lead == 0xf0 ? 0x90 : 0x80;
    unsigned highest = lead == 0xed ? 0x9f : lead == 0xf4 ? 0x8f : 0xbf;
    for (; trailing > 0; --trailing, lowest = 0x80, highest = 0xbf) {
        const unsigned next = text.empty() ? 0 : static_cast<unsigned char>(text.front());
        if (next < lowest || next > highest) {
            return ReplacementCharacter;
        }
        character = character << 6 | (next & 0x3f);
        text.remove_prefix(1);
    }
    return character;
}

std::string ValidUtf8(std::string_view text) {
    std::string valid;
    valid.reserve(text.size());
    while (!text.empty()) {
        AppendUtf8(valid, TakeUtf8(text));
    }
    return valid;
}

} // namespace Corvane::Quorin
