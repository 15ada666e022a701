/*
 * Turns requests for bundles into loaded bundles with a count of references. GetBundle answers
 * from _loaded, or else joins or starts an entry in _downloads. Load then gets the dependencies,
 * which go through GetBundle themselves, and has the downloader fetch the files, after which
 * Complete takes the entry out of _downloads and calls back. SetBaseUri has to come before
 * Initialize, and Initialize must have found a manifest before bundles can be requested.
 */
#include "engine/bundles/AssetBundleManager.h"

#include "engine/core/Future.h"
#include "engine/core/Log.h"
#include "engine/core/Waits.h"

namespace Engine {

void AssetBundleManager::SetBaseUri(const std::vector<std::string>& uris) {
    _options.addresses.clear();
    for (const std::string& uri : uris) {
        // The downloader appends file names directly, so the slash at the end is needed. Bases of
        // "content" and "content/" both give "content/", the platform's name and "/".
        _options.addresses.push_back(fmt::format("{}{}{}/", uri, uri.ends_with('/') ? "" : "/", BundlePlatform));
    }
}

void AssetBundleManager::Initialize(std::function<void(bool)> onComplete) {
    if (_options.addresses.empty()) {
        Log::Error("You need to set the base uri before you can initialize.");
        onComplete(false);
        return;
    }
    _tasks.Run(LoadManifest(std::move(onComplete)));
}

Task<> AssetBundleManager::LoadManifest(std::function<void(bool)> onComplete) {
    co_await _downloader.UpdateManifest();
    if (!Initialized()) {
        Log::Error("[AssetBundleManager] Neither the content servers nor the app have a manifest");
    }
    // A manifest from an earlier call also counts, so this can report true although no server
    // answered.
    onComplete(Initialized());
}

std::shared_ptr<const DownloadProgressWrapper> AssetBundleManager::GetBundle(const std::string& bundleName,
                                                                             OnBundle onComplete,
                                                                             DownloadSettings downloadSettings,
                                                                             bool assetDeliveryEnabled) {
    if (!Initialized()) {
        Log::Error("AssetBundleManager must be initialized before you can get a bundle.");
        onComplete(nullptr);
        return nullptr;
    }
    if (const auto loaded = _loaded.find(bundleName); loaded != _loaded.end()) {
        ++loaded->second.references;
        onComplete(loaded->second.bundle.get());
        return nullptr;
    }
    Download& download = _downloads[bundleName];
    download.callbacks.push_back(std::move(onComplete));
    // An entry without progress has just been created by the lookup above. Later requests only add
    // their callback, and their settings have no effect on the running download.
    if (!download.progress) {
        BundleRequest request{bundleName, downloadSettings, assetDeliveryEnabled};
        download.progress = request.progress;
        _tasks.Run(Load(std::move(request)));
    }
    return download.progress;
}

Task<> AssetBundleManager::Load(BundleRequest request) {
    co_await NextFrame(); // The caller has the progress before it is called back.
    std::optional<FileSet> files;
    if (co_await LoadDependencies(request)) {
        files = co_await _downloader.Fetch(request);
    }
    Complete(request.name, std::move(files));
}

Task<bool> AssetBundleManager::LoadDependencies(BundleRequest request) {
    const BundleInfo* info = _downloader.GetManifest()->Find(request.name);
    // The names are copied because the manifest may be replaced during the waits below. A bundle
    // that it lacks is taken to have no dependencies, and Fetch decides what becomes of it.
    const std::vector<std::string> names = info ? info->dependencies : std::vector<std::string>();
    for (const std::string& name : names) {
        const Promise<Ref<AssetBundle>> promise;
        GetBundle(
            name, [promise](const auto& bundle) { promise.Set(bundle); }, request.settings,
            request.assetDeliveryEnabled);
        const Ref<AssetBundle> dependency = co_await promise.GetFuture();
        if (!dependency) {
            co_return false;
        }
        // Kept in the download's entry, where Complete finds them. If the first of two
        // dependencies loads and the second fails, Complete gives back the reference to the first.
        _downloads.at(request.name).dependencies.push_back(dependency);
    }
    co_return true;
}

void AssetBundleManager::Complete(const std::string& name, std::optional<FileSet> files) {
    // The entry is taken out before the callbacks run, so a callback that asks for the same bundle
    // finds it in _loaded or, after a failure, starts a new download.
    const Download download = std::move(_downloads.extract(name).mapped());
    Ref<AssetBundle> bundle;
    if (files) {
        // Three waiting callbacks make three references, and each has to be given back.
        Loaded& loaded = _loaded[name] = {std::make_unique<AssetBundle>(name, std::move(*files)),
                                          download.callbacks.size(), download.dependencies};
        bundle = loaded.bundle.get();
        download.progress->mProgress = 1;
    } else {
        Log::Warning("[AssetBundleManager] The bundle {} could not be fetched", name);
        UnloadAll(download.dependencies);
    }
    for (const OnBundle& callback : download.callbacks) {
        // Guarded separately, so that one failing callback does not keep the others from being
        // called.
        Log::Guarded([&] { callback(bundle); });
    }
}

void AssetBundleManager::UnloadBundle(const Ref<AssetBundle>& bundle) {
    if (bundle) {
        UnloadBundle(bundle->Name(), false);
    }
}

void AssetBundleManager::UnloadBundle(std::string_view bundleName, bool force) {
    const auto loaded = _loaded.find(bundleName);
    if (loaded != _loaded.end() && (--loaded->second.references == 0 || force)) {
        // The entry leaves the map first, but its node lives until the end of the statement, so
        // the bundle is destroyed after its dependencies have been released.
        UnloadAll(_loaded.extract(loaded).mapped().dependencies);
    }
}

void AssetBundleManager::UnloadAll(const std::vector<Ref<AssetBundle>>& bundles) {
    for (const Ref<AssetBundle>& bundle : bundles) {
        UnloadBundle(bundle);
    }
}

void AssetBundleManager::Dispose() {
    // The tasks stop first, because a running Load expects to find its entry in _downloads.
    _tasks.StopTasks();
    _downloads.clear();
    _loaded.clear();
}

} // namespace Engine
