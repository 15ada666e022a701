#pragma once

#include "game/core/UserData.h"

/// The profile as the device's prefs hold it. The features write their own keys; this reads and writes them all.
namespace Tamberlo::Game::LocalProfile {

/// It names no user and no time of registration. A list that is missing or damaged reads as empty.
UserData Load();
/// In one commit. An absent list leaves the stored one alone.
void Save(const UserData& data);

} // namespace Tamberlo::Game::LocalProfile
