/*
 * Names, finds and deletes the table files in the cache folder, with no index beside the file
 * names themselves: what GetCachePath puts into a name, TryExtractNameAndVersion reads back out.
 * Both cleanups go through RemoveFiles, which walks the folder and puts each parsed name to a
 * test. The tests differ on names that do not parse: the outdated cleanup keeps such files, the
 * misversioned one deletes them.
 */
#include "backend/services/tables/TablesCache.h"

#include "engine/core/Strings.h"
#include "engine/storage/Files.h"

#include <vector>

namespace Corvane::Quorin::TablesCache {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view Extension = ".json.gz";

struct CachedTable {
    std::string name;
    std::int64_t version = 0;
};

// The file name must end in Extension, which TableFiles sees to, or the new size would wrap round.
// Only the first underscore separates: "7_Items_Big.json.gz" gives version 7 and the name
// "Items_Big".
std::optional<CachedTable> TryExtractNameAndVersion(const fs::path& file) {
    std::string stem = file.filename().string();
    stem.resize(stem.size() - Extension.size());
    const std::size_t separator = stem.find('_');
    const auto version = Engine::ParseNumber<std::int64_t>(std::string_view(stem).substr(0, separator));
    if (separator == std::string::npos || !version) {
        return std::nullopt;
    }
    return CachedTable{stem.substr(separator + 1), *version};
}

std::vector<fs::path> TableFiles() {
    const fs::path folder = GetCacheDirectoryPath();
    std::vector<fs::path> files = Engine::Files::List(folder);
    std::erase_if(files, [&](const fs::path& file) {
        return file.parent_path() != folder || !file.filename().string().ends_with(Extension);
    });
    return files;
}

void RemoveFiles(std::string_view cleanup, const Logger& logger, const auto& unwanted) {
    for (const fs::path& file : TableFiles()) {
        if (unwanted(TryExtractNameAndVersion(file))) {
            logger.Trace("{} - Delete {}", cleanup, file.string());
            Engine::Files::Remove(file);
        }
    }
}

} // namespace

fs::path GetCacheDirectoryPath() {
    return QuorinServices::ApplicationInfo().PersistentDataPath / "QuorinTables";
}

fs::path GetCachePath(std::string_view name, std::int64_t version) {
    return GetCacheDirectoryPath() / fmt::format("{}_{}{}", version, name, Extension);
}

fs::path GetFilePath(std::string_view name, std::int64_t version) {
    // The first match in the order of the listing wins, which need not be the highest version.
    // With no match, the path is built from the version as given.
    if (version < 1) {
        for (const fs::path& file : TableFiles()) {
            if (const auto table = TryExtractNameAndVersion(file); table && table->name == name) {
                return file;
            }
        }
    }
    return GetCachePath(name, version);
}

void RemoveOutdatedCache(const BuiltInTablesListService& builtIn, const Logger& logger) {
    RemoveFiles("RemoveOutdatedCache", logger, [&](const std::optional<CachedTable>& table) {
        // A cached version 4 goes when the packed one is 5, but stays when it is 4 or 3.
        return table && table->version < builtIn.TryGetTableVersion(Engine::ToLower(table->name));
    });
}

void RemoveMisversionedCache(const TableVersions& versions, const Logger& logger) {
    // Without this, an empty map would match no file and the whole cache would go.
    if (versions.empty()) {
        return;
    }
    RemoveFiles("RemoveMisversionedCache", logger, [&](const std::optional<CachedTable>& table) {
        return !table || !versions.contains(table->name) || versions.at(table->name) != table->version;
    });
}

} // namespace Corvane::Quorin::TablesCache
