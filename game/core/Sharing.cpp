/*
 * Picks one of three invitations at random, adds the store address from the flags, opens the share
 * sheet and reports the share to analytics.
 */
#include "game/core/Sharing.h"

#include "engine/core/Random.h"
#include "framework/services/social/SharingHelper.h"
#include "game/core/GameFlags.h"
#include "game/core/localization/LocalizationController.h"
#include "game/services/analytics/AnalyticCore.h"

#include <array>

namespace Tamberlo::Game {

void ShareGame(const std::string& location, const std::string& title) {
    constexpr std::array Invitations = {"SHARE_MESSAGE_0", "NOTIFICATION_DAY_14", "NOTIFICATION_DAY_23"};

    // Relies on `Range` leaving out its upper bound: that is 3 here, while the last index is 2.
    const char* key = Invitations[Engine::Random::Range(0, static_cast<int>(Invitations.size()))];
    const std::string text = LocalizationController::GetString(key) + " " + Flags().ShareUrlAndroid;
    Corvane::Framework::SharingHelper::ShareText(text, title);
    AnalyticCore::Instance().CastShare(location);
}

} // namespace Tamberlo::Game
