/*
 * Turns happenings in the game into named analytics events with their properties and hands them to
 * the registered trackers. Many reports go through Cast, which clears the disconnect flag before
 * sending; level starts, finishes and failures use typed calls of the base tracker and clear that
 * flag themselves. The main levels and the premium stories share one set of methods, which take
 * their event names and label from a table row. Two flags and two session counters carry state
 * from one report to the next, while the day, the install date and the marks of one-time events
 * are kept in preferences.
 */
#include "game/services/analytics/AnalyticCore.h"

#include "backend/services/adapters/QuorinAnalyticsLink.h"
#include "engine/core/Device.h"
#include "engine/core/Global.h"
#include "engine/core/Waits.h"
#include "engine/storage/Prefs.h"
#include "framework/analytics/facebook/FacebookTracker.h"
#include "framework/analytics/firebase/FirebaseTracker.h"
#include "framework/services/firebase/FirebaseHelper.h"
#include "framework/services/runtime/ValueText.h"
#include "game/core/DebugLog.h"
#include "game/core/GameState.h"
#include "game/core/PlayerPrefsHelper.h"
#include "game/core/TestLogic.h"
#include "game/level/content/BundleHolder.h"
#include "game/meta/collection/SecretCollectionController.h"
#include "game/services/analytics/TrackerFabrics.h"
#include "platform/IProductAnalyticsSdk.h"
#include "platform/IReachabilityVerifier.h"
#include "platform/Sdk.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <utility>

namespace Tamberlo::Game {

using namespace Corvane::Framework;
using Engine::Json;

// One row of event names for each kind of level. The rows below are filled by position and every
// field is a plain string, so the compiler won't notice two names in the wrong order.
struct AnalyticCore::Line {
    const char* name;
    const char* prestartEvent;
    const char* startEvent;
    const char* finishEvent;
    const char* failEvent;
    const char* continueEvent;

    // Works for the started, completed and failed property types alike, since each has a
    // LevelNumber and a LevelLine. The caller adds whatever is particular to its event.
    template <class Properties>
    Properties Describe(int level) const {
        Properties properties;
        properties.LevelNumber = level;
        properties.LevelLine = name;
        return properties;
    }

