#include "game/services/profile/Network.h"

namespace Tamberlo::Game {

ENGINE_COMPONENT(Network);

std::optional<UserData> Network::ValidProfile() {
    const Network* network = Existing();
    return network && network->_currentUserData.isValid ? std::optional(network->_currentUserData) : std::nullopt;
}

// There is no backend context, and so no attribute module, connection or user.

void Network::PushData(std::string_view /*key*/, const Value& /*value*/) {}

bool Network::HasAttributeModule() const {
    return false;
}

std::optional<UserData> Network::ConnectedAttributes() const {
    return std::nullopt;
}

int Network::UserId() const {
    return 0;
}

} // namespace Tamberlo::Game
