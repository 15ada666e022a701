#include "app/SettingRanges.h"

#include "engine/core/Settings.h"
#include "engine/storage/Files.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>

namespace App {

namespace {

/// Empty stands for none. A file that is named but missing would only come to light as a failure of whatever uses it,
/// with a cause that names no file.
std::optional<std::string> ReadableFileOrNone(const Engine::Json& value) {
    if (!value.is_string() || value.get<std::string>().empty()) {
        return std::nullopt;
    }
    const auto refused = [&value](const std::string& cause) {
        return fmt::format(R"(expected a file that can be read, or "", found {} ({}))", value.dump(), cause);
    };
    // A device or a pipe would be read without end.
    std::error_code error;
    if (const auto status = std::filesystem::status(value.get<std::string>(), error);
        !error && status.type() != std::filesystem::file_type::regular) {
        return refused("not a regular file");
    }
    try {
        Engine::Files::ReadOrThrow(value.get<std::string>());
        return std::nullopt;
    } catch (const std::system_error& failure) {
        return refused(failure.code().message());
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
             {"net.trustedCa", ReadableFileOrNone},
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
}

} // namespace App
