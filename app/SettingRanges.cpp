#include "app/SettingRanges.h"

#include "engine/core/Settings.h"

#include <string_view>
#include <utility>

namespace App {

void LimitSettings() {
    using Range = Engine::Settings::Range;
    // A port of 0 leaves KCP out, as an empty host does.
    constexpr Range Port{.lowest = 0, .highest = 65535};
    for (const auto& [key, range] : std::initializer_list<std::pair<std::string_view, Range>>{
             {"backend.live.udpPort", Port},
             {"backend.dev.udpPort", Port},
             {"desktop.ads.interstitialSeconds", {.whole = false}},
             {"desktop.ads.rewardedSeconds", {.whole = false}},
             {"desktop.notifications.systemVersion", {.lowest = 1}},
             {"desktop.store.trialDays", {}},
             {"desktop.store.subscriptionDays", {.lowest = 1}},
         }) {
        Engine::Settings::Limit(key, range);
    }
}

} // namespace App
