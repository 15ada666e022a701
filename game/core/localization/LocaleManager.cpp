/*
 * Holds one global `IniReader` and looks strings up in its unnamed section. `SetLocaleData` fills
 * it, either directly or at the end of a download, and replaces the former strings as a whole. The
 * numeric getters parse what `GetString` returns.
 */
#include "game/core/localization/LocaleManager.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Owner.h"
#include "engine/core/Strings.h"
#include "engine/net/Http.h"
#include "game/core/localization/IniReader.h"
#include "game/services/analytics/AnalyticCore.h"

#include <optional>

namespace Tamberlo::Game {

namespace {

struct LocaleStrings {
    std::optional<IniReader> reader;
};

// The parameters are taken by value because the coroutine can outlive the call that started it.
Engine::Task<> Download(std::string url, std::function<void()> callback) {
    const Engine::HttpResponse response = co_await Engine::Http::Send({.url = std::move(url)});
    if (response.Succeeded()) {
        Engine::Log::Info("[LocaleManager] strings loader finished");
        LocaleManager::SetLocaleData(response.body);
        Engine::Log::Info("[LocaleManager] strings loaded");
    } else {
        AnalyticCore::Instance().CastError("ErrorLoadingLocaleStrings", "");
        Engine::Log::Error("[LocaleManager] Error loading locale strings: {}", response.error);
    }
    if (callback) {
        callback();
    }
}

} // namespace

void LocaleManager::SetLocaleData(std::string_view text) {
    Engine::Global<LocaleStrings>().reader.emplace(text);
}

void LocaleManager::Load(const std::string& url, std::function<void()> callback) {
    Engine::PersistentOwner().Run(Download(url, std::move(callback)));
}

std::string LocaleManager::GetString(std::string_view key) {
    if (const auto& reader = Engine::Global<LocaleStrings>().reader) {
        // The key is its own fallback here, without an error report; the report below is for the
        // time before any strings are set.
        return reader->GetValue(key, {}, key);
    }
    AnalyticCore::Instance().CastError(fmt::format("ErrorLoadingLocaleString :{}", key), "");
    return std::string(key);
}

int LocaleManager::GetInt(std::string_view key, int defaultValue) {
    // A missing string comes back as its key, so "speed" fails to parse and gives the default.
    return Engine::ParseNumber<int>(GetString(key)).value_or(defaultValue);
}

float LocaleManager::GetFloat(std::string_view key, float defaultValue) {
    return Engine::ParseNumber<float>(GetString(key)).value_or(defaultValue);
}

} // namespace Tamberlo::Game
