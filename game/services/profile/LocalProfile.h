#pragma once

#include "game/core/UserData.h"

/// The profile as the device's prefs hold it. The features write their own keys; this reads and writes them all.
namespace Tamberlo::Game::LocalProfile {

/// It names no user and no time of registration. A list that is missing or damaged reads as empty.
UserData Load();
/// In one commit. An absent list leaves the stored one alone.
void Save(const UserData& data);

/// Set, with the user whom the device leaves, before the device's credentials can become another user's, and kept until
/// the player has chosen between the two profiles. It outlives the run, so a game that ends in between asks at the next
/// login as the other user. One that ends before the credentials change logs in as the user it left, whom the mark
/// does not concern. A mark that this user still owes a choice for stays as it is.
void MarkAnotherUsers(int leftUserId);
/// Whether the mark is set for a user other than the one that was left. A mark of an earlier version names nobody.
bool IsAnotherUsers(int loggedInUserId);
void ClearAnotherUsers();
/// Clears a mark whose switch did not happen: this user is still the one that was left.
void ClearAnotherUsersIfLeft(int loggedInUserId);

} // namespace Tamberlo::Game::LocalProfile
