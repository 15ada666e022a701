#include "game/core/Sharing.h"

#include "game/services/analytics/AnalyticCore.h"

namespace Tamberlo::Game {

void ShareGame(const std::string& location) {
    AnalyticCore::Instance().CastShare(location);
}

} // namespace Tamberlo::Game
