#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tamberlo::Game {

/// Reads a JSON array of integers, the form in which prefs, profiles and flags hold lists. Any other text gives none.
std::optional<std::vector<int>> ParseIntList(std::string_view text);
/// The compact form, such as "[1,2,3]".
std::string ToJsonText(const std::vector<int>& list);

} // namespace Tamberlo::Game
