/*
 * Gives the application one shared reader and forwards to it. GetFullPath starts the
 * initialization, and both reads go through it, so the first read also sets off the loading of the
 * catalog. FileExists and IsInitialized start nothing and report only the present state.
 */
#include "framework/services/streaming/StreamingAssetsReader.h"

#include "engine/core/Global.h"
#include "engine/storage/Folders.h"
#include "framework/services/streaming/AndroidStreamingAssetsReader.h"

namespace Corvane::Framework::StreamingAssetsReader {

namespace {

Engine::Task<> InternalInitializeAsync(std::function<void()> callback) {
    if (!IsInitialized()) {
        // Several calls can get here before the catalog is loaded; they pass the same path, so the
        // reader loads once and each call waits for that.
        co_await GetInstance().Initialize(Engine::Folders::Packed().string());
    }
    if (callback) {
        callback();
    }
}

} // namespace

IStreamingAssetsReader& GetInstance() {
    return Engine::Global<AndroidStreamingAssetsReader>();
}

bool IsInitialized() {
    return GetInstance().IsInitialized();
}

void Initialize(std::function<void()> callback) {
    // The caller gets no task to hold, so the persistent owner runs it.
    Engine::PersistentOwner().Run(InternalInitializeAsync(std::move(callback)));
}

Engine::Task<> InitializeAsync() {
    return InternalInitializeAsync(nullptr);
}

Engine::Task<std::optional<std::string>> ReadTextAsync(std::string path, std::stop_token stop) {
    return GetInstance().ReadTextAsync(GetFullPath(path), std::move(stop));
}

Engine::Task<std::optional<std::string>> ReadBytesAsync(std::string path, std::stop_token stop) {
    return GetInstance().ReadBytesAsync(GetFullPath(path), std::move(stop));
}

bool FileExists(std::string_view path) {
    return GetInstance().FileExists(path);
}

std::string GetFullPath(std::string_view path) {
    // The reader learns its root only through Initialize; before that it would join the path to an
    // empty one.
    Initialize();
    return GetInstance().GetFullPath(path);
}

} // namespace Corvane::Framework::StreamingAssetsReader
