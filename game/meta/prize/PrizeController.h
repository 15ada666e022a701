#pragma once

#include "game/core/MonoSingleton.h"
#include "game/core/UserData.h"

namespace Tamberlo::Game {

/// The level-streak prize: every third newly won level offers the next prize item of the catalogue.
class PrizeController : public MonoSingleton<PrizeController> {
public:
    static constexpr int CountForPrize = 3;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    /// The streak. It waits at its goal until a prize has been offered.
    int CompletedLevelsForPrize() const { return _completedLevelsForPrize; }
    void AddLevelToComplete() { SaveStreak(_completedLevelsForPrize + 1); }
    void ResetStreak() { SaveStreak(0); }
    /// From 0 to 1.
    float GetPrizeProgress() const { return static_cast<float>(_completedLevelsForPrize) / CountForPrize; }

    bool PrizeIsReady();
    /// The item to offer, or 0 for none. It moves the cursor past the items that the player owns, and the call after
    /// one that found the cursor at the end starts over.
    int GetPrizeInd();
    /// Leaves the present prize for the next round.
    static void SkipPrize();

private:
    void OnUserDataUpdated(const UserData& data);
    void SetStreak(int streak);
    void SaveStreak(int streak);

    int _completedLevelsForPrize = 0;
    /// The smallest `rewardID` that is still due.
    int _rewardedID = 1;
};

} // namespace Tamberlo::Game
