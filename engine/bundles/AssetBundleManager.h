#pragma once

#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/AssetBundleDownloader.h"
#include "engine/core/Owner.h"
#include "engine/core/Ref.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Owns the loaded bundles and counts the references to them. Requests for one bundle share one download.
class AssetBundleManager {
public:
    /// Gets the bundle, and with it one reference to give back through UnloadBundle; or null.
    using OnBundle = std::function<void(Ref<AssetBundle>)>;

    /// `delivery` outlives the manager. Without one, asset delivery is never tried.
    explicit AssetBundleManager(AssetDelivery* delivery = nullptr) : _downloader(_options, delivery) {}

    /// A bundle's address is one of these, the platform's name, a slash and the bundle's name.
    void SetBaseUri(const std::vector<std::string>& uris);
    void SetPrioritizationStrategy(PrioritizationStrategy strategy) { _options.strategy = strategy; }
    void DisableDebugLogging(bool disable) { _options.debugLogging = !disable; }

    /// Fetches the manifest, falling back to the packed one, and tells whether there is one now.
    void Initialize(std::function<void(bool)> onComplete);
    bool Initialized() const { return _downloader.GetManifest().has_value(); }

    /// Calls back once. If it can at once, because the bundle is loaded or the manager is not initialised, there is no
    /// progress to return; otherwise it does on a later frame.
    std::shared_ptr<const DownloadProgressWrapper>
    GetBundle(const std::string& bundleName, OnBundle onComplete,
              DownloadSettings downloadSettings = DownloadSettings::UseCacheIfAvailable,
              bool assetDeliveryEnabled = false);

    /// Drops one reference, or all when forced, and unloads the bundle with the last. What is not loaded is ignored.
    void UnloadBundle(const Ref<AssetBundle>& bundle);
    void UnloadBundle(std::string_view bundleName, bool force);

    /// Stops the downloads without calling back, and unloads every bundle. Destruction does the same.
    void Dispose();

private:
    struct Loaded {
        std::unique_ptr<AssetBundle> bundle;
        std::size_t references = 0;
        std::vector<Ref<AssetBundle>> dependencies;
    };

    struct Download {
        std::shared_ptr<DownloadProgressWrapper> progress;
        std::vector<OnBundle> callbacks; ///< Each stands for one reference.
        std::vector<Ref<AssetBundle>> dependencies;
    };

    Task<> LoadManifest(std::function<void(bool)> onComplete);
    Task<> Load(BundleRequest request);
    Task<bool> LoadDependencies(BundleRequest request);
    void Complete(const std::string& name, std::optional<FileSet> files);
    void UnloadAll(const std::vector<Ref<AssetBundle>>& bundles);

    AssetBundleDownloader::Options _options;
    AssetBundleDownloader _downloader;
    std::map<std::string, Loaded, std::less<>> _loaded;
    std::map<std::string, Download> _downloads;
    Owner _tasks; ///< Last, so that the tasks end before what they use.
};

} // namespace Engine
