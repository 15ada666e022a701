#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

/// The number texts that the codecs and the typed reads share. None of them depends on the locale.
namespace Corvane::Quorin {

/// A float to 7 significant digits or a double to 15, such as 1.5, 1E+20, NaN or -Infinity.
template <std::floating_point T>
std::string FloatText(T number);

/// The nearest T, which is zero for a number too small; nothing for bad text or a number too large.
template <std::floating_point T>
std::optional<T> ParseFloat(std::string_view text);

} // namespace Corvane::Quorin
