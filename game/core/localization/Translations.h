#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

namespace Tamberlo::Game {

/// The first is the one that players of other languages get.
inline constexpr std::array<std::string_view, 2> Languages = {"en", "ru"};

/// The texts of one language by key, with their escape sequences resolved.
using Translations = std::map<std::string, std::string, std::less<>>;

/// Joins the packed text files of a language. Throws a DataError when two of them hold the same key.
Translations LoadTranslations(std::string_view language);

/// Resolves \n, \t, \r and \uXXXX; any other character after a backslash stands for itself.
std::string Unescape(std::string_view text);

} // namespace Tamberlo::Game
