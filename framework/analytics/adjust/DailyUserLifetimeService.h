#pragma once

#include "engine/core/Owner.h"
#include "engine/core/Time.h"

#include <optional>

namespace Corvane::Framework::Analytics {

class AdjustTracker;

/// Reports the first tap of each UTC day, and then the milestones of how long after it the player is still playing.
class DailyUserLifetimeService final : public Engine::Owner {
public:
    explicit DailyUserLifetimeService(AdjustTracker& tracker) : _tracker(tracker) {}

    /// Waits for the first press of this run.
    void Initialize();
    /// Sends the milestones that have passed since the last call.
    void Update();

private:
    void OnFirstPress();
    bool TappedToday() const;

    AdjustTracker& _tracker;
    std::optional<Engine::UtcTime> _dailyFirstTap;
};

} // namespace Corvane::Framework::Analytics
