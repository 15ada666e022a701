#pragma once

#include "game/core/MonoSingleton.h"
#include "game/core/UserData.h"

#include <vector>

namespace Tamberlo::Game {

struct DailyReward {
    bool IsItem = false;
    /// The entry of the reward list: an item id, or minus the number of coins.
    int Value = 0;
};

/// The daily bonus: the entries of a remote list, taken in order and at least 24 hours apart. A missed day costs
/// nothing, and the bonus ends with the list.
class DailyController : public MonoSingleton<DailyController> {
public:
    static constexpr int DAY_SECONDS = 86400;
    /// Where analytics says that the coins came from.
    static constexpr char LOCATION[] = "Daily";

    bool IsInitialized() const { return _isInitialized; }
    /// The index of the next reward.
    int DailyDay() const { return _dailyDay; }
    DailyReward LastTakenReward() const { return _lastTakenReward; }

    bool IsDailyAllowed() const;
    bool IsDailyReady() const { return _isInitialized && GetTSLeft() < 0; }
    /// Seconds until the next reward; negative once it is ready.
    int GetTSLeft() const;
    bool IsItemDaily(int itemId) const;

    void UpdateData(const UserData& data);

protected:
    void InitSingleton() override;

private:
    void Init();
    void LoadLocalProgress();
    bool HasRewardLeft() const;
    Engine::Task<> RunTimerAsync();
    void OnUserDataUpdated(const UserData& data);
    void OnTakeDailyPressed();
    void ReceiveReward(int reward);
    void SaveProgress();

    std::vector<int> _rewards;
    DailyReward _lastTakenReward;
    int _dailyDay = 0;
    /// The time of the last take, in Unix seconds.
    int _dailyReceivedTS = 0;
    bool _isInitialized = false;
};

} // namespace Tamberlo::Game
