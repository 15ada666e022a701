#pragma once

#include "backend/services/tables/TablesVersionsLoader.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// The folder that keeps downloaded tables, each as "<version>_<name>.json.gz".
namespace Corvane::Quorin::TablesCache {

std::filesystem::path GetCacheDirectoryPath();
std::filesystem::path GetCachePath(std::string_view name, std::int64_t version);

/// Where to look for a table. A version below 1 stands for any version that is cached.
std::filesystem::path GetFilePath(std::string_view name, std::int64_t version);

/// Deletes the files that are older than their packed copies.
void RemoveOutdatedCache(const BuiltInTablesListService& builtIn, const Logger& logger);

/// Deletes every table file but those of these versions; none when there are no versions.
void RemoveMisversionedCache(const TableVersions& versions, const Logger& logger);

} // namespace Corvane::Quorin::TablesCache
