#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

// Text helpers that do not depend on the locale.

namespace Engine {

std::string_view Trim(std::string_view text);

/// Keeps empty pieces, so an empty text gives one.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// Both change ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// The number that the whole text spells, with optional blanks around it and an optional sign.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

/// U+FFFD, which stands in for what is not valid UTF-8.
inline constexpr char32_t ReplacementCharacter = 0xfffd;

/// A lone surrogate is appended as the replacement character.
void AppendUtf8(std::string& text, char32_t character);

/// Removes the first character of a text that is not empty. An invalid sequence gives the replacement character.
char32_t TakeUtf8(std::string_view& text);

/// The text with each invalid sequence replaced.
std::string ValidUtf8(std::string_view text);

/// The name of a class with its namespaces, such as "Engine::Scene".
std::string FullTypeName(const std::type_info& type);

/// The name of a class without its namespaces.
std::string TypeName(const std::type_info& type);

} // namespace Engine
