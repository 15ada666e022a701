/*
 * Fetches the manifest and the bundle archives in coroutines. Fetch looks a bundle up in the
 * manifest and passes it to FromAnySource, which tries the sources one by one until one yields
 * files. A source that fails answers with nullopt, which gives the next its turn, and after a
 * failed round the manifest is refreshed before another attempt. Reading, checking and unpacking
 * archives happen on the thread pool, and the coroutines wait for the result.
 */
#include "engine/bundles/AssetBundleDownloader.h"

#include "engine/bundles/AssetDelivery.h"
#include "engine/core/Log.h"
#include "engine/core/ThreadPool.h"
#include "engine/core/Waits.h"
#include "engine/net/Http.h"
#include "engine/storage/Files.h"
#include "engine/storage/Folders.h"

#include <algorithm>
#include <array>
#include <stop_token>

namespace Engine {
namespace {

constexpr int Attempts = 3;
constexpr Seconds RetryDelay = 500ms;
constexpr Seconds ManifestTimeout = 5s;
constexpr Seconds LongestDeliveryStall = 10s;
// 4 << 20 is 4 * 1,048,576 = 4,194,304 bytes, or 4 MiB.
constexpr std::size_t LargestManifest = 4 << 20;

std::filesystem::path PackedPath(std::string_view name) {
    return Folders::Packed() / BundlePlatform / name;
}

std::filesystem::path CachePath(std::string_view name) {
    return Folders::Persistent() / "bundles" / name;
}

// The callback shares ownership of the progress, so a late report still has somewhere to write.
auto ReportTo(std::shared_ptr<DownloadProgressWrapper> progress) {
    return [progress = std::move(progress)](float share) { progress->mProgress = share; };
}

/// The body of the reply. The exchange is cancelled when the awaiting task is stopped.
Task<std::optional<std::string>> Download(HttpRequest request) {
    // A std::stop_source does not request a stop when it is destroyed, so this destructor does. It
    // runs when the coroutine's frame goes, whether or not the reply has come.
    struct Canceller : std::stop_source {
        ~Canceller() { request_stop(); }
    } canceller;
    request.stop = canceller.get_token();
    HttpResponse response = co_await Http::Send(request);
    if (response.Succeeded()) {
        co_return std::move(response.body);
    }
    Log::Warning("[AssetBundleDownloader] Cannot download {}: {}", request.url, response.error);
    co_return std::nullopt;
}

std::optional<FileSet> Verified(std::string_view archive, const BundleInfo& info, std::string_view origin) {
    try {
        // The check comes before unpacking, so bytes that do not match the manifest never reach
        // UnzipBundle. A BundleError from either step ends as nullopt.
        if (!info.Matches(archive)) {
            throw BundleError("it is not the archive that the manifest names");
        }
        return UnzipBundle(archive);
    } catch (const BundleError& error) {
        Log::Warning("[AssetBundleDownloader] Refused {}: {}", origin, error.what());
        return std::nullopt;
    }
}

Future<std::optional<FileSet>> ReadVerified(const std::filesystem::path& file, const BundleInfo& info) {
    // The job captures copies of the path and the info, since it may run after the caller's
    // references have gone.
    return ThreadPool::Run([=] {
        const auto archive = Files::Read(file);
        return archive ? Verified(*archive, info, file.string()) : std::nullopt;
    });
}

/// A full disk costs only the caching.
Future<std::optional<FileSet>> VerifyAndCache(std::string archive, const BundleRequest& request, const BundleInfo& info,
                                              const std::string& origin) {
    return ThreadPool::Run([=, archive = std::move(archive), file = CachePath(request.name)] {
        auto files = Verified(archive, info, origin);
        if (files && request.settings == DownloadSettings::UseCacheIfAvailable) {
            // The archive is stored still packed, so that FromCache can check it against the
            // manifest again when it reads it.
            Files::Replace(file, archive);
        }
        return files;
    });
}

/// Gives up on a service that makes no progress, since the content servers may still have the bundle.
Task<AssetDelivery::Answer> Retrieve(AssetDelivery* delivery, BundleRequest request) {
    const auto answer = delivery->Retrieve(request.name, ReportTo(request.progress));
    while (!answer.IsReady()) {
        // Progress is compared over windows of 10 s. Going from 0.2 to 0.3 within a window earns
        // another one, while 0.3 at both ends counts as stalled.
        const float before = request.progress->mProgress;
        RealDelay patience(LongestDeliveryStall);
        co_await WaitUntil([&] { return answer.IsReady() || patience.IsOver(); });
        if (!answer.IsReady() && request.progress->mProgress == before) {
            co_return AssetDelivery::Answer{.errorCode = "Stalled"};
        }
    }
    co_return answer.Get();
}

} // namespace

Task<> AssetBundleDownloader::UpdateManifest() {
    // The loop runs over a copy, because the options belong to someone else and their addresses
    // may be replaced while a download is awaited.
    for (const std::string& address : std::vector(_options.addresses)) {
        const std::string url = address + std::string(BundlePlatform);
        const auto text = co_await Download({.url = url, .timeout = ManifestTimeout, .largestBody = LargestManifest});
        if (!text) {
            continue;
        }
        if (auto manifest = Manifest::Parse(*text)) {
            _manifest = std::move(manifest);
            co_return;
        }
        Log::Warning("[AssetBundleDownloader] Refused {}: it is not a sound manifest", url);
    }
    // The packed manifest is read only when there is none at all, so it never replaces one that
    // came from a server.
    if (!_manifest) {
        _manifest = Manifest::Parse(Files::Read(PackedPath(BundlePlatform)).value_or(""));
    }
}

Task<std::optional<FileSet>> AssetBundleDownloader::Fetch(BundleRequest request) {
    // Three attempts mean at most two pauses of 500 ms, each followed by a new manifest.
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        if (attempt > 0) {
            co_await RealDelay(RetryDelay);
            // The servers may have moved on from the manifest, above all when it is the packed one.
            co_await UpdateManifest();
        }
        // value() throws if there is no manifest. A name that the manifest lacks skips the sources
        // but not the remaining attempts, since a refreshed manifest may have it.
        if (const BundleInfo* info = _manifest.value().Find(request.name)) {
            // The info is passed as a copy, so the sources do not depend on _manifest, which
            // another UpdateManifest may replace while they run.
            if (auto files = co_await FromAnySource({request, *info})) {
                co_return files;
            }
            request.assetDeliveryEnabled = false; // The user is asked about mobile data only once.
        }
    }
    co_return std::nullopt;
}

