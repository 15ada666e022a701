#pragma once

#include "engine/bundles/AssetBundleManager.h"
#include "engine/scene/Component.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Scene;
}

namespace Tamberlo::Game {

/// Fetches level bundles: the current level's for play, and then those of the next levels into the cache.
class BundleLoader : public Engine::Component {
public:
    /// The levels below this one come with the app.
    static constexpr int FirstDownloadedLevel = 6;

    static std::string BundleName(int bundleId);

    /// Where the bundle lies if it came with the app.
    static std::filesystem::path PackedPath(int bundleId);

    /// Reads such a bundle at once, past the manager. Null when the app lacks it.
    static std::unique_ptr<Engine::AssetBundle> OpenPacked(int bundleId);

    /// The name of the bundle last asked for; empty before any.
    static const std::string& LastUrl();

    static std::vector<std::string> GetBaseUrls();

    /// Starts over with a new bundle manager on the present addresses.
    void Init();
    bool IsInitialized() const;

    /// For the current level, ends in `OnBundleReady` or `OnCurrentLevelWebFail`; any other level is only cached.
    void LoadLevel(int bundleId, int level);
    void PreloadNextLevel(int levelInd);

    /// Gives back a bundle that `OnBundleReady` delivered.
    void UnloadBundle(Engine::Ref<Engine::AssetBundle> bundle);

    /// Of the current level's running download; 0 when there is none.
    float DownloadProgress() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnComplete(int level, Engine::Ref<Engine::AssetBundle> bundle);
    Engine::Task<> LogProgress();
    void BindDeveloperButtons(Engine::Scene& scene);

    std::unique_ptr<Engine::AssetBundleManager> _assetBundleManager;
    std::shared_ptr<const Engine::DownloadProgressWrapper> _downloadWrapper;
    std::string _currentBundleName;
    std::string _lastUnloaded;
    Engine::TaskHandle _progressLogger;
};

} // namespace Tamberlo::Game
