/*
 * Fills the game's flags from the remote config, the developer settings and saved counters. The
 * first call of `Instance` creates the object and runs `Initialize`, which counts the session,
 * starts the play-time counter, copies the developer flags and registers `OnConfigInitialized`.
 * That callback reads the remote values, logs them, reports them to analytics and announces them,
 * so code that runs earlier sees the flags' defaults. Reading and logging share
 * `ForEachPlainFlag`, so one new line there serves both.
 */
#include "game/core/TestLogic.h"

#include "backend/client/message/QuorinObject.h"
#include "backend/services/adapters/QuorinConfigProvider.h"
#include "engine/core/Device.h"
#include "engine/core/Settings.h"
#include "engine/core/Waits.h"
#include "engine/storage/Prefs.h"
#include "game/core/DevModeSettings.h"
#include "game/core/EventController.h"
#include "game/services/analytics/AnalyticCore.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace Tamberlo::Game {

namespace {

using Corvane::Framework::Config;

constexpr Engine::Seconds FetchTimeout = 15s;
constexpr char SessionsKey[] = "Sessions";
constexpr char InGameTimeKey[] = "InGameTime";

struct StoredInstance {
    std::unique_ptr<TestLogic> instance;
};

/// Calls `visit(key, name, flag)` for each flag that takes the value of its key as it stands.
void ForEachPlainFlag(GameFlags& flags, const auto& visit) {
    visit("quorinDev", "QuorinDev", flags.QuorinDev);
    visit("fb_bt_active", "FbBtActive", flags.FbBtActive);
    visit("noads_win_bt", "NoAdsWinBt", flags.NoAdsWinBt);
    visit("cdn_levels1000_link", "LevelsDataPath", flags.LevelsDataPath);
    visit("ad_timeout", "AdTimeout", flags.AdTimeout);
    visit("ad_algorithm", "AdAlgorithm", flags.AdAlgorithm);
    visit("autoexit_level", "AutoExitLevel", flags.AutoExitLevel);
    visit("rateus_level", "RateUsLevel", flags.RateUsLevel);
    visit("heist_enabled", "HeistEnabled", flags.HeistEnabled);
    visit("heist_timeout", "HeistTimeout", flags.HeistTimeout);
    visit("heist_level", "HeistStartLevel", flags.HeistStartLevel);
    visit("banner_enabled", "BannerEnabled", flags.BannerEnabled);
    visit("abReturnInterstitial", "AbReturnInterstitial", flags.AbReturnInterstitial);
    for (std::size_t i = 0; i < flags.SpecialQuests.size(); ++i) {
        // Numbered from 1, as in `GetQuestValueByInd`: index 0 has the key "special_quest1". The
        // temporary strings live until `visit` returns, so a visitor must not keep views of them.
        visit(fmt::format("special_quest{}", i + 1), fmt::format("SpecialQuest{}", i + 1), flags.SpecialQuests[i]);
    }
    visit("abNewPush3D1", "AbNewPush3D1", flags.AbNewPush3D1);
    visit("abNewRewardedIcon", "AbNewRewardedIcon", flags.AbNewRewardedIcon);
    visit("adNewWinWindow", "AbNewWinWindow", flags.AbNewWinWindow);
    visit("levels_cache_size", "LevelCacheSize", flags.LevelCacheSize);
    visit("use_amplitude", "UseAmplitude", flags.UseAmplitude);
    visit("levels_timeScale", "LevelsTimeScale", flags.LevelsTimeScale);
    visit("dailyBonusEnabled", "DailyBonusEnabled", flags.DailyBonusEnabled);
    visit("dailyBonusRewards", "DailyBonusRewards", flags.DailyBonusRewards);
    visit("offerEnabled", "OfferEnabled", flags.OfferEnabled);
    visit("offerLevel", "OfferLevel", flags.OfferLevel);
    visit("offerRepeat", "OfferRepeat", flags.OfferRepeat);
    visit("premiumEnabled", "PremiumEnabled", flags.PremiumEnabled);
    visit("premiumLevel", "PremiumLevel", flags.PremiumLevel);
    visit("premiumRepeat", "PremiumRepeat", flags.PremiumRepeat);
    visit("adRemoveAdsBySubscription", "AdRemoveAdsBySubscription", flags.AdRemoveAdsBySubscription);
    visit("share_button", "ShareButton", flags.ShareButton);
    visit("share_url_android", "ShareUrlAndroid", flags.ShareUrlAndroid);
    visit("cheatEnabled", "CheatEnabled", flags.CheatEnabled);
    visit("cheatLevelStart", "CheatLevelStart", flags.CheatLevelStart);
    visit("cheatLevelMod", "CheatLevelMod", flags.CheatLevelMod);
    visit("disabled", "Disabled", flags.Disabled);
    visit("abSpecial", "AbSpecial", flags.AbSpecial);
    visit("d0_notifications", "D0Notifications", flags.D0Notifications);
}

/// The addresses in a text like {"base_urls": ["https://host/path"]}, each with a closing slash.
std::vector<std::string> ParseBaseUrls(const std::string& text) {
    const auto object = Corvane::Quorin::QuorinObject::FromJSONString(text);
    const auto* list = object ? object->FindList("base_urls") : nullptr;
    // Text that yields no object, or an object without this list, gives no addresses, which
    // `ReadFlags` takes as "keep the old ones".
    if (!list) {
        return {};
    }
    std::vector<std::string> urls;
    for (const auto& element : *list) {
        // An element that gives no string counts as empty, and empty ones are left out.
        if (const std::string url = element.To<std::string>().value_or(""); !url.empty()) {
            urls.push_back(url.ends_with('/') ? url : url + '/');
        }
    }
    return urls;
}

void ReadFlags(const Config& config, GameFlags& flags) {
    ForEachPlainFlag(flags, [&](const std::string& key, std::string_view /*name*/, auto& flag) {
        // The flag's present value is the fallback, so a key that the config lacks leaves the
        // default from `GameFlags`. The flag's type also decides the type that is asked for.
        flag = config.GetConfigValue(key, flag);
    });
    // Stored the other way round from the key: a config without "is_live" counts as live, so test
    // mode stays off.
    flags.InTestMode = !config.GetConfigValue("is_live", true);
    // Only 1 switches it on; a missing key, 0 or 2 leaves it off.
    flags.NewPushSystem = config.GetConfigValue("abNewPush", 0) == 1;

    if (const std::string text = config.GetConfigValue("cdn_assets_base_urls", ""); !text.empty()) {
        // Caught here because an exception would leave `OnConfigInitialized` before the flags are
        // logged, reported and announced. The addresses are replaced only once parsing has
        // succeeded.
        try {
            // A list without one usable address doesn't wipe the addresses that are already set.
            if (auto urls = ParseBaseUrls(text); !urls.empty()) {
                flags.AssetsBaseUrls = std::move(urls);
            }
        } catch (const std::exception& error) {
            Engine::Log::Error("[TestLogic] Ignoring a malformed cdn_assets_base_urls: {}", error.what());
        }
    }
}

// Takes the flags as non-const only because `ForEachPlainFlag` does, and changes nothing. The two
// derived flags are added by hand, since that function doesn't visit them.
void LogFlags(GameFlags& flags, const std::string& testName) {
    std::string lines;
    const auto add = [&](std::string_view name, const auto& flag) { lines += fmt::format("{} = {}\n", name, flag); };
    ForEachPlainFlag(flags,
                     [&](std::string_view /*key*/, std::string_view name, const auto& flag) { add(name, flag); });
    add("InTestMode", flags.InTestMode);
    add("NewPushSystem", flags.NewPushSystem);
    Engine::Log::Info("------- Test Logic -------\n{}TestName = {}", lines, testName);
}

// Has to run after `ReadFlags`. It reports the values in force, so a default shows up where the
// config had no key.
void ReportFlags(const GameFlags& flags, const std::string& testName) {
    AnalyticCore& analytics = AnalyticCore::Instance();
    analytics.SetTestName(testName);
    analytics.SetUserProperty("dailyBonusEnabled", flags.DailyBonusEnabled);
    analytics.SetUserProperty("dailyBonusRewards", flags.DailyBonusRewards);
    analytics.SetUserProperty("offerEnabled", flags.OfferEnabled);
    analytics.SetUserProperty("offerLevel", flags.OfferLevel);
    analytics.SetUserProperty("offerRepeat", flags.OfferRepeat);
    analytics.SetUserProperty("premiumEnabled", flags.PremiumEnabled);
    analytics.SetUserProperty("premiumLevel", flags.PremiumLevel);
    analytics.SetUserProperty("premiumRepeat", flags.PremiumRepeat);
    analytics.SetUserProperty("adRemoveAdsBySubscription", flags.AdRemoveAdsBySubscription);
}

// `ReadFlags` writes none of these four flags, so the config can't override the developer settings
// when it comes in later.
void CopyDeveloperFlags(const DevModeSettings& settings, GameFlags& flags) {
    flags.AllLevelsUnlocked = settings.UnlockAllLevels;
    flags.InAdtest = settings.AdTest;
    flags.InLocalLoadMode = settings.LocalLoad;
    flags.InBundleOff = settings.NotUseBundles;
    if (flags.InLocalLoadMode) {
        Engine::Log::Warning("Local load mode!");
    }
    if (flags.InBundleOff) {
        Engine::Log::Warning("Not using bundle mode!");
    }
}

Engine::Task<> CountInGameTime() {
    while (true) {
        // The wait comes first, so a second is counted only once it is over: from a stored total
        // of 120, the first write is 121.
        co_await Engine::Delay(1s);
        // Not worth a write to the disk of its own: it goes with the next save.
        Engine::Prefs::SetInt(InGameTimeKey, ++Flags().InGameTime);
    }
}

} // namespace

