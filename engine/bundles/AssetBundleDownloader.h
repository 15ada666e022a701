#pragma once

#include "engine/bundles/BundleArchive.h"
#include "engine/bundles/Manifest.h"
#include "engine/core/Task.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class AssetDelivery;

/// Whether the network or the app package is asked first for a bundle that both have.
enum class PrioritizationStrategy { PrioritizeRemote, PrioritizeStreamingAssets };

enum class DownloadSettings { UseCacheIfAvailable, DoNotUseCache };

/// How far one download has come.
struct DownloadProgressWrapper {
    float mProgress = 0; ///< From 0 to 1.
};

struct BundleRequest {
    std::string name;
    DownloadSettings settings = DownloadSettings::UseCacheIfAvailable;
    bool assetDeliveryEnabled = false;
    std::shared_ptr<DownloadProgressWrapper> progress = std::make_shared<DownloadProgressWrapper>();
};

/// Gets the manifest, and the files of bundles from the app package, the disk cache, asset delivery or the content
/// servers. Wherever an archive comes from, it is used and cached only if it is the one that the manifest names.
class AssetBundleDownloader {
public:
    struct Options {
        std::vector<std::string> addresses; ///< Each is followed by a file's name, and they are tried in order.
        PrioritizationStrategy strategy = PrioritizationStrategy::PrioritizeRemote;
        bool debugLogging = true;
    };

    /// `options` and `delivery`, which may be null, outlive the downloader and its tasks.
    AssetBundleDownloader(const Options& options, AssetDelivery* delivery) : _options(options), _delivery(delivery) {}

    /// Takes the first sound manifest of the servers. Failing that it keeps the one it has, or takes the packed one.
    Task<> UpdateManifest();
    const std::optional<Manifest>& GetManifest() const { return _manifest; }

    /// Gives nothing when every source has failed in every attempt. Needs a manifest.
    Task<std::optional<FileSet>> Fetch(BundleRequest request);

private:
    /// A request, and the archive that would meet it.
    struct Wanted : BundleRequest {
        BundleInfo info;
    };

    Task<std::optional<FileSet>> FromAnySource(Wanted wanted) const;
    Task<std::optional<FileSet>> FromPackage(Wanted wanted) const;
    Task<std::optional<FileSet>> FromCache(Wanted wanted) const;
    Task<std::optional<FileSet>> FromAssetDelivery(Wanted wanted) const;
    Task<std::optional<FileSet>> FromServers(Wanted wanted) const;

    void Debug(std::string_view line) const;

    const Options& _options;
    AssetDelivery* _delivery;
    std::optional<Manifest> _manifest;
};

} // namespace Engine
