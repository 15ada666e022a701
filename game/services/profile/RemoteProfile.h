#pragma once

#include "game/core/UserData.h"

namespace Corvane::Quorin {
class UserAttributes;
}

/// The profile as the server's attributes hold it.
namespace Tamberlo::Game::RemoteProfile {

/// A list whose text does not parse is absent.
UserData Read(int userId, const Corvane::Quorin::UserAttributes& attributes);
/// What differs goes to the server in one batch. An absent list leaves its attribute alone.
void Write(const UserData& data, Corvane::Quorin::UserAttributes& attributes);

} // namespace Tamberlo::Game::RemoteProfile