    static const Line Main;
    static const Line Premium;
};

const AnalyticCore::Line AnalyticCore::Line::Main{"Main",         "Level prestart", "Level start",
                                                  "Level finish", "Level fail",     "Level continue"};
const AnalyticCore::Line AnalyticCore::Line::Premium{"Premium",        "Premium prestart", "Premium start",
                                                     "Premium finish", "Premium fail",     "Premium continue"};

namespace {

constexpr auto NA = "n/a";
// This key and the next serve both as the preference that is read and as the property name that is
// sent, so renaming one changes where the value comes from as well as what the reports call it.
constexpr auto DAY_KEY = "day";
constexpr auto INSTALL_DATE_KEY = "installDate";
constexpr auto LEVEL_BEST_KEY = "levelBest";
constexpr auto LAST_LEVEL_KEY = "lastOpenedLevel";
constexpr auto INTERNET_STATUS_KEY = "internet_status";
// These two keys mark an event as already sent. If the text of either changed, an install that had
// reported the event would report it again.
constexpr auto SUBSCRIPTION_FIRST_ACTIVATE_BUTON = "AnalyticCore.subscription_first_activate_butoon";
constexpr auto SUBSCRIPTION_FIRST_WINDOWS_DISPLAY = "AnalyticCore.subscription_first_windows_display";

// Members are destroyed in reverse order, so the link, which is built on the instance, goes before
// the instance does.
struct StoredInstance {
    std::unique_ptr<AnalyticCore> instance;
    std::optional<Corvane::Quorin::QuorinAnalyticsLink> backendLink;
};

void LogEvent(std::string_view note) {
    DebugLog("АНАЛИТИКА - (событие) {}", note);
}

/// The steps of a level stand out in a developer's log.
void LogLevelEvent(std::string_view note) {
    DebugWarning("АНАЛИТИКА - (событие) {}", note);
}

int Day() {
    return PlayerPrefsHelper::GetInt(DAY_KEY);
}

std::string InstallDate() {
    return PlayerPrefsHelper::GetString(INSTALL_DATE_KEY, NA);
}

// Prefers the live game state. Without one it falls back on the saved level, with 1 as the
// default.
int LevelBest() {
    const GameState* game = GameState::Existing();
    return game ? game->LastOpenedLevel() : PlayerPrefsHelper::GetInt(LAST_LEVEL_KEY, 1);
}

int LevelsVersion() {
    return PlayerPrefsHelper::GetInt("levelsVersion");
}

// When no verifier is found the key is left untouched: a fresh object goes without it, and one
// that is reused keeps its earlier status.
void AddInternetStatus(Json& properties) {
    if (const auto* verifier = Platform::FindSdk<Platform::IReachabilityVerifier>()) {
        properties[INTERNET_STATUS_KEY] = ToString(verifier->Status());
    }
}

/// Nothing until the table of levels has been read.
std::optional<int> BundleIdOf(int level) {
    const BundleHolder* holder = BundleHolder::Existing();
    return holder && holder->Initialized() ? std::optional(holder->GetBundleIdFromLevel(level)) : std::nullopt;
}

// The id is looked up from the level number, with 0 sent while the table isn't ready, but the name
// comes from the bundle that LevelBundle currently returns. The name is left out when there is no
// such bundle.
void AddPlayedBundle(Json& properties, int level) {
    properties["bundleId"] = BundleIdOf(level).value_or(0);
    if (const BundleNode* node = BundleHolder::LevelBundle(); node && node->AssetBundle) {
        properties["bundleName"] = node->AssetBundle->Name();
    }
}

// The item count is sent less one, so a count of 5 goes out as 4.
Json CollectionProgress() {
    return {{"GameLevel", GameState::Instance().LastOpenedLevel()},
            {"ItemsCount", SecretCollectionController::Instance().GetItemCount() - 1}};
}

// Logs to Firebase directly and not through the hub, so the other trackers don't get this event.
// The wait keeps it from being logged before Firebase is initialized.
Engine::Task<> ReportSpecialAvailable() {
    co_await Engine::WaitUntil(FirebaseHelper::Initialized);
    FirebaseHelper::LogEvent("special_available");
}

} // namespace

// A nested call made during Start finds the stored instance and returns it, where otherwise it
// would build a second one. Such a caller sees a hub that is only partly started. The backend link
// is made only after Start has returned.
AnalyticCore& AnalyticCore::Instance() {
    auto& [instance, backendLink] = Engine::Global<StoredInstance>();
    if (!instance) {
        // Stored first: the configuration, which the start asks for, reports its flags here.
        instance.reset(new AnalyticCore());
        instance->Start();
        backendLink.emplace(*instance);
    }
    return *instance;
}

// The Adjust tracker is also kept in a field because TrackOnce sends to it alone. Initialize comes
// after the registrations, so the hub begins its work with all four trackers in place.
void AnalyticCore::Start() {
    _startsCount = CommonEventProperties().SessionId();
    _adjustTracker = AdjustTrackerFabric::CreateAdjustTracker();
    RegisterTracker(AmplitudeTrackerFabric::CreateAmplitudeTracker(), "use_amplitude");
    RegisterTracker(_adjustTracker);
    RegisterTracker(std::make_shared<Analytics::FacebookTracker>());
    RegisterTracker(std::make_shared<Analytics::FirebaseTracker>());
    Initialize(TestLogic::Instance());
}

// Values are assigned by key into the shared custom properties, so running this again refreshes
// them and doesn't pile up duplicates.
void AnalyticCore::UpdateCommonEventProperties() {
    Json& custom = CommonEventProperties().CustomProperties();
    AddInternetStatus(custom);
    custom[DAY_KEY] = Day();
    custom[INSTALL_DATE_KEY] = InstallDate();
    custom[LEVEL_BEST_KEY] = LevelBest();
}

void AnalyticCore::RefreshFields() {
    const std::string locale = Engine::Device::LanguageName();
    SetUserProperty(DAY_KEY, Day());
    SetUserProperty(INSTALL_DATE_KEY, InstallDate());
    SetUserProperty("locale", locale);
    DebugLog("АНАЛИТИКА - УТАНОВКА ДНЯ = {}", Day());
    DebugLog("АНАЛИТИКА - УТАНОВКА ДАТЫ УСТАНОВКИ = {}", InstallDate());
    DebugLog("АНАЛИТИКА - УТАНОВКА ЛОКАЛИ = {}", locale);
    DebugLog("АНАЛИТИКА - УТАНОВКА ДЕВ ПОЛЯ : {}", FlagText(Flags().InTestMode));
    SetUserProperty("dev", "False");
    SetUserProperty(LEVEL_BEST_KEY, LevelBest());
}

void AnalyticCore::SetTestName(const std::string& testName) {
    SetUserProperty("testName", testName);
}

void AnalyticCore::SetAdjustDeeplink(const std::string& link) {
    SetUserProperty("adjust_deeplink", link);
    DebugLog("Adjust deeplink complete");
}

void AnalyticCore::SetProductUserProperty(const std::string& name, const Platform::UserPropertyValue& value) {
    Platform::Sdk<Platform::IProductAnalyticsSdk>().SetUserProperty(name, value);
}

void AnalyticCore::AddProductUserProperty(const std::string& name, int amount) {
    Platform::Sdk<Platform::IProductAnalyticsSdk>().AddUserProperty(name, amount);
}

// Clearing the flag here lets the next disconnect be reported again. An empty note skips only the
// log line; the event is still sent.
void AnalyticCore::Cast(const std::string& event, const Json& properties, std::string_view note) {
    _isPreviousEventDisconnect = false;
    if (!note.empty()) {
        LogEvent(note);
    }
    TrackEvent(event, properties);
}

void AnalyticCore::CastLevelPrestart(int level, const std::string& location, bool cheatShown) {
    CastPrestart(Line::Main, level, location, cheatShown);
}

void AnalyticCore::CastPremiumPrestart(int level, const std::string& location, bool cheatShown) {
    CastPrestart(Line::Premium, level, location, cheatShown);
}

void AnalyticCore::CastPrestart(const Line& line, int level, const std::string& location, bool cheatShown) {
    // Allows one bundle error again. CastStart does the same, so a level may report one while it
    // is being prepared and another after it has started.
    _isAllowErrorBundle = true;
    LogLevelEvent(fmt::format("УРОВЕНЬ ПРЕСТАРТ = {}", level));
    // Adds one for display only, because the counter itself moves in CastStart. After two starts
    // this logs 3, and the start that follows logs 3 as well.
    DebugLog("Стартов уровней за сессию - {}", _sessionLevelStarts + 1);
    Json properties{{"level", level}};
    // With no bundle table yet, both keys are left out, unlike in AddPlayedBundle, which sends 0.
    // The scene name is built from the bundle id and not from the level: bundle 7 gives
    // "level7.scene".
    if (const auto bundleId = BundleIdOf(level)) {
        properties["bundleId"] = *bundleId;
        properties["bundleName"] = fmt::format("level{}.scene", *bundleId);
    }
    properties["version"] = LevelsVersion();
    properties["location"] = location;
    // The cheat flag is sent only for this placement; for other locations the argument is ignored.
    if (location == "win-continue") {
        properties["cheatShown"] = cheatShown;
    }
    Cast(line.prestartEvent, properties);
}

void AnalyticCore::CastLevelStart(int level) {
    CastStart(Line::Main, level);
}

void AnalyticCore::CastPremiumStart(int level) {
    CastStart(Line::Premium, level);
}

void AnalyticCore::CastStart(const Line& line, int level) {
    // The typed call below bypasses Cast, so the run of disconnects has to be ended here.
    _isPreviousEventDisconnect = false;
    _isAllowErrorBundle = true;
    // The session counter is raised inside this log call, so removing the line would also stop the
    // count that CastPrestart shows.
    DebugLog("[AnalyticsCore] Track level start {} (session level starts {})", level, ++_sessionLevelStarts);
    auto started = line.Describe<Analytics::LevelStartedAnalyticsProperties>(level);
    AddPlayedBundle(started.CustomProperties(), level);
    started.CustomProperties()["version"] = LevelsVersion();
    TrackLevelStarted(line.startEvent, started);
}

void AnalyticCore::CastLevelFinish(const std::string& result, int level, int progress, int time) {
    CastFinish(Line::Main, result, level, progress, time);
}

void AnalyticCore::CastPremiumFinish(const std::string& result, int level, int progress, int time) {
    CastFinish(Line::Premium, result, level, progress, time);
}

void AnalyticCore::CastFinish(const Line& line, const std::string& result, int level, int progress, int time) {
    _isPreviousEventDisconnect = false;
    LogLevelEvent("УРОВЕНЬ ЗАКОНЧЕН");
    // Only the exact text "WIN" counts as a win, both for the player's total in product analytics
    // and for the session counter, which is raised inside the log call. The finish event goes out
    // for any result.
    if (result == "WIN") {
        AddProductUserProperty("gamesWon", 1);
        DebugLog("Пройдено уровней за сессию - {}", ++_sessionLevelsCompleted);
    }
    auto completed = line.Describe<Analytics::LevelCompletedAnalyticsProperties>(level);
    completed.LevelTime = Engine::Seconds(time);
    Json& custom = completed.CustomProperties();
    custom["result"] = result;
    AddPlayedBundle(custom, level);
    custom["progress"] = progress;
    custom["version"] = LevelsVersion();
    TrackLevelCompleted(line.finishEvent, completed);
}

void AnalyticCore::CastLevelFail(int level, int progress, int time) {
    CastFail(Line::Main, level, progress, time);
}

void AnalyticCore::CastPremiumFail(int level, int progress, int time) {
    CastFail(Line::Premium, level, progress, time);
}

void AnalyticCore::CastFail(const Line& line, int level, int progress, int time) {
    _isPreviousEventDisconnect = false;
    LogLevelEvent("УРОВЕНЬ - ПРОВАЛ");
    auto failed = line.Describe<Analytics::LevelFailedAnalyticsProperties>(level);
    failed.Reason = "LOSE";
    failed.LevelTime = Engine::Seconds(time);
    // This assigns the whole object and doesn't add to it, so a further custom property must be
    // set after this line or it would be lost.
    failed.CustomProperties() = {{"progress", progress}, {"version", LevelsVersion()}};
    TrackLevelFailed(line.failEvent, failed);
}

void AnalyticCore::CastLevelContinue(int level, int time) {
    CastContinue(Line::Main, level, time);
}

void AnalyticCore::CastPremiumContinue(int level, int time) {
    CastContinue(Line::Premium, level, time);
}

// Uses the general Cast and not a typed call, so the line's label isn't attached; the event name
// alone tells the two kinds of level apart. It doesn't allow another bundle error either.
void AnalyticCore::CastContinue(const Line& line, int level, int time) {
    LogLevelEvent("УРОВЕНЬ ПРОДОЛЖЕН");
    Cast(line.continueEvent, {{"level", level}, {"time", time}, {"version", LevelsVersion()}});
}

// The note is a view of a temporary string, which lives until Cast returns. That is enough because
// Cast uses it at once and doesn't keep it.
void AnalyticCore::CastCurrencyIncreased(const std::string& location, int value) {
    Cast("Currency increased", {{"location", location}, {"value", value}}, fmt::format("Приход валюты {}", value));
}

void AnalyticCore::CastCurrencyDecreased(const std::string& location, int value) {
    Cast("Currency decreased", {{"location", location}, {"value", value}}, fmt::format("Расход валюты {}", value));
}

void AnalyticCore::CastItemBought(const std::string& id, const std::string& groupId, int price, int level) {
    Cast("Skin bought", {{"id", id}, {"groupId", groupId}, {"price", price}, {"level", level}}, "Покупка скина" + id);
}

// Sent without Cast, as are shares and achievements, so it doesn't end a run of disconnects: a
// disconnect, a daily bonus and another disconnect give one disconnect report.
void AnalyticCore::CastDailyBonus(int bonusReward, int bonusDay) {
    TrackEvent("Daily bonus", {{"bonusReward", bonusReward}, {"bonusDay", bonusDay}});
}

void AnalyticCore::CastShare(const std::string& location) {
    TrackEvent("Share", {{"location", location}});
}

void AnalyticCore::CastWindowShown(const std::string& type) {
    Cast("Window shown", {{"type", type}}, "ОКНО ПОКАЗАНО");
}

void AnalyticCore::CastWindowClosed(const std::string& type) {
    Cast("Window closed", {{"type", type}}, "ОКНО СКРЫТО");
}

void AnalyticCore::CastPolicyShown() {
    // The null stands for an event without properties.
    Cast("Terms and Conditions", nullptr, "ПОЛИТИКА ПОКАЗ");
}

void AnalyticCore::CastPolicyInteract(const std::string& type) {
    Cast("Policy interact", {{"type", type}}, "ПОЛИТИКА ВЗАИМОДЕЙСТВИЕ " + type);
}

void AnalyticCore::CastRateUs(const std::string& result) {
    Cast("Rate us", {{"result", result}}, "ОЦЕНКА ПРИЛОЖЕНИЯ");
}

void AnalyticCore::CastTutorial(const std::string& type) {
    Cast("Tutorial", {{"type", type}}, "ТУТОРИАЛ 1");
}

void AnalyticCore::CastAchievement() {
    LogEvent("Achievement");
    TrackEvent("Achievement");
}

void AnalyticCore::NotifyReceived(const std::string& type, const std::string& payload) {
    Cast("Notify received", {{"type", type}, {"payload", payload}});
}

void AnalyticCore::CastError(const std::string& errorType, const std::string& value) {
    // The exchange runs for every error, so an error of any type uses up the allowance. After some
    // other error, a "BundleLoading" one is dropped until a prestart or start allows it again,
    // while other types always pass. A dropped error returns before Cast and so leaves the
    // disconnect flag alone.
    if (!std::exchange(_isAllowErrorBundle, false) && errorType == "BundleLoading") {
        return;
    }
    DebugLog("АНАЛИТИКА - (ошибка) {}", errorType);
    Cast("Error", {{"errorType", errorType}, {"type", errorType}, {"value", value}});
}

void AnalyticCore::CastBundleDownload(bool start, const std::string& bundleName) {
    Cast(start ? "Bundle download start" : "Bundle download finish", {{"bundleName", bundleName}});
}

void AnalyticCore::CastServerRegister(const std::string& result) {
    Json properties{{"result", result}, {DAY_KEY, Day()}, {INSTALL_DATE_KEY, InstallDate()}};
    AddInternetStatus(properties);
    Cast("Server register", properties, "РЕГИСТРАЦИЯ НА СЕРВЕРЕ");
}

void AnalyticCore::CastServerConnect(const std::string& result) {
    Cast("Server connect", {{"result", result}}, "КОННЕКТ К СЕРВЕРУ");
}

void AnalyticCore::CastServerLogin(const std::string& result, const std::string& type) {
    Cast("Server login", {{"result", result}, {"type", type}}, "ЛОГИН НА СЕРВЕР");
}

void AnalyticCore::CastServerDisconnect() {
    // Sets the flag and tests its old value in one step. The event must not go through Cast, which
    // would clear the flag again and let every repeat be reported.
    if (!std::exchange(_isPreviousEventDisconnect, true)) {
        LogEvent("ДИСКОННЕКТ");
        TrackEvent("Server disconnect");
    }
}

void AnalyticCore::CastSocialNetworklogin(const std::string& name, const std::string& result) {
    Cast("Social network login", {{"name", name}, {"result", result}}, "ЛОГИН В СОЦИАЛЬНУЮ СЕТЬ");
}

void AnalyticCore::CastChangeUser(const std::string& toUser) {
    Cast("Change profile", {{"toUser", toUser}}, "СМЕНА ПОЛЬЗОВАТЕЛЯ");
}

void AnalyticCore::SpecialItemGet(int itemId) {
    Json properties = CollectionProgress();
    properties["ItemID"] = itemId;
    Cast("SpecialItemGet", properties, "SpecialItemGet");
}

void AnalyticCore::SpecialCollectionFinished() {
    Cast("SpecialCollectionFinished", CollectionProgress(), "SpecialCollectionFinished");
}

void AnalyticCore::SpecialCollectionBuy() {
    Cast("SpecialCollectionBuy", CollectionProgress(), "SpecialCollectionBuy");
}

// Returns at once and leaves the task to wait. Each call starts a task of its own, so calling
// twice logs the event twice.
void AnalyticCore::TrackSpecialAvailable() {
    Run(ReportSpecialAvailable());
}

// Packs the values into the property type and passes them to the base overload, which the
// using-declaration in the class keeps visible beside this one. The disconnect flag isn't touched.
void AnalyticCore::TrackPurchase(double priceUsd, const std::string& receipt, const std::string& signature,
                                 const std::string& token) {
    PurchaseAnalyticsProperties purchase;
    purchase.PriceUsd = priceUsd;
    purchase.Receipt = receipt;
    purchase.ReceiptSignature = signature;
    purchase.PurchaseToken = token;
    TrackPurchase(purchase);
}

void AnalyticCore::CastIapFail(const std::string& product, const std::string& location, int level, int stage,
                               const std::string& reason) {
    // The level is raised by one here, so 0 is sent as 1; the other reports send the number as
    // they are given it.
    Cast("IAP failed",
         {{"product", product}, {"location", location}, {"level", level + 1}, {"stage", stage}, {"reason", reason}},
         "ОШИБКА ПОКУПКИ");
}

void AnalyticCore::TryTrackSubscriptionFirstWindowDisplayButton() {
    TrackOnce(SUBSCRIPTION_FIRST_WINDOWS_DISPLAY, AdjustTrackerFabric::FirstWindowDisplay());
}

void AnalyticCore::TryTrackSubscriptionFirstActivateButton() {
    TrackOnce(SUBSCRIPTION_FIRST_ACTIVATE_BUTON, AdjustTrackerFabric::FirstActivateButton());
}

// Sends through the Adjust tracker alone, past the hub and its disconnect flag. The mark is
// written after the call, so a run that stops between the two tries again next time. It needs
// Start to have set the tracker.
void AnalyticCore::TrackOnce(std::string_view prefsKey, const std::string& token) {
    if (Engine::Prefs::GetInt(prefsKey) != 1) {
        _adjustTracker->TrackEvent(token, nullptr);
        Engine::Prefs::SetInt(prefsKey, 1);
    }
}

} // namespace Tamberlo::Game
