/*
 * Counts six kinds of play as quests, grants a quest's item when its count reaches the target, and
 * treats the player as a payer once all six are complete. Counts come from two sides:
 * OnQuestProgress moves one quest at a time, while OnUserDataUpdated replaces all of them from the
 * server profile. Both lead to CheckComplete, which hands reached quests to Complete and a full
 * set to CompleteCollection. The state is held in _quests and backed by the player prefs. Progress
 * completes nothing until the frame after the first accepted profile; a purchase does not wait for
 * that.
 */
#include "game/meta/collection/SecretCollectionController.h"

#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Input.h"
#include "framework/services/runtime/EventDispatcher.h"
#include "framework/services/runtime/Events.h"
#include "game/core/Currency.h"
#include "game/core/DebugLog.h"
#include "game/core/EventController.h"
#include "game/core/GameFlags.h"
#include "game/core/GameState.h"
#include "game/core/MainMessageBus.h"
#include "game/core/PlayerPrefsHelper.h"
#include "game/core/PrefsKeys.h"
#include "game/core/SceneNames.h"
#include "game/core/TestLogic.h"
#include "game/meta/catalogue/Market.h"
#include "game/meta/collection/ReceiveSecretCollectionItemPopup.h"
#include "game/meta/collection/SecretCollectionPopup.h"
#include "game/meta/inventory/VisualItems.h"
#include "game/meta/stories/PremiumStoryController.h"
#include "game/services/ads/AdController.h"
#include "game/services/ads/InterstitialAdSucceedEvent.h"
#include "game/services/analytics/AnalyticCore.h"
#include "game/services/profile/Network.h"
#include "game/services/profile/QuorinAttributesKeys.h"
#include "game/services/purchases/IAPService.h"

#include <algorithm>
#include <cmath>

