#pragma once

#include <string>
#include <string_view>

namespace Tamberlo::Game {

/// The game's texts in the player's language. They live in content/texts, in one INI file per feature and language,
/// named like "lobby.en.ini". The language is the system's if the game has it, else English.
namespace LocalizationController {

/// The text of the key, with its escape sequences resolved; "null" when there is none.
std::string GetString(std::string_view key);

/// The same with "XXX", "YYY" and "ZZZ" replaced.
std::string GetString(std::string_view key, std::string_view x, std::string_view y = {}, std::string_view z = {});

/// A remembered language holds over the system's at later starts. `force` reloads a language that is already in use.
void SetLanguage(std::string_view languageCode, bool rememberLanguage = false, bool force = false);

} // namespace LocalizationController

} // namespace Tamberlo::Game
