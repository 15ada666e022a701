#pragma once

#include "game/core/MonoSingleton.h"
#include "game/core/UserData.h"
#include "game/meta/collection/Quests.h"

#include <array>
#include <string>
#include <vector>

namespace Tamberlo::Game {

/// The secret collection: six quests, each of which counts one kind of play and grants an item and a lasting bonus.
/// Completing all six turns ads off, and any purchase completes them all.
class SecretCollectionController : public MonoSingleton<SecretCollectionController> {
public:
    /// Why a completion check runs. Only progress is announced.
    enum class Reason { Progress, Purchase, Merge };

    /// The picture of the item that a quest grants.
    static std::string QuestItemSprite(int quest);

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    /// The coins of a won level.
    int WinReward() const { return IsCompleted(Quests::CoinsSpent) ? 100 : 50; }
    /// What a video multiplies them by.
    int WinAdReward() const { return IsCompleted(Quests::AdsWatched) ? 8 : 4; }
    int GetLevelContinuePrice() const { return IsCompleted(Quests::ItemsReceived) ? 100 : 200; }

    int GetValue(int quest) const { return State(quest).value; }
    bool IsCompleted(int quest) const { return State(quest).completed; }
    bool AllQuestCompleted() const { return _allQuestCompleted; }
    /// The number of completed quests.
    int GetItemCount() const;

    /// Whether the player has been shown that the quest is complete.
    bool IsCompleteShowed(int quest) const { return State(quest).completeShowed; }
    void SetCompleteShowed(int quest, bool showed);
    /// Stores that the player has looked at every quest.
    void SaveSq();
    /// False once there is nothing left to complete or to look at.
    bool CanShowInWinPopup() const;
    /// Announces the quests that were completed during the level.
    void ShowByWinPopup();

    /// Quests that count events add the value; the others count afresh.
    void OnQuestProgress(int questInd, int value);
    /// Clears the stored progress, for the next start.
    static void ResetQuests();

private:
    struct QuestState {
        int value = 0;
        bool completed = false;
        bool completeShowed = false;
        bool seen = false;
    };

    QuestState& State(int quest) { return _quests.at(quest - 1); }
    const QuestState& State(int quest) const { return _quests.at(quest - 1); }
    bool IsReached(int quest) const;
    void SetValue(int quest, int value);
    int CountAfter(int quest, int amount) const;

    void OnDataFetched();
    void LoadLocalProgress();
    void OnUserDataUpdated(const UserData& data);
    void SaveProgress(bool log);

    void StartGameTimeRoutine();
    Engine::Task<> GameTimeRoutine();

    void OnAnyQuestProgress(bool isQuest4, int value);
    Engine::Task<> CheckAfterProfile();
    void CheckComplete(Reason reason);
    void Complete(int quest, Reason reason);
    void CompleteCollection(Reason reason);
    void ShowRewardPopup(int questInd);
    void OnCollectionBought();

    std::array<QuestState, Quests::All.size()> _quests;
    std::vector<int> _queuedRewardPopups;
    Engine::TaskHandle _gameTimeRoutine;
    bool _allQuestCompleted = false;
    bool _isUserDataUpdated = false;
};

} // namespace Tamberlo::Game
