#include "backend/services/tables/TableSources.h"

#include "backend/client/config/TablesConfig.h"
#include "backend/client/http/HttpStatusName.h"
#include "backend/services/tables/QuorinTableGZipReader.h"
#include "backend/services/tables/TablesCache.h"
#include "engine/core/Strings.h"
#include "engine/core/ThreadPool.h"
#include "engine/core/Waits.h"
#include "engine/storage/Files.h"
#include "framework/services/streaming/StreamingAssetsReader.h"

namespace Corvane::Quorin {
namespace {

using enum QuorinTable::LoadingLocation;

constexpr int MaxAttempts = 3;
constexpr Engine::Seconds RetryDelay = 100ms;
constexpr Engine::Seconds Timeout = 3s;

Logger Log() {
    return QuorinServices::LogService().GetLogger("QuorinTable");
}

std::string GetTableUrl(std::string_view name, std::int64_t version) {
    return fmt::format("{}{}_{}.json.gz", TablesConfig::GetTablesPath().value_or(""), version, name);
}

Engine::Task<std::optional<std::string>> Download(TableDownloads& downloads, std::string name, std::string url) {
    try {
        HttpClientResponse response = co_await downloads.Get(url, Timeout);
        if (response.IsSuccess()) {
            co_return std::move(response.Content);
        }
        Log().Trace("Failed to load table - {}   (loader failed) {} {} - {}", name, response.ResponseCode,
                    HttpStatusName(response.ResponseCode), response.Error);
    } catch (const std::exception& error) {
        Log().Trace("Failed to load table - {} - {}", name, error.what());
    }
    co_return std::nullopt;
}

namespace QuorinTableSaver {

/// A file that is there already is replaced: had it been readable, there would have been no download.
Engine::Task<> SaveToCacheAsync(std::string bytes, std::string name, std::int64_t version) {
    const std::filesystem::path path = TablesCache::GetCachePath(name, version);
    Log().Trace("Save to cache {}", path.string());
    const auto save = [path, bytes = std::move(bytes)] { return Engine::Files::Replace(path, bytes); };
    if (!co_await Engine::ThreadPool::Run(save)) {
        Log().Trace("Failed to save to cache - {} - the file cannot be written", name);
    }
}

} // namespace QuorinTableSaver
} // namespace

Engine::Task<bool> QuorinTableFileLoader::LoadAsync(TablesLoaderItem item, std::int64_t version) {
    const std::filesystem::path path = TablesCache::GetFilePath(item.Name, version);
    if (!Engine::Files::Exists(path)) {
        co_return false;
    }
    try {
        std::string bytes = co_await Engine::ThreadPool::Run([path] { return Engine::Files::ReadOrThrow(path); });
        co_await QuorinTableGZipReader::ReadAsync(*item.Table, std::move(bytes), Cache);
    } catch (const std::exception&) {
        Log().Trace("Failed to read file - {}", item.Name);
        co_return false;
    }
    Log().Trace("Table ready (from cache) - {}", item.Name);
    co_return true;
}

Engine::Task<bool> QuorinTableStreamingAssetsLoader::LoadAsync(const BuiltInTablesListService& builtIn,
                                                               TablesLoaderItem item, std::int64_t version) {
    Log().Trace("ReadFromStramingAssets - {}", item.Name);
    const std::string packedName = Engine::ToLower(item.Name);
    if (version < 1) {
        version = builtIn.TryGetTableVersion(packedName).value_or(0);
    }
    const std::string path = fmt::format("{}_{}.jsongz", version, packedName);
    std::string bytes = (co_await Framework::StreamingAssetsReader::ReadBytesAsync(path)).value_or("");
    if (bytes.empty()) {
        Log().Trace("Failed to read file {}", path);
        co_return false;
    }
    try {
        co_await QuorinTableGZipReader::ReadAsync(*item.Table, std::move(bytes), BuiltIn);
    } catch (const std::exception& error) {
        Log().Trace("Failed to read file - {} - {}", item.Name, error.what());
        co_return false;
    }
    Log().Trace("Table ready (built-in) - {}", item.Name);
    co_return true;
}

Engine::Task<bool> QuorinTableWebLoader::LoadAsync(TableDownloads& downloads, TablesLoaderItem item,
                                                   std::int64_t version) {
    const std::string url = GetTableUrl(item.Name, version);
    Log().Trace("Loading table {}", url);
    for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
        if (attempt > 0) {
            co_await Engine::RealDelay(RetryDelay);
            Log().Trace("Retry #{} to load table - {}", attempt, item.Name);
        }
        auto bytes = co_await Download(downloads, item.Name, url);
        if (!bytes) {
            continue;
        }
        try {
            co_await QuorinTableGZipReader::ReadAsync(*item.Table, *bytes, Network);
        } catch (const std::exception& error) {
            Log().Trace("Failed to parse table - {} - {}", item.Name, error.what());
            continue;
        }
        if (version >= 1) {
            Log().Trace("Table ready - {}", item.Name);
        }
        co_await QuorinTableSaver::SaveToCacheAsync(std::move(*bytes), item.Name, version);
        co_return true;
    }
    co_return false;
}

} // namespace Corvane::Quorin