TestLogic::TestLogic() : Config(std::make_unique<Corvane::Quorin::QuorinConfigProvider>(PROJECT_ID), FetchTimeout) {}

// Only the first call initializes. A call that comes back here during `Initialize` gets the stored
// object, possibly before the flags have been read.
TestLogic& TestLogic::Instance() {
    std::unique_ptr<TestLogic>& instance = Engine::Global<StoredInstance>().instance;
    if (!instance) {
        // Stored first: analytics, which hears of the flags, comes back here.
        instance.reset(new TestLogic());
        instance->Initialize();
    }
    return *instance;
}

// Quests count from 1, so 1 reads the first target. Zero, negative numbers and those past the end
// give 0 instead of reading outside the list.
int TestLogic::GetQuestValueByInd(int ind) {
    const auto& targets = Flags().SpecialQuests;
    return ind >= 1 && ind <= std::ssize(targets) ? targets[ind - 1] : 0;
}

// False when the config has no such key. Like any use of `Instance`, this may be the call that
// creates the object and counts the session.
bool TestLogic::GetDebug() {
    return Instance().GetConfigValue("debug", false);
}

Corvane::Framework::QuorinProjectKeys TestLogic::GetQuorinProjectKeys() const {
    // Hands out both client keys and leaves the choice between live and dev to the caller.
    return {.ProjectId = PROJECT_ID,
            .ClientKeyLive = Engine::Settings::GetString("backend.clientKeyLive"),
            .ClientKeyDev = Engine::Settings::GetString("backend.clientKeyDev")};
}

