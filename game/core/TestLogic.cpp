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

/// Calls `visit(key, flag)` for each flag that takes the value of its key as it stands.
void ForEachPlainFlag(GameFlags& flags, const auto& visit) {
    visit("quorinDev", flags.QuorinDev);
    visit("fb_bt_active", flags.FbBtActive);
    visit("noads_win_bt", flags.NoAdsWinBt);
    visit("cdn_levels1000_link", flags.LevelsDataPath);
    visit("ad_timeout", flags.AdTimeout);
    visit("ad_algorithm", flags.AdAlgorithm);
    visit("autoexit_level", flags.AutoExitLevel);
    visit("rateus_level", flags.RateUsLevel);
    visit("heist_enabled", flags.HeistEnabled);
    visit("heist_timeout", flags.HeistTimeout);
    visit("heist_level", flags.HeistStartLevel);
    visit("banner_enabled", flags.BannerEnabled);
    visit("abReturnInterstitial", flags.AbReturnInterstitial);
    for (std::size_t i = 0; i < flags.SpecialQuests.size(); ++i) {
        visit(fmt::format("special_quest{}", i + 1), flags.SpecialQuests[i]);
    }
    visit("abNewPush3D1", flags.AbNewPush3D1);
    visit("abNewRewardedIcon", flags.AbNewRewardedIcon);
    visit("adNewWinWindow", flags.AbNewWinWindow);
    visit("levels_cache_size", flags.LevelCacheSize);
    visit("use_amplitude", flags.UseAmplitude);
    visit("levels_timeScale", flags.LevelsTimeScale);
    visit("dailyBonusEnabled", flags.DailyBonusEnabled);
    visit("dailyBonusRewards", flags.DailyBonusRewards);
    visit("offerEnabled", flags.OfferEnabled);
    visit("offerLevel", flags.OfferLevel);
    visit("offerRepeat", flags.OfferRepeat);
    visit("premiumEnabled", flags.PremiumEnabled);
    visit("premiumLevel", flags.PremiumLevel);
    visit("premiumRepeat", flags.PremiumRepeat);
    visit("adRemoveAdsBySubscription", flags.AdRemoveAdsBySubscription);
    visit("share_button", flags.ShareButton);
    visit("share_url_android", flags.ShareUrlAndroid);
    visit("cheatEnabled", flags.CheatEnabled);
    visit("cheatLevelStart", flags.CheatLevelStart);
    visit("cheatLevelMod", flags.CheatLevelMod);
    visit("disabled", flags.Disabled);
    visit("abSpecial", flags.AbSpecial);
    visit("d0_notifications", flags.D0Notifications);
}

/// The addresses in a text like {"base_urls": ["https://host/path"]}, each with a closing slash.
std::vector<std::string> ParseBaseUrls(const std::string& text) {
    const auto object = Corvane::Quorin::QuorinObject::FromJSONString(text);
    const auto* list = object ? object->FindList("base_urls") : nullptr;
    if (!list) {
        return {};
    }
    std::vector<std::string> urls;
    for (const auto& element : *list) {
        if (const std::string url = element.To<std::string>().value_or(""); !url.empty()) {
            urls.push_back(url.ends_with('/') ? url : url + '/');
        }
    }
    return urls;
}

void ReadFlags(const Config& config, GameFlags& flags) {
    ForEachPlainFlag(flags, [&](const std::string& key, auto& flag) { flag = config.GetConfigValue(key, flag); });
    flags.InTestMode = !config.GetConfigValue("is_live", true);
    flags.NewPushSystem = config.GetConfigValue("abNewPush", 0) == 1;

    if (const std::string text = config.GetConfigValue("cdn_assets_base_urls", ""); !text.empty()) {
        try {
            if (auto urls = ParseBaseUrls(text); !urls.empty()) {
                flags.AssetsBaseUrls = std::move(urls);
            }
        } catch (const std::exception& error) {
            Engine::Log::Error("[TestLogic] Ignoring a malformed cdn_assets_base_urls: {}", error.what());
        }
    }
}

void LogFlags(GameFlags& flags, const std::string& testName) {
    std::string lines;
    const auto add = [&](const std::string& key, const auto& flag) { lines += fmt::format("{} = {}\n", key, flag); };
    ForEachPlainFlag(flags, add);
    add("InTestMode", flags.InTestMode);
    add("NewPushSystem", flags.NewPushSystem);
    Engine::Log::Info("------- Test Logic -------\n{}TestName = {}", lines, testName);
}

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
        co_await Engine::Delay(1s);
        // Not worth a write to the disk of its own: it goes with the next save.
        Engine::Prefs::SetInt(InGameTimeKey, ++Flags().InGameTime);
    }
}

} // namespace

TestLogic::TestLogic() : Config(std::make_unique<Corvane::Quorin::QuorinConfigProvider>(PROJECT_ID), FetchTimeout) {}

TestLogic& TestLogic::Instance() {
    std::unique_ptr<TestLogic>& instance = Engine::Global<StoredInstance>().instance;
    if (!instance) {
        // Stored first: analytics, which hears of the flags, comes back here.
        instance.reset(new TestLogic());
        instance->Initialize();
    }
    return *instance;
}

int TestLogic::GetQuestValueByInd(int ind) {
    const auto& targets = Flags().SpecialQuests;
    return ind >= 1 && ind <= std::ssize(targets) ? targets[ind - 1] : 0;
}

bool TestLogic::GetDebug() {
    return Instance().GetConfigValue("debug", false);
}

Corvane::Framework::QuorinProjectKeys TestLogic::GetQuorinProjectKeys() const {
    return {.ProjectId = PROJECT_ID,
            .ClientKeyLive = Engine::Settings::GetString("backend.clientKeyLive"),
            .ClientKeyDev = Engine::Settings::GetString("backend.clientKeyDev")};
}

void TestLogic::Initialize() {
    GameFlags& flags = Flags();
    flags.Sessions = Engine::Prefs::GetInt(SessionsKey) + 1;
    Engine::Prefs::SetInt(SessionsKey, flags.Sessions);
    Engine::Time::SetTargetFrameRate(60);
    Engine::Log::Info("[TestLogic] App ver = {}", Engine::AppInfo::Get().version);

    flags.InGameTime = Engine::Prefs::GetInt(InGameTimeKey);
    if (flags.InGameTime != 0) {
        Engine::Prefs::SetInt("firsSessionD0Trigger", 0);
    }
    Run(CountInGameTime());

    CopyDeveloperFlags(DevModeSettings::Instance(), flags);
    AddOnInitializedCallback(this, &TestLogic::OnConfigInitialized);
}

void TestLogic::OnConfigInitialized(Config& config) {
    GameFlags& flags = Flags();
    const std::string testName = config.GetConfigValue("test_name", "");
    ReadFlags(config, flags);
    LogFlags(flags, testName);
    ReportFlags(flags, testName);
    EventController::Invoke<EventMessage::OnDataFetched>();
    flags.IsInitialized = true;
}

} // namespace Tamberlo::Game
