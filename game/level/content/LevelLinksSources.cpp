/*
 * Reads the level-links table from the saved copy, the app's own files or the content server, and
 * passes each text through LevelsData::Parse. A missing, empty or malformed source gives nothing,
 * so a caller can turn to another one. The server's table is written to disk once it has parsed,
 * and that is the file the saved-copy reader opens later.
 */
#include "game/level/content/LevelLinksSources.h"

#include "engine/core/Strings.h"
#include "engine/net/Http.h"
#include "engine/storage/Files.h"
#include "engine/storage/Folders.h"
#include "framework/services/streaming/StreamingAssetsReader.h"
#include "game/core/DebugLog.h"
#include "game/core/GameFlags.h"

namespace Tamberlo::Game {

namespace {

constexpr auto DownloadTimeout = 10s;

std::filesystem::path SavedCopyPath() {
    return Engine::Folders::Persistent() / Flags().LevelsFileName;
}

// The parameter is an unsigned char because a signed one could not exceed 0x7F, and nothing would
// be erased. A UTF-8 byte-order mark, EF BB BF, loses all three bytes. A failed write is logged
// and goes no further: the downloaded table is still used for this run.
void SaveNetLevelsData(std::string body) {
    // The saved copy is ASCII. In a table that parsed, other bytes are a byte-order mark or lie in unread texts.
    std::erase_if(body, [](unsigned char byte) { return byte > 0x7F; });
    if (Engine::Files::Replace(SavedCopyPath(), body)) {
        DebugLog("[SaveNetLevelsData] Cdn levels file saved to disk");
    } else {
        DebugError("[SaveNetLevelsData] WRITE ERROR");
    }
}

} // namespace

std::optional<LevelsData> TryReadSavedLevelLinks() {
    const std::string path = SavedCopyPath().string();
    DebugLog("[BundleHolder] TryReadSavedLevelLinks {}", path);
    const auto text = Engine::Files::Read(path);
    if (!text) {
        return std::nullopt;
    }
    DebugLog("[BundleHolder] TryReadSavedLevelLinks file exists");
    if (text->empty()) {
        return std::nullopt;
    }
    DebugLog("[BundleHolder] TryReadSavedLevelLinks file length > 0");
    auto data = LevelsData::Parse(*text, path);
    if (data) {
        DebugLog("[BundleHolder] TryReadSavedLevelLinks Loaded Version {} Count {}\n{}", data->version,
                 data->levelCount, *text);
    }
    return data;
}

Engine::Task<std::optional<LevelsData>> ReadLevelLinksSA() {
    namespace StreamingAssetsReader = Corvane::Framework::StreamingAssetsReader;

    const std::string name = Flags().LevelsFileName;
    DebugLog("[BundleHolder] ReadLevelLinksSA {}", name);
    // The reader has to be initialized before it is asked about a file.
    co_await StreamingAssetsReader::InitializeAsync();
    if (!StreamingAssetsReader::FileExists(name)) {
        co_return std::nullopt;
    }
    DebugLog("[BundleHolder] ReadLevelLinksSA file exists");
    // A failed read becomes an empty text, which Parse rejects and logs like any malformed table.
    const std::string text = (co_await StreamingAssetsReader::ReadTextAsync(name)).value_or("");
    auto data = LevelsData::Parse(text, name);
    if (data) {
        DebugLog("[BundleHolder] ReadLevelLinksSA Loaded Version {} Count {}\n{}", data->version, data->levelCount,
                 text);
    }
    co_return data;
}

Engine::Task<std::optional<LevelsData>> GetLevelDataFromCDN() {
    const std::string url = Flags().LevelsDataPath;
    DebugLog("[BundleHolder] GetLevelDataFromCDN {}", url);
    const Engine::HttpResponse response = co_await Engine::Http::Send({.url = url, .timeout = DownloadTimeout});
    if (!response.Succeeded()) {
        DebugError("[BundleHolder] GetLevelDataFromCDN {}", response.error);
        co_return std::nullopt;
    }
    DebugLog("[BundleHolder] GetLevelDataFromCDN Downloaded {}", response.body);
    // A table is a JSON object, so a body without a brace cannot hold one and is turned away
    // before parsing.
    if (!Engine::Contains(response.body, "{")) {
        DebugError("[BundleHolder] GetLevelDataFromCDN Json was null, empty or corrupted");
        co_return std::nullopt;
    }
    auto data = LevelsData::Parse(response.body, url);
    if (data) {
        DebugLog("[BundleHolder] GetLevelDataFromCDN Loaded Version {} Count {}", data->version, data->levelCount);
        // Saving comes after a successful parse, so a bad answer from the server leaves the
        // earlier copy in place.
        SaveNetLevelsData(response.body);
    }
    co_return data;
}

} // namespace Tamberlo::Game