namespace Tamberlo::Game {

ENGINE_COMPONENT(SecretCollectionController);

using Corvane::Framework::EventDispatcher;
using Corvane::Framework::RewardedAdResultEvent;

namespace {

// Added by Complete for the perfect-levels quest, on top of its item.
constexpr int PerfectLevelsCoins = 1000;
/// Play time reaches the server, and is held against its target, once in this many seconds.
constexpr int PlayTimeCheckPeriod = 300;
/// What the key 0 sets the play time to, so that a tester need not wait for an hour.
constexpr int DeveloperPlayTime = 3580;

/// Where the server keeps a quest's counter.
struct ProfileField {
    // A pointer to a member of UserData, so that one loop can read six differently named counters.
    int UserData::* value;
    /// Null where the profile derives the counter from other attributes.
    const char* attribute;
};

// Rows follow the quest numbers, which start at 1: quest 4 takes the fourth row, the one with
// GAME_TIME_KEY. For a number outside 1 to 6, at() throws instead of reading past the table.
const ProfileField& ProfileFieldOf(int quest) {
    static constexpr std::array<ProfileField, Quests::All.size()> Fields = {{
        {&UserData::specialQuest1Value, QuorinAttributesKeys::LEVELS_PERFECT_COUNT_KEY},
        {&UserData::specialQuest2Value, nullptr},
        {&UserData::specialQuest3Value, nullptr},
        {&UserData::specialQuest4Value, QuorinAttributesKeys::GAME_TIME_KEY},
        {&UserData::specialQuest5Value, QuorinAttributesKeys::AD_IMPRESSIONS_KEY},
        {&UserData::specialQuest6Value, QuorinAttributesKeys::COINS_SPENT_KEY},
    }};
    return Fields.at(quest - 1);
}

// Quest 3 gives "sq3". SaveSq writes this key and LoadLocalProgress reads it, so a changed format
// would make every quest count as unseen again.
std::string SeenKey(int quest) {
    return fmt::format("sq{}", quest);
}

// While this holds, LoadLocalProgress and OnUserDataUpdated both return before they touch _quests.
bool IsConsumableTestArmed() {
    return Engine::Prefs::GetInt(PrefsKeys::CONSUMABLE_TEST_KEY) == 1;
}

// A rewarded ad reports failures through the same event, so only a successful one counts.
void OnRewardedResult(const RewardedAdResultEvent& result) {
    if (result.Success) {
        SecretCollectionController::Instance().OnQuestProgress(Quests::AdsWatched, 1);
    }
}

void OnInterstitialAdSucceed(const InterstitialAdSucceedEvent&) {
    SecretCollectionController::Instance().OnQuestProgress(Quests::AdsWatched, 1);
}

} // namespace

std::string SecretCollectionController::QuestItemSprite(int quest) {
    return Market::Instance().GetItemSpriteById(Quests::RewardItemId(quest));
}

void SecretCollectionController::OnEnable() {
    EventController::AddListener<EventMessage::OnDataFetched>(this, &SecretCollectionController::OnDataFetched);
    Bus().OnUserDataUpdated.Receive.Add(this, &SecretCollectionController::OnUserDataUpdated);
    // Tries again at each level start, in case AbSpecial was off before. A timer that already runs
    // is not doubled.
    Bus().OnLevelStarted.Receive.Add(this, &SecretCollectionController::StartGameTimeRoutine);
}

void SecretCollectionController::Start() {
    Object().KeepAcrossLoads();
    // A valid profile that is already there is applied at once, without waiting for the next
    // update message. Otherwise the stored progress serves until one arrives.
    if (const auto profile = Network::ValidProfile()) {
        OnUserDataUpdated(*profile);
    } else {
        LoadLocalProgress();
    }
    StartGameTimeRoutine();

    EventDispatcher::AddListener<RewardedAdResultEvent>(this, &OnRewardedResult);
    EventDispatcher::AddListener<InterstitialAdSucceedEvent>(this, &OnInterstitialAdSucceed);
    // Either purchase completes the whole collection; the string that comes with the message is
    // ignored.
    for (auto* purchase : {&Bus().OnNoAdsPurchased, &Bus().OnOfferPurchased}) {
        purchase->Receive.Add(this, [this](const std::string&) { OnCollectionBought(); });
    }
    Engine::Input::KeyPressed().Add(this, [this](int key) {
        if (key == '0') {
            SetValue(Quests::PlayTime, DeveloperPlayTime);
        }
    });
}

void SecretCollectionController::OnDisable() {
    EventController::RemoveListener<EventMessage::OnDataFetched>(this);
    Bus().OnUserDataUpdated.Receive.Remove(this);
    Bus().OnLevelStarted.Receive.Remove(this);
}

int SecretCollectionController::GetItemCount() const {
    return static_cast<int>(std::ranges::count_if(_quests, &QuestState::completed));
}

// Changes memory and prefs together, so that the flag is still there when LoadLocalProgress reads
// it after a restart.
void SecretCollectionController::SetCompleteShowed(int quest, bool showed) {
    State(quest).completeShowed = showed;
    PlayerPrefsHelper::SetBool(PrefsKeys::SpecialQuestCompletedShowedKey(quest), showed);
}

// Marks open quests as well as completed ones. After this, CanShowInWinPopup depends on completion
// alone.
void SecretCollectionController::SaveSq() {
    for (const int quest : Quests::All) {
        State(quest).seen = true;
        PlayerPrefsHelper::SetBool(SeenKey(quest), true);
    }
}

bool SecretCollectionController::CanShowInWinPopup() const {
    return std::ranges::any_of(_quests, [](const QuestState& state) { return !state.completed || !state.seen; });
}

void SecretCollectionController::ShowByWinPopup() {
    // The queue is emptied before the first announcement, so a second call, even one made from
    // within Announce, finds nothing to repeat.
    for (const int quest : std::exchange(_queuedRewardPopups, {})) {
        ReceiveSecretCollectionItemPopup::Announce(quest);
    }
}

// Touches only the prefs: _quests and _allQuestCompleted keep their values in memory, and the seen
// and showed flags stay stored.
void SecretCollectionController::ResetQuests() {
    for (const int quest : Quests::All) {
        PlayerPrefsHelper::SetInt(PrefsKeys::SpecialQuestValueKey(quest), 0);
        PlayerPrefsHelper::SetBool(PrefsKeys::SpecialQuestCompletedKey(quest), false);
    }
    PlayerPrefsHelper::SetBool(PrefsKeys::ALL_QUESTS_COMPLETED_KEY, false);
}

// Meeting the target exactly is enough. Reached is not yet completed: only Complete grants the
// item and sets that flag.
bool SecretCollectionController::IsReached(int quest) const {
    return GetValue(quest) >= TestLogic::GetQuestValueByInd(quest);
}

// Stores the count without comparing it with the target; a caller that wants the quest to complete
// must run CheckComplete afterwards.
void SecretCollectionController::SetValue(int quest, int value) {
    State(quest).value = value;
    PlayerPrefsHelper::SetInt(PrefsKeys::SpecialQuestValueKey(quest), value);
}

// Both calls return early while AbSpecial is off, so this gives them another chance after a Start
// that came before the flag was on.
void SecretCollectionController::OnDataFetched() {
    StartGameTimeRoutine();
    LoadLocalProgress();
}

void SecretCollectionController::LoadLocalProgress() {
    DebugLog("[SecretCollectionController] - LoadLocalProgress");
    if (!Flags().AbSpecial) {
        return;
    }
    if (IsConsumableTestArmed() || IAPService::Instance().ConsumableTest() == 1) {
        Engine::Log::Info("[SecretCollectionController] LoadLocalProgress consumableTest");
        return;
    }
    for (const int quest : Quests::All) {
        // Replaces the whole state of the quest. A payer's quests load as completed whatever their
        // stored flags say, while the value remains the stored count.
        State(quest) = {
            .value = PlayerPrefsHelper::GetInt(PrefsKeys::SpecialQuestValueKey(quest), 0),
            .completed =
                PlayerPrefsHelper::GetBool(PrefsKeys::SpecialQuestCompletedKey(quest)) || PlayerPrefsHelper::IsPayer(),
            .completeShowed = PlayerPrefsHelper::GetBool(PrefsKeys::SpecialQuestCompletedShowedKey(quest)),
            .seen = PlayerPrefsHelper::GetBool(SeenKey(quest)),
        };
    }
    // Read from its own key and not worked out from the six flags, so for a payer the two can
    // differ.
    _allQuestCompleted = PlayerPrefsHelper::GetBool(PrefsKeys::ALL_QUESTS_COMPLETED_KEY);
}

void SecretCollectionController::OnUserDataUpdated(const UserData& data) {
    if (IsConsumableTestArmed()) {
        Engine::Log::Info("[SecretCollectionController] OnUserDataUpdated (consumeTest)");
        return;
    }
    PlayerPrefsHelper::SaveTogether([&] {
        for (const int quest : Quests::All) {
            QuestState& state = State(quest);
            // The profile's count wins even over a higher local one. It must be in place before
            // IsReached reads it below.
            state.value = data.*ProfileFieldOf(quest).value;
            // A quest that is merely reached stays open, so that the check below still grants its item.
            const bool holdsItem = data.items && std::ranges::count(*data.items, Quests::RewardItemId(quest)) > 0;
            // The stored flag keeps a quest completed even if the profile brings a lower count or
            // lacks the item. Without that flag, a player who is no payer needs both: a count of
            // 12 against a target of 10 but no item leaves the quest open for CheckAfterProfile.
            state.completed = PlayerPrefsHelper::IsPayer() ||
                              PlayerPrefsHelper::GetBool(PrefsKeys::SpecialQuestCompletedKey(quest)) ||
                              (IsReached(quest) && holdsItem);
            // A completion found here counts as already shown, so the lobby widget does not
            // animate it. For an open quest the flag is cleared, which lets a later completion
            // play.
            SetCompleteShowed(quest, state.completed);
            DebugLog("[SecretCollectionController] OnUserDataUpdated Quest{} {} {} {} {}", quest, state.value,
                     TestLogic::GetQuestValueByInd(quest), state.completed, state.completeShowed);
        }
        // If this comes out true, the check in the next frame returns at once and
        // CompleteCollection does not run again.
        _allQuestCompleted = std::ranges::all_of(_quests, &QuestState::completed);
        SaveProgress(false);
    });
    Run(CheckAfterProfile());
    EventController::Invoke<EventMessage::OnQuestProgress>();
}

Engine::Task<> SecretCollectionController::CheckAfterProfile() {
    // The coins and the inventory take the same profile, which would undo a grant made before they have.
    co_await Engine::NextFrame();
    // Set only after the wait, so that progress made in the same frame as the profile cannot grant
    // too early either. Nothing clears it again.
    _isUserDataUpdated = true;
    CheckComplete(Reason::Progress);
}

// Stores the completion flags only; the counts are written by SetValue. The argument decides about
// a debug line, not about what is saved.
void SecretCollectionController::SaveProgress(bool log) {
    if (!Flags().AbSpecial) {
        return;
    }
    if (log) {
        DebugLog("Saved specialQuest1Completed = {}", IsCompleted(Quests::PerfectLevels));
    }
    PlayerPrefsHelper::SaveTogether([this] {
        for (const int quest : Quests::All) {
            PlayerPrefsHelper::SetBool(PrefsKeys::SpecialQuestCompletedKey(quest),
                                       IsCompleted(quest) || PlayerPrefsHelper::IsPayer());
        }
        PlayerPrefsHelper::SetBool(PrefsKeys::ALL_QUESTS_COMPLETED_KEY, _allQuestCompleted);
    });
}

// May be called any number of times: the handle shows whether the routine is running, and a second
// call at most logs.
void SecretCollectionController::StartGameTimeRoutine() {
    if (!Flags().AbSpecial) {
        return;
    }
    if (!_gameTimeRoutine.IsRunning()) {
        _gameTimeRoutine = Run(GameTimeRoutine());
    } else if (!IsCompleted(Quests::PlayTime)) {
        DebugLog("[SecretCollectionController] In game time timer started already : time left : {}",
                 std::nearbyint(GetValue(Quests::PlayTime) * 100.0 / 60) / 100);
    }
}

Engine::Task<> SecretCollectionController::GameTimeRoutine() {
    DebugLog("[SecretCollectionController] in game time timer start : TestLogic.AbSpecial {}", Flags().AbSpecial);
    // The loop has no end of its own. OnQuestProgress drops the tick in story mode and once the
    // quest is completed.
    for (;;) {
        co_await Engine::RealDelay(1s);
        OnQuestProgress(Quests::PlayTime, 1);
    }
}

// Two quests ignore the amount and are counted afresh from their source, so a missed or repeated
// event cannot skew them: a last opened level of 8 gives 7. The others add, so 40 and 1 give 41.
int SecretCollectionController::CountAfter(int quest, int amount) const {
    switch (quest) {
    case Quests::ItemsReceived: return VisualItems::Instance().GetReceivedItemsCount();
    case Quests::LevelsOpened: return GameState::Instance().LastOpenedLevel() - 1;
    default: return GetValue(quest) + amount;
    }
}

void SecretCollectionController::OnQuestProgress(int questInd, int value) {
    // The membership test must stand before IsCompleted, whose at() throws for a number outside
    // the array.
    if (!Flags().AbSpecial || _allQuestCompleted || PremiumStoryController::Instance().IsInStoryMode() ||
        std::ranges::count(Quests::All, questInd) == 0 || IsCompleted(questInd)) {
        return;
    }
    SetValue(questInd, CountAfter(questInd, value));

    const bool isPlayTime = questInd == Quests::PlayTime;
    // The tick is already stored; only multiples of 300 go on to the server and the check. From
    // 3580, 20 more seconds lead to 3600. A target of 1000 would be noticed at 1200, unless
    // another quest's progress runs the check sooner.
    if (isPlayTime && GetValue(questInd) % PlayTimeCheckPeriod != 0) {
        return;
    }
    // Sends the new total, not the increase. Quests 2 and 3 have no attribute and send nothing.
    if (const char* attribute = ProfileFieldOf(questInd).attribute) {
        Network::Instance().PushData(attribute, GetValue(questInd));
    }
    OnAnyQuestProgress(isPlayTime, value);
}

void SecretCollectionController::OnAnyQuestProgress(bool isQuest4, int value) {
    // Until the first profile nothing completes by progress; the check that follows that profile makes up for it.
    if (!_isUserDataUpdated) {
        return;
    }
    CheckComplete(Reason::Progress);
    // Play time needs no save here: SetValue has stored its count, and CheckComplete saves the
    // flags itself if anything was completed.
    if (!isQuest4) {
        DebugLog("[SecretCollectionController] Quest 1 value increased by {}", value);
        SaveProgress(true);
    }
}

void SecretCollectionController::CheckComplete(Reason reason) {
    if (!Flags().AbSpecial || _allQuestCompleted) {
        return;
    }
    // One commit holds each grant and its flag, so that a kill neither loses it nor lets it happen twice. A listener
    // that fails must not take the other grants along, nor the win or purchase that the caller is booking.
    PlayerPrefsHelper::SaveTogether([&] {
        // Kept for comparison, so that a check which completes nothing writes no flags.
        const int completedBefore = GetItemCount();
        for (const int quest : Quests::All) {
            if (IsReached(quest) && !IsCompleted(quest)) {
                Engine::Log::Guarded([&] { Complete(quest, reason); });
            }
        }
        // Tested even when this call completed no quest, since LoadLocalProgress may have marked
        // all six for a payer.
        if (std::ranges::all_of(_quests, &QuestState::completed)) {
            Engine::Log::Guarded([&] { CompleteCollection(reason); });
        }
        if (GetItemCount() > completedBefore || _allQuestCompleted) {
            SaveProgress(false);
        }
    });
}

void SecretCollectionController::Complete(int quest, Reason reason) {
    const int item = Quests::RewardItemId(quest);
    // Set before any listener runs. If one throws, the quest still counts as completed and is
    // saved by CheckComplete, and a nested check cannot grant it twice.
    State(quest).completed = true;
    Bus().OnItemPurchased.Send(item);
    // The flag is set by now, so a listener that asks IsCompleted already gets the new answer.
    if (quest == Quests::LevelsOpened || quest == Quests::PlayTime) {
        EventController::Invoke<EventMessage::UpdatePrices>();
    }
    // Must come before SetCompleteShowed below: an active lobby widget plays the fill only while
    // the quest is not yet marked as shown.
    EventController::Invoke<EventMessage::OnQuestProgress>();

    if (quest == Quests::PerfectLevels) {
        if (reason == Reason::Merge) {
            return;
        }
        Currency::Instance().Add(PerfectLevelsCoins, "Secret collection");
    }
    AnalyticCore::Instance().SpecialItemGet(item);
    // A purchase opens no reward popup; OnCollectionBought owes the collection popup its
    // animations instead.
    if (reason == Reason::Progress) {
        SetCompleteShowed(quest, true);
        ShowRewardPopup(quest);
    }
}

void SecretCollectionController::CompleteCollection(Reason reason) {
    // Set first, so that a CheckComplete set off by the calls below returns at once.
    _allQuestCompleted = true;
    // From now on, loading and profile updates treat every quest as completed through IsPayer.
    PlayerPrefsHelper::SetPayer(true);
    AdController::DisableAds();
    Network::Instance().PushData(QuorinAttributesKeys::HAS_PAID_KEY, true);
    EventController::Invoke<EventMessage::OnQuestProgress>();

    AnalyticCore& analytics = AnalyticCore::Instance();
    analytics.SetProductUserProperty("purchases", 1);
    if (reason == Reason::Progress) {
        analytics.SpecialCollectionFinished();
    } else if (reason == Reason::Purchase) {
        analytics.SpecialCollectionBuy();
    }
}

void SecretCollectionController::ShowRewardPopup(int questInd) {
    const std::string& scene = Engine::Scenes::Active().Name();
    if (scene == SceneNames::Lobby || scene == SceneNames::Main) {
        ReceiveSecretCollectionItemPopup::Announce(questInd);
    } else {
        // Waits for ShowByWinPopup. The queue is held in memory only, but the item has been
        // granted before this point.
        _queuedRewardPopups.push_back(questInd);
    }
}

void SecretCollectionController::OnCollectionBought() {
    if (!Flags().AbSpecial) {
        return;
    }
    DebugLog("[SecretCollectionController] OnCollectionBought");
    for (const int quest : Quests::All) {
        // CheckComplete grants only what is reached, so each count is set to its target first: 7
        // of 10 becomes 10.
        SetValue(quest, TestLogic::GetQuestValueByInd(quest));
        // Must precede CheckComplete, whose events would otherwise make the lobby widget play the
        // fill that the popup is about to play.
        State(quest).completeShowed = true;
        SecretCollectionPopup::OweAnimation(quest);
    }
    // No waiting for a profile here: that would count the payer's quests as complete without granting anything.
    CheckComplete(Reason::Purchase);
    // Needed even after the check, which returns without saving if the collection was complete
    // before the purchase.
    SaveProgress(true);
    // Redraws an open collection popup, which then plays the animations owed above.
    EventController::Invoke<EventMessage::OnCollectionBought>();
    EventController::Invoke<EventMessage::OnQuestProgress>();
    Bus().OnInventoryUpdated.Send();
}

} // namespace Tamberlo::Game
