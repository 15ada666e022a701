/*
 * Checks the store for a newer version and, when a matching scene loads, may run the store's
 * immediate update and quit. UpdateRoutine fills _availability through CheckForUpdateRoutine;
 * OnSceneLoaded does nothing until that value exists. The time of the last request is kept in the
 * player preferences, so the daily limit outlasts a restart.
 */
#include "game/services/startup/CheckGameUpdateAvailable.h"

#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Waits.h"
#include "engine/scene/Scenes.h"
#include "game/core/CoroutineController.h"
#include "game/core/PlayerPrefsHelper.h"
#include "game/core/PrefsKeys.h"
#include "game/core/TestLogic.h"
#include "game/services/TimeConverter.h"
#include "platform/Sdk.h"

#include <fmt/chrono.h>

#include <ctime>
#include <iomanip>
#include <sstream>

namespace Tamberlo::Game {

ENGINE_COMPONENT(CheckGameUpdateAvailable);

namespace {

using std::chrono::floor;
using std::chrono::seconds;

constexpr char RequestTimeKey[] = "lastUpdateRequestTime";
constexpr auto RequestInterval = 24h;

void StoreRequestTime() {
    // Whole seconds, broken down as UTC. The text format must match the one TimeSinceRequest
    // parses, or each read would fail and restart the interval.
    const std::tm now = fmt::gmtime(floor<seconds>(TimeConverter::Now()).time_since_epoch().count());
    PlayerPrefsHelper::SetString(RequestTimeKey, fmt::format("{:%m/%d/%Y %H:%M:%S}", now));
}

/// With no readable time stored, the day's grace starts now.
seconds TimeSinceRequest() {
    std::tm stored{};
    // An empty or malformed text fails the parse. Storing the present time and returning 0 means
    // the interval check cannot pass on this call.
    if (!(std::istringstream(PlayerPrefsHelper::GetString(RequestTimeKey)) >>
          std::get_time(&stored, "%m/%d/%Y %H:%M:%S"))) {
        StoreRequestTime();
        return 0s;
    }
    // timegm reads the fields as UTC, the inverse of the gmtime used when storing, so the device's
    // time zone does not shift the result.
    return floor<seconds>(TimeConverter::TimeDifference(TimeConverter::Now(), LocalTime(seconds(timegm(&stored)))));
}

Engine::Task<> StartUpdateRoutine() {
    // Stored before the update screen opens, so a request counts even if the game is closed while
    // that screen is showing.
    StoreRequestTime();
    co_await Platform::Sdk<Platform::IAppUpdateSdk>().StartImmediateUpdate({.allowAssetPackDeletion = false});
    co_await Engine::NextFrame();
    // Reached however the update screen ended, as no result is examined.
    Engine::Loop::Get().Quit();
}

} // namespace

Engine::Task<> CheckGameUpdateAvailable::UpdateRoutine() {
    const CoroutineTask check = CoroutineController::StartCoroutine(CheckForUpdateRoutine(), "CheckForUpdateRoutine");
    // Waits for the end of the check, not its success; after an error _availability may still be
    // empty.
    co_await Engine::WaitUntil([check] { return check.IsFinished(); });
}

void CheckGameUpdateAvailable::OnSceneLoaded(const std::string& sceneName) {
    if (sceneName != "MainScene" || !_availability) {
        return;
    }
    // Called before the conditions are tested, so the first qualifying load starts the interval
    // even for a player still on level 1.
    const seconds sinceRequest = TimeSinceRequest();
    const int level = PlayerPrefsHelper::GetInt(PrefsKeys::CURRENT_LEVEL_KEY);
    Engine::Log::Info("[TestLogic] UpdateWindow: fecthed = {}, level = {}, disabled = {}, "
                      "appUpdateInfoResult.UpdateAvailability = {}, time = {}",
                      TestLogic::Instance().Fetched(), level, Flags().Disabled, ToString(*_availability),
                      sinceRequest.count());
    // Both comparisons are strict: 86,400 seconds is not enough but 86,401 is, and level 2 is the
    // lowest that qualifies.
    if (_availability == Platform::UpdateAvailability::UpdateAvailable && sinceRequest > RequestInterval && level > 1 &&
        Flags().Disabled) {
        Run(StartUpdateRoutine());
    }
}

void CheckGameUpdateAvailable::Awake() {
    Object().KeepAcrossLoads();
}

void CheckGameUpdateAvailable::Start() {
    Engine::Scenes::Loaded().Add(this, [this](Engine::Scene& scene, Engine::LoadMode) { OnSceneLoaded(scene.Name()); });
}

Engine::Task<> CheckGameUpdateAvailable::CheckForUpdateRoutine() {
    const Platform::AppUpdateInfo info = co_await Platform::Sdk<Platform::IAppUpdateSdk>().GetAppUpdateInfo();
    // Returning here leaves _availability as it was, so a failed check is never taken for an
    // answer.
    if (!info.error.empty()) {
        Engine::Log::Error("[ServerService]: Update Error = {}", info.error);
        co_return;
    }
    _availability = info.availability;
    Engine::Log::Info("[ServerService]: appUpdateInfoResult = {}", ToString(info.availability));
}

} // namespace Tamberlo::Game