void TestLogic::Initialize() {
    GameFlags& flags = Flags();
    // The session that is starting counts itself: a stored 4 makes this the fifth. The key goes to
    // the engine's prefs directly, without the prefix that `PlayerPrefsHelper` adds.
    flags.Sessions = Engine::Prefs::GetInt(SessionsKey) + 1;
    Engine::Prefs::SetInt(SessionsKey, flags.Sessions);
    Engine::Time::SetTargetFrameRate(60);
    Engine::Log::Info("[TestLogic] App ver = {}", Engine::AppInfo::Get().version);

    flags.InGameTime = Engine::Prefs::GetInt(InGameTimeKey);
    // Not zero only if an earlier run lasted at least a second and its count was saved, so this
    // can't be the first run.
    if (flags.InGameTime != 0) {
        Engine::Prefs::SetInt("firsSessionD0Trigger", 0);
    }
    // Started after the stored total has been loaded; otherwise the first tick would count from
    // the default and overwrite the total.
    Run(CountInGameTime());

    CopyDeveloperFlags(DevModeSettings::Instance(), flags);
    // Registered last, so that the counters and developer flags are in place whenever the callback
    // runs.
    AddOnInitializedCallback(this, &TestLogic::OnConfigInitialized);
}

void TestLogic::OnConfigInitialized(Config& config) {
    GameFlags& flags = Flags();
    const std::string testName = config.GetConfigValue("test_name", "");
    // The order matters from here on: the log, the report and the receivers of the event all use
    // what this call fills in.
    ReadFlags(config, flags);
    LogFlags(flags, testName);
    ReportFlags(flags, testName);
    EventController::Invoke<EventMessage::OnDataFetched>();
    flags.IsInitialized = true;
}

} // namespace Tamberlo::Game
