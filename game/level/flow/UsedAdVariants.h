#pragma once

#include <string>
#include <vector>

namespace Tamberlo::Game {

/// The stages whose extra choice the player has bought with a video. It stays bought for every replay.
class UsedAdVariants {
public:
    /// Reads the stored list.
    UsedAdVariants();

    bool Contains(int bundleId, int stage) const;
    void Add(int bundleId, int stage);

private:
    std::vector<std::string> _entries;
};

} // namespace Tamberlo::Game
