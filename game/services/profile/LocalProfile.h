#pragma once

#include "game/core/UserData.h"

/// The profile as the device's prefs hold it. The features write their own keys; this reads and writes them all.
namespace Tamberlo::Game::LocalProfile {

/// It names no user and no time of registration. A list that is missing or damaged reads as empty.
UserData Load();
/// In one commit. An absent list leaves the stored one alone.
void Save(const UserData& data);

/// Set from the moment that the device's credentials become another user's until the player has chosen between the two
/// profiles. It outlives the run, so a game that ends in between asks at the next login.
bool IsAnotherUsers();
void SetAnotherUsers(bool isAnotherUsers);

} // namespace Tamberlo::Game::LocalProfile
