#pragma once

#include "game/core/UserData.h"

/// The rules by which two records of a player's progress become one.
namespace Tamberlo::Game::UserDataMerger {

/// Brings the device's progress into a profile built from the server. The higher level wins; at equal levels the
/// counters take the larger value, the items are united, and the coins take the smaller balance, unless that
/// would lose paid ones.
UserData MergeLocalAndRemoteProfiles(UserData remoteData);

/// Unites the profiles of two users, and adds their coins. The user, the level and what is worn stay the current one's.
UserData MergeCurrentAndFBProfiles(UserData currentProfile, const UserData& fbBoundProfile);

/// Marks the device's balance as holding coins that the server may not have, such as paid ones. While the mark is
/// set, equal levels keep that balance, and a server that is ahead neither lowers it nor takes items away.
void KeepBalanceUntilSynced();
/// Clears the mark once the server holds the device's balance.
void NoteServerBalance(int balance);

} // namespace Tamberlo::Game::UserDataMerger
