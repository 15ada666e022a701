/*
 * Combines two records of progress field by field. The device's record is merged with the server's
 * by comparing levels: the side that is ahead supplies the progress, and equal levels are settled
 * by a rule for each field. Two users' profiles are united without regard to level. A mark in the
 * prefs, set when the device gains coins and cleared once the server shows the same balance,
 * overrides the usual rules for coins and items.
 */
#include "game/services/profile/UserDataMerger.h"

#include "engine/core/Log.h"
#include "game/core/PlayerPrefsHelper.h"
#include "game/core/PrefsKeys.h"
#include "game/meta/stories/PremiumStoryController.h"
#include "game/services/profile/LocalProfile.h"

#include <algorithm>
#include <limits>
#include <span>

namespace Tamberlo::Game::UserDataMerger {

namespace {

using List = UserData::List;
using Counter = int UserData::*;

constexpr char UnsyncedBalanceKey[] = "unsyncedBalance";
constexpr std::size_t StoryCount = PremiumStoryController::STORY_COUNT;

// `TakeProgress` may lower these, since it copies the device's values. The quest counters below
// take the larger value in both kinds of merge.
constexpr Counter RewardCounters[] = {&UserData::rewardedID, &UserData::completedLevelsForPrize,
                                      &UserData::dailyBonusDay, &UserData::dailyBonusReceivedTS};
constexpr Counter QuestCounters[] = {&UserData::specialQuest1Value, &UserData::specialQuest2Value,
                                     &UserData::specialQuest3Value, &UserData::specialQuest4Value,
                                     &UserData::specialQuest5Value, &UserData::specialQuest6Value};

void TakeLarger(std::span<const Counter> counters, UserData& merged, const UserData& other) {
    for (const Counter counter : counters) {
        merged.*counter = std::max(merged.*counter, other.*counter);
    }
}

// An absent list or a missing entry counts as 0, so lists of different lengths can be compared by
// story.
int EntryOrZero(const List& list, std::size_t i) {
    return list && i < list->size() ? (*list)[i] : 0;
}

// {1, 2, 3} and {3, 5} give {1, 2, 3, 5}: the first list keeps its order and new items go to the
// end. If one list is absent the other is returned, and two absent lists give an absent one.
List MergeItemLists(List first, const List& second) {
    if (!first || !second) {
        return first ? first : second;
    }
    for (const int item : *second) {
        if (std::ranges::find(*first, item) == first->end()) {
            first->push_back(item);
        }
    }
    return first;
}

int GetMaxValueFromLists(const List& first, const List& second, std::size_t i) {
    return std::max(EntryOrZero(first, i), EntryOrZero(second, i));
}

List MergePremiumLists(const List& first, const List& second) {
    if (!first || !second) {
        return first ? first : second;
    }
    // The result has exactly `StoryCount` entries, whatever the lengths of the two lists; entries
    // beyond that are dropped.
    std::vector<int> merged(StoryCount);
    for (std::size_t i = 0; i < StoryCount; ++i) {
        merged[i] = GetMaxValueFromLists(first, second, i);
    }
    return merged;
}

// Compares the number of stories in which each side leads, not by how much. If the device leads in
// two and the server in one, the lead is 2 - 1 = 1 and the device wins. A tie gives false, which
// leaves the server's list in place.
bool IsLocalPremiumCompletionBetter(const List& local, const List& server) {
    int localLead = 0;
    for (std::size_t i = 0; i < StoryCount; ++i) {
        localLead += EntryOrZero(local, i) > EntryOrZero(server, i) ? 1 : 0;
        localLead -= EntryOrZero(local, i) < EntryOrZero(server, i) ? 1 : 0;
    }
    return localLead > 0;
}

bool AreSameStoriesCompleted(const UserData& first, const UserData& second) {
    for (std::size_t i = 0; i < StoryCount; ++i) {
        if (EntryOrZero(first.premiumCompleted, i) != EntryOrZero(second.premiumCompleted, i)) {
            return false;
        }
    }
    return true;
}

// Replaces an absent or empty list with one zero for each story, so the merged profile gets a list
// of full length.
List ValidatePremiumList(const List& list) {
    return list && !list->empty() ? *list : std::vector<int>(StoryCount);
}

// Used when the device is ahead. Its values replace the server's even where they are smaller: 50
// coins on the device take the place of 200.
void TakeProgress(UserData& merged, const UserData& local) {
    for (const Counter counter : RewardCounters) {
        merged.*counter = local.*counter;
    }
    merged.softCurrency = local.softCurrency;
    merged.lastOpenedLevel = local.lastOpenedLevel;
    merged.items = local.items;
    merged.premiumCompleted = local.premiumCompleted;
    merged.premiumProgress = local.premiumProgress;
}

/// The smaller one, unless the other holds paid coins that it lacks.
int MergeBalances(const UserData& local, const UserData& server) {
    // The mark is tested first, so it beats both rules below. With 500 coins on the device and 300
    // on the server, the result is 500 with the mark and 300 without. A server with 900, whose
    // payer flag the device lacks, gives 900 when there is no mark.
    if (PlayerPrefsHelper::GetBool(UnsyncedBalanceKey)) {
        return local.softCurrency;
    }
    if (server.hasPaid && !local.hasPaid) {
        return server.softCurrency;
    }
    return std::min(local.softCurrency, server.softCurrency);
}

// On entry `merged` holds the server's side, so each step must read a field there before
// overwriting it.
void MergeEqualLevels(UserData& merged, const UserData& local) {
    TakeLarger(RewardCounters, merged, local);
    merged.softCurrency = MergeBalances(local, merged);
    merged.items = MergeItemLists(local.items, merged.items);
    // Completion and progress are taken from the device as a pair, so that they describe the same
    // state of the stories. Progress is merged on its own only when both sides have completed the
    // same stories.
    if (IsLocalPremiumCompletionBetter(local.premiumCompleted, merged.premiumCompleted)) {
        merged.premiumCompleted = ValidatePremiumList(local.premiumCompleted);
        merged.premiumProgress = ValidatePremiumList(local.premiumProgress);
    } else if (local.premiumProgress != merged.premiumProgress && AreSameStoriesCompleted(local, merged)) {
        // An episode opens no level, so one that was won offline shows only here.
        merged.premiumProgress = MergePremiumLists(local.premiumProgress, merged.premiumProgress);
    }
}

/// The store does not deliver a purchase again, so the server's higher level must not erase it.
void KeepWhatWasPaidFor(UserData& merged, const UserData& local) {
    merged.softCurrency = std::max(merged.softCurrency, local.softCurrency);
    merged.items = MergeItemLists(merged.items, local.items);
}

} // namespace

UserData MergeLocalAndRemoteProfiles(UserData remoteData) {
    const UserData local = LocalProfile::Load();
    UserData merged = std::move(remoteData);
    // `TakeProgress` also copies the level, so the test for equal levels below then succeeds. That
    // branch changes nothing more, as both sides already agree on the fields it handles.
    if (local.lastOpenedLevel > merged.lastOpenedLevel) {
        TakeProgress(merged, local);
    }
    if (local.lastOpenedLevel == merged.lastOpenedLevel) {
        MergeEqualLevels(merged, local);
    } else if (PlayerPrefsHelper::GetBool(UnsyncedBalanceKey)) {
        KeepWhatWasPaidFor(merged, local);
    }
    // These counters keep the larger value whichever side is ahead, so neither side's count is
    // lowered.
    TakeLarger(QuestCounters, merged, local);
    merged.hasPaid = merged.hasPaid || local.hasPaid;
    // What is worn on the device wins unless nothing is. The list is used without a check for
    // absence, so `LocalProfile::Load` has to supply one.
    if (!local.equippedItems->empty()) {
        merged.equippedItems = local.equippedItems;
    }
    return merged;
}

UserData MergeCurrentAndFBProfiles(UserData currentProfile, const UserData& fbBoundProfile) {
    UserData merged = std::move(currentProfile);
    using Limits = std::numeric_limits<int>;
    // The sum is made in a wider type because two balances may exceed an `int`: 2,000,000,000 and
    // 1,000,000,000 end up as 2,147,483,647.
    const long long coins = static_cast<long long>(merged.softCurrency) + fbBoundProfile.softCurrency;
    merged.softCurrency = static_cast<int>(std::clamp<long long>(coins, Limits::min(), Limits::max()));
    TakeLarger(RewardCounters, merged, fbBoundProfile);
    TakeLarger(QuestCounters, merged, fbBoundProfile);
    if (fbBoundProfile.hasPaid) {
        merged.hasPaid = true;
        Engine::Log::Info("[ResolveProfiles]  MergeCurrentAndFBProfiles HasPaid = true");
    }
    merged.items = MergeItemLists(fbBoundProfile.items, merged.items);
    // For each story the larger entry is kept, so neither user loses progress in a story.
    merged.premiumCompleted = MergePremiumLists(merged.premiumCompleted, fbBoundProfile.premiumCompleted);
    merged.premiumProgress = MergePremiumLists(merged.premiumProgress, fbBoundProfile.premiumProgress);
    return merged;
}

void KeepBalanceUntilSynced() {
    PlayerPrefsHelper::SetBool(UnsyncedBalanceKey, true);
}

void NoteServerBalance(int balance) {
    // With the mark set and 700 coins in the prefs, a server balance of 500 leaves the mark and
    // 700 clears it. Only an exact match counts, so a larger server balance leaves it too.
    if (PlayerPrefsHelper::GetBool(UnsyncedBalanceKey) &&
        balance == PlayerPrefsHelper::GetInt(PrefsKeys::SOFT_CURRENCY_KEY)) {
        PlayerPrefsHelper::SetBool(UnsyncedBalanceKey, false);
    }
}

} // namespace Tamberlo::Game::UserDataMerger
