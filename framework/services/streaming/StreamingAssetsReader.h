#pragma once

#include "framework/services/streaming/IStreamingAssetsReader.h"

#include <functional>

/// The files that are packed with the application, by their path in the package. For the main thread.
namespace Corvane::Framework::StreamingAssetsReader {

IStreamingAssetsReader& GetInstance();
bool IsInitialized();

/// Loads the catalog of packed files; the callback runs once it is there, at once if it already is.
void Initialize(std::function<void()> callback = nullptr);
Engine::Task<> InitializeAsync();

/// Neither waits for the catalog. Each gives none when it fails, which is logged, or is cancelled.
Engine::Task<std::optional<std::string>> ReadTextAsync(std::string path, std::stop_token stop = {});
Engine::Task<std::optional<std::string>> ReadBytesAsync(std::string path, std::stop_token stop = {});

/// False for every file until the catalog is loaded.
bool FileExists(std::string_view path);

std::string GetFullPath(std::string_view path);

} // namespace Corvane::Framework::StreamingAssetsReader
