#pragma once

#include <string_view>
#include <vector>

namespace Tamberlo::Game {

/// The value of each run of digits, in order: "Spawn2bone_5" gives 2 and 5. One too large for an int gives the largest.
std::vector<int> NumExtractor(std::string_view text);

} // namespace Tamberlo::Game
