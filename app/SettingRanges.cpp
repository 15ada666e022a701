#include "app/SettingRanges.h"

#include "engine/core/Settings.h"
#include "engine/net/AuthorityFile.h"
#include "engine/storage/Files.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <string_view>
#include <utility>

namespace App {

namespace {

/// Empty stands for none. A file that is named but missing, or holds no certificate, would only come to light as a
/// failure of every connection, with a cause that names no file.
std::optional<std::string> AuthorityFileOrNone(const Engine::Json& value) {
    if (!value.is_string() || value.get<std::string>().empty()) {
        return std::nullopt;
    }
    try {
        Engine::CheckAuthorityFile(value.get<std::string>());
        return std::nullopt;
    } catch (const Engine::Files::Refusal& refusal) {
        return fmt::format(R"(expected a file of certificates, or "", found {} ({}))", value.dump(), refusal.Cause());
    }
}

} // namespace

void LimitSettings() {
    using Engine::Settings::Within;
    // A port of 0 leaves KCP out, as an empty host does.
    const auto port = Within({.lowest = 0, .highest = 65535});
    for (const auto& [key, check] : std::initializer_list<std::pair<std::string_view, Engine::Settings::Check>>{
             {"backend.live.udpPort", port},
             {"backend.dev.udpPort", port},
             // No defaults, on purpose: each backend gives its own.
             {"backend.clientKeyLive", Engine::Settings::Like("")},
             {"backend.clientKeyDev", Engine::Settings::Like("")},
             {"net.trustedCa", AuthorityFileOrNone},
             {"desktop.ads.interstitialSeconds", Within({.whole = false})},
             {"desktop.ads.rewardedSeconds", Within({.whole = false})},
             {"desktop.notifications.systemVersion", Within({.lowest = 1})},
             {"desktop.store.trialDays", Within({})},
             {"desktop.store.subscriptionDays", Within({.lowest = 1})},
             // A price as stores allow them, which the confirm sheet can show.
             {"desktop.store.prices.*", Within({.lowest = 0, .highest = 1000, .whole = false})},
         }) {
        Engine::Settings::Limit(key, check);
    }
    Engine::Settings::RefuseUnknownKeys();
}

} // namespace App
