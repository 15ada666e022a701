#pragma once

#include "engine/core/Task.h"

#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

namespace Corvane::Framework {

/// Reads the files that are packed with the application. A read gives none when it fails or is cancelled.
class IStreamingAssetsReader {
public:
    virtual ~IStreamingAssetsReader() = default;

    virtual bool IsInitialized() const = 0;
    virtual Engine::Task<> Initialize(std::string path) = 0;
    virtual Engine::Task<std::optional<std::string>> ReadTextAsync(std::string fullPath, std::stop_token stop) = 0;
    virtual Engine::Task<std::optional<std::string>> ReadBytesAsync(std::string fullPath, std::stop_token stop) = 0;
    virtual bool FileExists(std::string_view path) const = 0;
    virtual std::string GetFullPath(std::string_view path) const = 0;
};

} // namespace Corvane::Framework
