#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tamberlo::Game {

struct LevelLink {
    int level = 0;
    int bundleId = 0;
};

/// The level-links table: which content bundle each level number plays, and how many levels there are.
struct LevelsData {
    std::vector<LevelLink> levelLinks; ///< In file order.
    int version = 0;
    int levelCount = 0;

    /// Nothing for a text that is malformed or offers no level; the cause is logged with `source`.
    static std::optional<LevelsData> Parse(std::string_view text, const std::string& source);

    std::optional<int> FindBundleId(int level) const;

    /// The first of the levels that play this bundle.
    std::optional<int> FindLevel(int bundleId) const;
};

} // namespace Tamberlo::Game
