/*
 * Names, requests and unloads level bundles through a bundle manager that Init creates, so Init
 * has to come before LoadLevel. A request for the current level also keeps its download wrapper,
 * from which progress is read. When a request ends, OnComplete compares its level with the one
 * that is current by then: a match is announced as an event, another bundle is unloaded again.
 * After a success, PreloadNextLevel asks for the following level, whose completion comes back to
 * OnComplete, so preloads run one after another until the window ahead of the current level is
 * full.
 */
#include "game/level/content/BundleLoader.h"

#include "engine/bundles/AssetDelivery.h"
#include "engine/core/Device.h"
#include "engine/core/Global.h"
#include "engine/core/Waits.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "engine/storage/Folders.h"
#include "engine/ui/Button.h"
#include "game/core/DebugLog.h"
#include "game/core/DevModeSettings.h"
#include "game/core/EventController.h"
#include "game/core/GameState.h"
#include "game/core/TestLogic.h"
#include "game/level/content/BundleHolder.h"
#include "game/level/flow/LevelController.h"
#include "platform/Sdk.h"

#include <algorithm>

namespace Tamberlo::Game {

ENGINE_COMPONENT(BundleLoader);

namespace {

constexpr char BUNDLE_PREFIX[] = "level";
constexpr int LOCAL_BUILD_VERSION = 600;

struct LastRequest {
    std::string bundleName;
};

} // namespace

// Built from the bundle id, not the level number: a level linked to bundle 12 asks for "level12".
std::string BundleLoader::BundleName(int bundleId) {
    return fmt::format("{}{}", BUNDLE_PREFIX, bundleId);
}

std::filesystem::path BundleLoader::PackedPath(int bundleId) {
    return Engine::Folders::Packed() / Engine::BundlePlatform / BundleName(bundleId);
}

// The packed file is a zip archive, so its bytes are unzipped in memory before the bundle is made
// from them.
std::unique_ptr<Engine::AssetBundle> BundleLoader::OpenPacked(int bundleId) {
    const auto archive = Engine::Files::Read(PackedPath(bundleId));
    return archive ? std::make_unique<Engine::AssetBundle>(BundleName(bundleId), Engine::UnzipBundle(*archive))
                   : nullptr;
}

const std::string& BundleLoader::LastUrl() {
    return Engine::Global<LastRequest>().bundleName;
}

// Gives one address per configured server, in the configured order and ending in the app version.
// For a local build the first server alone is used, with the fixed folder "0.1.600" in place of
// the version.
std::vector<std::string> BundleLoader::GetBaseUrls() {
    std::vector<std::string> urls;
    for (const std::string& server : Flags().AssetsBaseUrls) {
        if (DevModeSettings::Instance().ForLocalBuild) {
            return {fmt::format("{}{}/0.1.{}/", server, Engine::BundlePlatform, LOCAL_BUILD_VERSION)};
        }
        urls.push_back(fmt::format("{}{}/{}/", server, Engine::BundlePlatform, Engine::AppInfo::Get().version));
    }
    return urls;
}

// Assigning the new manager destroys the one before it. The initialization callback merely logs,
// so callers learn the outcome from IsInitialized, which is false before the first Init.
void BundleLoader::Init() {
    _assetBundleManager = std::make_unique<Engine::AssetBundleManager>(&Platform::Sdk<Engine::AssetDelivery>());
    _assetBundleManager->SetBaseUri(GetBaseUrls());
    _assetBundleManager->Initialize(
        [](bool success) { DebugLog("OnAssetBundleManagerInitialized {}", success ? "success" : "failed"); });
    _assetBundleManager->SetPrioritizationStrategy(Engine::PrioritizationStrategy::PrioritizeStreamingAssets);
    _assetBundleManager->DisableDebugLogging(false);
}

bool BundleLoader::IsInitialized() const {
    return _assetBundleManager && _assetBundleManager->Initialized();
}

void BundleLoader::LoadLevel(int bundleId, int level) {
    const std::string name = BundleName(bundleId);
    const bool isCurrent = level == GameState::Instance().CurrentLevel();
    Engine::Global<LastRequest>().bundleName = name;
    DebugLog("[BundleLoader] LoadLevel: path {} exist = {}", PackedPath(bundleId).string(),
             Engine::Files::Exists(PackedPath(bundleId)));
    DebugLog("[BundleLoader] Загрузка через AssetBundleManager {}", name);

    // The level is bound into the callback because the manager hands back just a bundle, and
    // OnComplete has to know which level it was meant for.
    const auto request = [&](bool assetDeliveryEnabled) {
        return _assetBundleManager->GetBundle(name, std::bind_front(&BundleLoader::OnComplete, this, level),
                                              Engine::DownloadSettings::UseCacheIfAvailable, assetDeliveryEnabled);
    };
    // A preload leaves the wrapper and the current name alone, so the reported progress stays that
    // of the level the player waits for. It also goes without asset delivery in debug mode, while
    // the current level's request always allows it.
    if (!isCurrent) {
        request(!TestLogic::GetDebug());
        return;
    }
    _currentBundleName = name;
    _downloadWrapper = request(true);
    EventController::Invoke<EventMessage::OnStartLoadCurrentLevel>();
    // One logger is enough: it reads the wrapper member anew each second, so a running one goes on
    // with the download that has just replaced the old.
    if (Flags().QuorinDev && !_progressLogger.IsRunning()) {
        _progressLogger = Run(LogProgress());
    }
}

// A preload may have become the current level by now, and the other way round.
void BundleLoader::OnComplete(int level, Engine::Ref<Engine::AssetBundle> bundle) {
    const int currentLevel = GameState::Instance().CurrentLevel();
    DebugLog("+++ OnComplete +++ GetBundle result = {}, bundle name = {}, level = {}, currentLevel {}",
             static_cast<bool>(bundle), bundle ? bundle->Name() : "", level, currentLevel);
    if (!bundle) {
        DebugError("OnComplete - bundle is null - levelInd = {}, CurrentLevel = {}", level, currentLevel);
        // A failed preload is just logged, since nobody waits for it. Either way the chain of
        // preloads ends here.
        if (level == currentLevel) {
            EventController::Invoke<EventMessage::OnCurrentLevelWebFail>(true);
        }
        return;
    }
    if (level == currentLevel) {
        // Listeners run while the wrapper still exists, so progress does not fall back to 0 before
        // they have the bundle.
        EventController::Invoke<EventMessage::OnBundleReady>(bundle);
        _downloadWrapper = nullptr;
    } else {
        _lastUnloaded = bundle->Name();
        UnloadBundle(bundle);
    }
    PreloadNextLevel(level);
}

// With level 10 current and a cache size of 2, finishing 10 asks for 11 (ahead 1), finishing 11
// asks for 12 (ahead 2), and finishing 12 stops (ahead 3). A late result for level 8 gives -1 and
// stops too.
void BundleLoader::PreloadNextLevel(int levelInd) {
    const int ahead = levelInd + 1 - GameState::Instance().CurrentLevel();
    if (ahead < 0 || ahead > Flags().LevelCacheSize) {
        return;
    }
    // Levels below 6 need no download, so the first preload jumps over them: finishing level 1
    // while it is current asks for level 6, not 2.
    const int next = std::max(levelInd + 1, FirstDownloadedLevel);
    // Past the main line lie the stories' episodes, which the main line never plays.
    if (!BundleHolder::CanSelect(next)) {
        return;
    }
    if (const auto bundleId = BundleHolder::Instance().FindBundleId(next)) {
        DebugLog("Start preload level = {}", next);
        LoadLevel(*bundleId, next);
    }
}

void BundleLoader::UnloadBundle(Engine::Ref<Engine::AssetBundle> bundle) {
    _assetBundleManager->UnloadBundle(bundle);
}

float BundleLoader::DownloadProgress() const {
    return _downloadWrapper ? _downloadWrapper->mProgress : 0;
}

Engine::Task<> BundleLoader::LogProgress() {
    while (_downloadWrapper && DownloadProgress() < 1) {
        DebugLog("++++ download progress = {}", DownloadProgress());
        co_await Engine::RealDelay(1s);
    }
}

void BundleLoader::OnEnable() {
    Engine::Scenes::Loaded().Add(this, [this](Engine::Scene& scene, Engine::LoadMode) { BindDeveloperButtons(scene); });
}

void BundleLoader::OnDisable() {
    Engine::Scenes::Loaded().Remove(this);
}

void BundleLoader::BindDeveloperButtons(Engine::Scene& scene) {
    const auto* controller = scene.Root().GetInChildren<LevelController>();
    if (controller && controller->kill1 && controller->kill2) {
        // The names are read at the click, not when the buttons are bound, so each button acts on
        // the latest bundle of its kind.
        controller->kill1->Clicked.Add(this, [this] { _assetBundleManager->UnloadBundle(_currentBundleName, false); });
        controller->kill2->Clicked.Add(this, [this] { _assetBundleManager->UnloadBundle(_lastUnloaded, false); });
    }
}

} // namespace Tamberlo::Game