Task<std::optional<FileSet>> AssetBundleDownloader::FromAnySource(Wanted wanted) const {
    using Self = AssetBundleDownloader;
    std::array sources{&Self::FromPackage, &Self::FromCache, &Self::FromAssetDelivery, &Self::FromServers};
    if (_options.strategy == PrioritizationStrategy::PrioritizeRemote) {
        // Moves the package from first to last: the order becomes cache, asset delivery, servers,
        // package.
        std::ranges::rotate(sources, sources.begin() + 1);
    }
    for (const auto source : sources) {
        if (auto files = co_await (this->*source)(wanted)) {
            co_return files;
        }
    }
    co_return std::nullopt;
}

// A packed archive that differs from the one in the manifest fails the check, and the search goes
// on to the next source.
Task<std::optional<FileSet>> AssetBundleDownloader::FromPackage(Wanted wanted) const {
    co_return co_await ReadVerified(PackedPath(wanted.name), wanted.info);
}

Task<std::optional<FileSet>> AssetBundleDownloader::FromCache(Wanted wanted) const {
    // This setting bars reading the cache here and writing it in VerifyAndCache.
    if (wanted.settings == DownloadSettings::DoNotUseCache) {
        co_return std::nullopt;
    }
    co_return co_await ReadVerified(CachePath(wanted.name), wanted.info);
}

Task<std::optional<FileSet>> AssetBundleDownloader::FromAssetDelivery(Wanted wanted) const {
    if (!_delivery || !wanted.assetDeliveryEnabled) {
        co_return std::nullopt;
    }
    Debug("Download - Try loading from play store asset delivery");
    AssetDelivery::Answer answer = co_await Retrieve(_delivery, wanted);
    if (answer.status == AssetDelivery::Status::WaitingForWifi) {
        Debug("AssetDelivery - WaitingForWifi. ShowCellularDataConfirmation");
        // Declining ends only this source. The servers come after asset delivery in both orders,
        // so they are still asked.
        if (!co_await _delivery->ShowCellularDataConfirmation()) {
            Debug("AssetDelivery - The user did not accept the confirmation");
            co_return std::nullopt;
        }
        // Asked once more after the user's consent. If the answer is still WaitingForWifi, it
        // counts as a failure below.
        answer = co_await Retrieve(_delivery, wanted);
    }
    if (answer.status != AssetDelivery::Status::Available) {
        Debug(fmt::format("Asset delivery loading failed: {}", answer.errorCode));
        co_return std::nullopt;
    }
    co_return co_await VerifyAndCache(std::move(answer.archive), wanted, wanted.info, "the delivered " + wanted.name);
}

Task<std::optional<FileSet>> AssetBundleDownloader::FromServers(Wanted wanted) const {
    for (const std::string& address : std::vector(_options.addresses)) {
        const std::string url = address + wanted.name;
        Debug("Downloading " + url);
        auto archive =
            co_await Download({.url = url, .largestBody = wanted.info.size, .onProgress = ReportTo(wanted.progress)});
        if (archive) {
            if (auto files = co_await VerifyAndCache(std::move(*archive), wanted, wanted.info, url)) {
                co_return files;
            }
        }
        // A failed download may have left the progress part of the way, so the next address starts
        // from 0 again.
        wanted.progress->mProgress = 0;
    }
    co_return std::nullopt;
}

void AssetBundleDownloader::Debug(std::string_view line) const {
    if (_options.debugLogging) {
        Log::Info("[AssetBundleDownloader] {}", line);
    }
}

} // namespace Engine
