#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace Tamberlo::Game {

/// Locale strings that can be replaced while the game runs, also by a download. The texts on screen come from
/// `LocalizationController` instead.
namespace LocaleManager {

/// Replaces the strings with those of an INI text.
void SetLocaleData(std::string_view text);

/// Downloads an INI text. The callback runs also after a failure, which leaves the strings as they were.
void Load(const std::string& url, std::function<void()> callback = {});

/// The key itself when there is no such string.
std::string GetString(std::string_view key);

/// Fills the string's "{0}", "{1}" and so on.
template <class... Args>
std::string FormatString(std::string_view key, const Args&... args) {
    return fmt::format(fmt::runtime(GetString(key)), args...);
}

int GetInt(std::string_view key, int defaultValue);
float GetFloat(std::string_view key, float defaultValue);

} // namespace LocaleManager

} // namespace Tamberlo::Game
