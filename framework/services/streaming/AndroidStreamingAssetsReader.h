#pragma once

#include "engine/core/Owner.h"
#include "framework/services/streaming/IStreamingAssetsReader.h"

#include <vector>

namespace Corvane::Framework {

/// The reader for a package that cannot be listed: it knows which files exist from the catalog that the build writes.
class AndroidStreamingAssetsReader final : public IStreamingAssetsReader, Engine::Owner {
public:
    bool IsInitialized() const override { return _catalog.has_value(); }
    Engine::Task<> Initialize(std::string path) override;
    Engine::Task<std::optional<std::string>> ReadTextAsync(std::string fullPath, std::stop_token stop) override;
    Engine::Task<std::optional<std::string>> ReadBytesAsync(std::string fullPath, std::stop_token stop) override;
    bool FileExists(std::string_view path) const override;
    std::string GetFullPath(std::string_view path) const override;

private:
    Engine::Task<> LoadCatalog();

    std::string _streamingAssetsPath;
    std::optional<std::vector<std::string>> _catalog;
    Engine::TaskHandle _loading;
};

} // namespace Corvane::Framework
